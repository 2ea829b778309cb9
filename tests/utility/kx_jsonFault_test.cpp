#include "kx_jsonFault.h"

#include "dialog_script.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <stdexcept>

using nlohmann::json;

namespace
{
const tp_jsonFaultLines lines{"parse:{} at {}", "type:{}", "other:{}"};

TEST(JsonFault, AFaultIsTakenAsAParseErrorElseATypeErrorElseAnyStandardException)
{
    struct Case
    {
        const char* what;
        std::function<void()> read;
        tp_jsonFaultKind kind;
        std::string text;
        std::size_t byte;
        std::string line;
    };
    const Case cases[] = {
        {"parse error", [] { throw json::parse_error::create(101, 7, "bad", nullptr); }, tp_jsonFaultKind::parse,
         "[json.exception.parse_error.101] parse error at byte 7: bad", 7,
         "parse:[json.exception.parse_error.101] parse error at byte 7: bad at 7"},
        {"type error", [] { throw json::type_error::create(302, "type must be string, but is number", nullptr); },
         tp_jsonFaultKind::type, "[json.exception.type_error.302] type must be string, but is number", 0,
         "type:[json.exception.type_error.302] type must be string, but is number"},
        {"another JSON error", [] { throw json::out_of_range::create(401, "array index 3 is out of range", nullptr); },
         tp_jsonFaultKind::other, "[json.exception.out_of_range.401] array index 3 is out of range", 0,
         "other:[json.exception.out_of_range.401] array index 3 is out of range"},
        // What a reader reports as the unknown error.
        {"a standard exception", [] { throw std::runtime_error("disk gone"); }, tp_jsonFaultKind::other, "disk gone",
         0, "other:disk gone"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::optional<tp_jsonFault> fault = kx_catchJsonFault(c.read);
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->kind, c.kind);
        EXPECT_EQ(fault->what, c.text);
        EXPECT_EQ(fault->byte, c.byte);
        EXPECT_EQ(kx_jsonFaultLine(*fault, lines), c.line);
    }
}

TEST(JsonFault, AReadWithoutFaultGivesNoneAndWhatIsNoStandardExceptionGoesOn)
{
    int reads = 0;
    EXPECT_FALSE(kx_catchJsonFault([&] { ++reads; }));
    EXPECT_EQ(reads, 1);
    EXPECT_THROW(kx_catchJsonFault([] { throw 7; }), int);
}

TEST(JsonFault, EachKindHasItsBoxWithoutIconOrParent)
{
    const std::pair<tp_jsonFaultKind, const char*> boxes[] = {
        {tp_jsonFaultKind::parse, "特有属性解析错误"},
        {tp_jsonFaultKind::type, "读取特有属性时发生类型错误"},
        {tp_jsonFaultKind::other, "解析或读取特有属性时发生未知错误"},
    };
    for (const auto& [kind, message] : boxes)
    {
        DialogScript script;
        script.answerMessage(wxID_OK);
        kx_showJsonFault(kind);
        expectBox(script.only(), wxString::FromUTF8(message), wxS("解析错误"), wxOK | wxCENTRE | wxICON_NONE, nullptr);
    }
}
} // namespace

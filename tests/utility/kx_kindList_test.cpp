#include "kx_kindList.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using Kinds = std::vector<std::pair<std::string, int>>;

Kinds kindsOf(const tp_kindListReading& reading)
{
    Kinds kinds;
    for (const tp_kind& kind : reading.kinds)
        kinds.emplace_back(kind.name, kind.code);
    return kinds;
}

// A text nested `depth` levels deep in a member of a kind nobody reads.
std::string withNesting(std::size_t depth)
{
    return R"([{"name":"a","id":80,"x":)" + std::string(depth - 2, '[') + std::string(depth - 2, ']') + "}]";
}

TEST(KindList, GivesTheKindsWithTheLowEightBitsOfTheirIds)
{
    const struct
    {
        std::string stored;
        Kinds kinds;
    } cases[] = {
        {"[]", {}},
        {"null", {}},
        {"{}", {}},
        {R"([{"id":83,"name":"自制件"},{"name":"外购件","id":80,"remark":[true]}])", {{"自制件", 83}, {"外购件", 80}}},
        {R"({"b":{"id":83,"name":"自制件"},"a":{"id":80,"name":"外购件"}})", {{"外购件", 80}, {"自制件", 83}}},
        {R"([{"name":"","id":0}])", {{"", 0}}},
        {R"([{"name":"a","id":336},{"name":"b","id":-28},{"name":"c","id":18446744073709551615},)"
         R"({"name":"d","id":-9223372036854775808}])",
         {{"a", 80}, {"b", 228}, {"c", 255}, {"d", 0}}},
        // A floating id is truncated toward zero, then cut to its low bits.
        {R"([{"name":"a","id":80.9},{"name":"b","id":-28.7},{"name":"c","id":2251799813685333.5},)"
         R"({"name":"d","id":-2251799813685333.5},{"name":"e","id":-0.5},{"name":"f","id":9.19e18}])",
         {{"a", 80}, {"b", 228}, {"c", 85}, {"d", 171}, {"e", 0}, {"f", 0}}},
        {withNesting(32), {{"a", 80}}},
    };
    for (const auto& c : cases)
    {
        const tp_kindListReading reading = kx_readKindList(c.stored);
        EXPECT_FALSE(reading.fault) << c.stored << ": " << reading.fault->jsonError;
        EXPECT_EQ(kindsOf(reading), c.kinds) << c.stored;
    }
}

TEST(KindList, NamesARefusedListInTheWordsOfBothPages)
{
    const std::string typeError = "[json.exception.type_error.302] ";
    const std::string noId = "element 0 has no numeric \"id\"";
    const std::string tooLarge = "element 0 has an \"id\" beyond 64 bits";
    const struct
    {
        std::string stored;
        std::string jsonError;
        std::string description;  // empty: as jsonError
    } cases[] = {
        {"", "[json.exception.parse_error.101] parse error at line 1, column 1: syntax error while parsing value - "
             "unexpected end of input; expected '[', '{', or a literal",
         ""},
        {"[{\"id\":1e999,\"name\":\"a\"}]",
         "[json.exception.parse_error.101] parse error at byte 12: number overflow parsing '1e999'", ""},
        {withNesting(33),
         "[json.exception.parse_error.101] parse error at byte 56: syntax error - nesting deeper than 32 levels", ""},
        {"80", typeError + "type must be object, but is number", "the document is a number"},
        {R"("外购件")", typeError + "type must be object, but is string", "the document is a string"},
        {"true", typeError + "type must be object, but is boolean", "the document is a boolean"},
        {R"([{"id":80,"name":"a"},{"id":83,"name":"b"},7])", typeError + "type must be object, but is number",
         "element 2 is not an object"},
        {"[null]", typeError + "type must be object, but is null", "element 0 is not an object"},
        {R"([[{"id":80,"name":"a"}]])", typeError + "type must be object, but is array", "element 0 is not an object"},
        {R"([{"id":80}])", typeError + "key 'name' is missing", "element 0 has no string \"name\""},
        {R"([{"id":80,"name":80}])", typeError + "type must be string, but is number",
         "element 0 has no string \"name\""},
        {R"([{"id":"x","name":null}])", typeError + "type must be string, but is null",
         "element 0 has no string \"name\""},
        {R"([{"name":"a"}])", typeError + "key 'id' is missing", noId},
        {R"([{"name":"a","id":"P"}])", typeError + "type must be number, but is string", noId},
        {R"([{"name":"a","id":null}])", typeError + "type must be number, but is null", noId},
        {R"([{"name":"a","id":[80]}])", typeError + "type must be number, but is array", noId},
        {R"([{"name":"a","id":{}}])", typeError + "type must be number, but is object", noId},
        {R"([{"name":"a","id":true}])", typeError + "type must be number, but is boolean", noId},
        {R"([{"name":"a","id":false}])", typeError + "type must be number, but is boolean", noId},
        {R"([{"name":"a","id":1e19}])", typeError + "kind id out of range: 1e+19", tooLarge},
        {R"([{"name":"a","id":-1e19}])", typeError + "kind id out of range: -1e+19", tooLarge},
        {R"([{"name":"a","id":1e300}])", typeError + "kind id out of range: 1e+300", tooLarge},
        {R"([{"name":"a","id":9.2e18}])", typeError + "kind id out of range: 9.2e+18", tooLarge},
        {R"([{"name":"a","id":18446744073709551616}])",
         typeError + "kind id out of range: 1.8446744073709552e+19", tooLarge},
        {R"([{"name":"a","id":80},{"name":"b","id":true},{"name":5}])",
         typeError + "type must be number, but is boolean", "element 1 has no numeric \"id\""},
    };
    for (const auto& c : cases)
    {
        const tp_kindListReading reading = kx_readKindList(c.stored);
        ASSERT_TRUE(reading.fault) << c.stored;
        EXPECT_EQ(reading.fault->jsonError, c.jsonError) << c.stored;
        EXPECT_EQ(reading.fault->description, c.description.empty() ? c.jsonError : c.description) << c.stored;
        EXPECT_TRUE(reading.kinds.empty()) << c.stored << ": the good elements before the fault are not given";
    }
}
} // namespace

/*
 * Checks that kx_storedJson::parse gives back what a text holds down to 32 nested levels and
 * raises json::parse_error for deeper or malformed text, and that kx_storedJson::member raises
 * json::type_error when the key or the object is not there. Position, id and message are read in
 * catch blocks, because EXPECT_THROW compares the exception's type alone.
 */
#include "kx_storedJson.h"

#include <gtest/gtest.h>

#include <string>

using nlohmann::json;

namespace
{
std::string nested(std::size_t depth, char open = '[', char close = ']')
{
    return std::string(depth, open) + std::string(depth, close);
}

TEST(StoredJson, ParsesUpToThirtyTwoLevelsAndRefusesDeeperTextsAtTheOpeningBracket)
{
    EXPECT_EQ(kx_storedJson::parse(nested(32)).dump(), nested(32));
    EXPECT_EQ(kx_storedJson::parse(R"([{"a":[{"b":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\"["}]}])").dump(),
              R"([{"a":[{"b":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\"["}]}])")
        << "brackets inside strings do not count";

    // The expected byte counts from one and names the 33rd opening bracket. One leading space
    // moves it to 34; one bracket, 16 spaces and 32 braces give 1 + 16 + 32 = 49, so arrays and
    // objects share one count.
    const std::pair<std::string, std::size_t> deep[] = {
        {nested(33), 33},
        {" " + nested(100000), 34},
        {"[" + std::string(16, ' ') + nested(32, '{', '}'), 49},
    };
    for (const auto& [text, byte] : deep)
    {
        try
        {
            kx_storedJson::parse(text);
            ADD_FAILURE() << "no error for " << text.size() << " bytes";
        }
        catch (const json::parse_error& e)
        {
            EXPECT_EQ(e.byte, byte);
            EXPECT_EQ(e.id, 101);
        }
    }
}

TEST(StoredJson, MalformedTextAndANumberBeyondADoubleRaiseTheParseError)
{
    // The JSON library by itself reports 1e999 as out_of_range, so the last text fails here unless
    // kx_storedJson turns that into a parse_error.
    for (const char* text : {"", "[", "[1,]", "{\"a\"}", "[\"\xff\"]", "[1] x", "[1e999]"})
        EXPECT_THROW(kx_storedJson::parse(text), json::parse_error) << text;
}

TEST(StoredJson, AMemberMustBePresentInAnObject)
{
    const json object = json::parse(R"({"name":null,"type":2})");
    EXPECT_TRUE(kx_storedJson::member(object, "name").is_null());
    EXPECT_EQ(kx_storedJson::member(object, "type"), 2);

    const std::pair<std::string, std::string> faults[] = {
        {R"({"type":2})", "[json.exception.type_error.302] key 'name' is missing"},
        {"[1]", "[json.exception.type_error.302] type must be object, but is array"},
        {"null", "[json.exception.type_error.302] type must be object, but is null"},
        {"\"name\"", "[json.exception.type_error.302] type must be object, but is string"},
    };
    for (const auto& [text, message] : faults)
    {
        try
        {
            kx_storedJson::member(json::parse(text), "name");
            ADD_FAILURE() << text;
        }
        catch (const json::type_error& e)
        {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}
} // namespace

#include "kx_parseJson.h"

#include <gtest/gtest.h>

namespace
{
using json = nlohmann::json;

// An empty result means the text was parsed. Only parse errors are caught, so an exception of
// another type fails the test.
std::string parseErrorOf(const std::string& text, std::size_t* byte = nullptr)
{
    try
    {
        const json parsed = kx_parseJson(text);
        return "";
    }
    catch (const json::parse_error& error)
    {
        if (byte)
            *byte = error.byte;
        return error.what();
    }
}
} // namespace

TEST(StoredJson, ANumberBeyondADoubleIsAParseErrorAtItsPlace)
{
    for (const char* number : {"1e949", "-1e949", "1.5e400"})
    {
        const std::string text = std::string(R"({"a":[1,)") + number + "]}";
        std::size_t byte = 0;
        EXPECT_EQ(parseErrorOf(text, &byte), "[json.exception.parse_error.101] parse error at byte " +
                                                 std::to_string(text.size() - 2) + ": number overflow parsing '" +
                                                 number + "'");
        EXPECT_EQ(byte, text.size() - 2) << "the byte after the number";
    }
}

TEST(StoredJson, ReadsAsTheLibraryDoesOtherwise)
{
    // 1e308 is still within a double's range and must be read.
    const std::string valid = R"({"b":[1,2.5,-3,1e308,"文字",null,true],"a":{}})";
    EXPECT_EQ(kx_parseJson(valid), json::parse(valid));
    for (const std::string text : {"", "{", "[1,]", "/* note */ 1", "1 2", "\"\xff\""})
    {
        std::string expected;
        json parsed;
        try
        {
            parsed = json::parse(text);
        }
        catch (const json::parse_error& error)
        {
            expected = error.what();
        }
        // Without this check, a text that both parsers accept would pass unnoticed.
        EXPECT_FALSE(expected.empty()) << text;
        EXPECT_EQ(parseErrorOf(text), expected) << text;
    }
}

TEST(StoredJson, NestingBeyondTheGivenDepthIsAParseErrorAtTheBracketTooMany)
{
    EXPECT_EQ(kx_parseJsonNestedAtMost("[{\"a\":[]}]", 3), json::parse("[{\"a\":[]}]"));
    EXPECT_EQ(kx_parseJsonNestedAtMost(R"(["[[[[", "\"{{{{"])", 1), json::parse(R"(["[[[[", "\"{{{{"])"))
        << "brackets inside strings do not count";
    const struct
    {
        std::string text;
        std::size_t depth;
        std::size_t byte;
    } deep[] = {
        {"[{\"a\":[]}]", 2, 7},
        {" [[[[[[[[", 3, 5},
        {"[1,[2],[3,[4]]]", 2, 11},
    };
    for (const auto& c : deep)
    {
        try
        {
            const json parsed = kx_parseJsonNestedAtMost(c.text, c.depth);
            ADD_FAILURE() << "no error for " << c.text;
        }
        catch (const json::parse_error& error)
        {
            EXPECT_EQ(error.byte, c.byte) << c.text;
            EXPECT_EQ(error.what(), "[json.exception.parse_error.101] parse error at byte " + std::to_string(c.byte) +
                                        ": syntax error - nesting deeper than " + std::to_string(c.depth) + " levels")
                << c.text;
        }
    }
}

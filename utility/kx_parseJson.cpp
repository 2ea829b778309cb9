#include "kx_parseJson.h"

namespace
{
using json = nlohmann::json;

// Reads a text only to learn where its first fault lies.
class FirstFault : public json::json_sax_t
{
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }

    bool parse_error(std::size_t position, const std::string& lastToken, const json::exception&) override
    {
        m_position = position;
        m_token = lastToken;
        return false;
    }

    std::size_t m_position = 0;
    std::string m_token;
};

// Finds the first bracket that opens a level beyond the limit, outside
// strings; the text need not be well formed.
void refuseDeepNesting(const std::string& text, std::size_t limit)
{
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (inString)
        {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        }
        else if (c == '"')
            inString = true;
        else if ((c == '[' || c == '{') && ++depth > limit)
            throw json::parse_error::create(
                101, i + 1, "syntax error - nesting deeper than " + std::to_string(limit) + " levels", nullptr);
        else if ((c == ']' || c == '}') && depth > 0)
            --depth;
    }
}
} // namespace

nlohmann::json kx_parseJson(const std::string& text)
{
    try
    {
        return json::parse(text);
    }
    catch (const json::out_of_range&)
    {
        // Only a number overflow leaves the text parser this way; a second,
        // building-nothing pass finds the number and its place.
        FirstFault fault;
        json::sax_parse(text, &fault);
        throw json::parse_error::create(101, fault.m_position, "number overflow parsing '" + fault.m_token + "'",
                                        nullptr);
    }
}

nlohmann::json kx_parseJsonNestedAtMost(const std::string& text, std::size_t maxDepth)
{
    refuseDeepNesting(text, maxDepth);
    return kx_parseJson(text);
}

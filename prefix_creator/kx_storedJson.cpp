/*
 * Parses stored JSON text and fetches members from it, reporting each fault it finds as an
 * exception of the JSON library, so callers need to handle only one family of errors.
 */
#include "kx_storedJson.h"

#include "kx_parseJson.h"

using nlohmann::json;

namespace
{
// Finds the first bracket that opens a level beyond the limit, outside
// strings; the text need not be well formed.
void refuseDeepNesting(const std::string& text, std::size_t limit)
{
    // Both bracket kinds share one counter and are not matched against each other. With a limit of
    // 32, the 33rd level throws, and i + 1 gives its position counted from 1.
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (inString)
        {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string and brackets behind it stay uncounted.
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

json kx_storedJson::parse(const std::string& text)
{
    // Scanning comes first so that no tree deeper than the limit is ever built.
    refuseDeepNesting(text, m_maxDepth);
    return kx_parseJson(text);
}

const json& kx_storedJson::member(const json& object, const std::string& key)
{
    if (!object.is_object())
        throw json::type_error::create(302, "type must be object, but is " + std::string(object.type_name()),
                                       &object);
    // find is used because operator[] on a const object has undefined behaviour for a missing key.
    // The returned reference lives only as long as the object.
    const auto found = object.find(key);
    if (found == object.end())
        throw json::type_error::create(302, "key '" + key + "' is missing", &object);
    return *found;
}

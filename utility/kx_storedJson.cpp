/*
 * Parses stored JSON under a depth limit and looks up members, reporting faults as exceptions.
 */
#include "kx_storedJson.h"

#include "kx_parseJson.h"

using nlohmann::json;

json kx_storedJson::parse(const std::string& text)
{
    return kx_parseJsonNestedAtMost(text, m_maxDepth);
}

const json& kx_storedJson::member(const json& object, const std::string& key)
{
    if (!object.is_object())
        throw json::type_error::create(302, "type must be object, but is " + std::string(object.type_name()),
                                       &object);
    // find is used because operator[] on a const object is undefined for a missing key; the
    // returned reference points into object.
    const auto found = object.find(key);
    if (found == object.end())
        throw json::type_error::create(302, "key '" + key + "' is missing", &object);
    return *found;
}

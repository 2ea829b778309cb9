#pragma once

#include "utility_export.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

// Reading JSON stored in the database, a prefix's unique attributes, a
// catalogue's kind list or a workflow template, which may have been written
// by anything: no fault of it may end the program.
class UTILITY_EXPORT kx_storedJson
{
public:
    // Deeper documents are refused: printing and copying them recurse.
    static constexpr std::size_t m_maxDepth = 32;

    // Parses the UTF-8 text strictly. Malformed text, a number beyond a
    // double, and nesting deeper than m_maxDepth raise the JSON library's
    // parse error.
    static nlohmann::json parse(const std::string& text);

    // The member `key` of a stored object (an attribute, a kind). An element that is no object,
    // or lacks the member, raises the JSON library's type error naming it.
    static const nlohmann::json& member(const nlohmann::json& object, const std::string& key);
};

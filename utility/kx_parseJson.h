#pragma once

#include "utility_export.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

// Parses stored JSON text strictly (exceptions on, no comments, one value).
// The JSON library reports a number beyond the range of a double as an
// out_of_range error; to a reader of stored text it is malformed text like
// any other, so it leaves as the library's parse error, with its byte
// position, and callers only ever meet parse errors for bad text.
UTILITY_EXPORT nlohmann::json kx_parseJson(const std::string& text);

// As kx_parseJson, and a text nested deeper than maxDepth levels is refused
// with the parse error at the bracket that opens the first level too many.
// For readers that print or copy what they read: both recurse once per
// level, and a text of a hundred thousand levels would end the program.
UTILITY_EXPORT nlohmann::json kx_parseJsonNestedAtMost(const std::string& text, std::size_t maxDepth);

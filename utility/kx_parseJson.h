#pragma once

#include "utility_export.h"

#include <nlohmann/json.hpp>

#include <string>

// Parses stored JSON text strictly (exceptions on, no comments, one value).
// The JSON library reports a number beyond the range of a double as an
// out_of_range error; to a reader of stored text it is malformed text like
// any other, so it leaves as the library's parse error, with its byte
// position, and callers only ever meet parse errors for bad text.
UTILITY_EXPORT nlohmann::json kx_parseJson(const std::string& text);

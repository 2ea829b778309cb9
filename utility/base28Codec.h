#pragma once

#include "utility_export.h"

#include <cstdint>
#include <string>

// Writes a 64-bit number as 14 characters in base 28, from an alphabet
// without the easily confused 0, 1, 2, I, L, O, S and U.
class UTILITY_EXPORT base28Codec
{
public:
    static std::string encode(std::uint64_t value);
    // Any length is read (a longer text wraps around); a character outside
    // the alphabet throws std::invalid_argument.
    static std::uint64_t decode(const std::string& text);
};

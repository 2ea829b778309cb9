/*
 * Writes a number as base-28 digits, most significant first and padded with '3', the digit for
 * zero, and reads it back with the same table.
 */
#include "base28Codec.h"

#include <stdexcept>
#include <string_view>

namespace
{
// One table for both directions, so that every number comes back.
constexpr std::string_view alphabet = "3456789ABCDEFGHJKMNPQRTVWXYZ";
static_assert(alphabet.size() == 28);

// 28^14 exceeds every 64-bit number.
constexpr std::size_t digits = 14;
} // namespace

std::string base28Codec::encode(std::uint64_t value)
{
    std::string text(digits, alphabet[0]);
    // Fills from the right: 29 leaves remainder 1 twice, giving twelve '3's and then "44", which
    // decode() reads as 1 * 28 + 1.
    for (auto symbol = text.rbegin(); symbol != text.rend() && value != 0; ++symbol, value /= alphabet.size())
        *symbol = alphabet[value % alphabet.size()];
    return text;
}

std::uint64_t base28Codec::decode(const std::string& text)
{
    std::uint64_t value = 0;
    for (const char symbol : text)
    {
        const std::size_t digit = alphabet.find(symbol);
        if (digit == std::string_view::npos)
            throw std::invalid_argument(std::string("Invalid character in Base28: ") + symbol);
        value = value * alphabet.size() + digit;
    }
    return value;
}

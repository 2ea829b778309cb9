/*
 * Parses attribute texts with the C library under a fixed "C" locale and turns JSON numbers into
 * attribute kinds after a range check. readDouble() serves both number(), which wants the whole
 * text used up, and leadingNumber(), which takes a prefix. jsonNumber() tries integer() first and
 * falls back on number().
 */
#include "kx_attributeReading.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

using nlohmann::json;

namespace
{
locale_t numberLocale()
{
    // Created once, on first use, and kept for the life of the process.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// The C library's reading of the number the text begins with; `whole` tells
// whether nothing follows it.
struct Reading
{
    double value = 0;
    bool found = false;
    bool whole = false;
};

Reading readDouble(const std::string& text)
{
    const char* const first = text.c_str();
    char* end = nullptr;
    // strtod_l reports overflow through errno and leaves it alone on success, so an old value must
    // be cleared first.
    errno = 0;
    const double value = strtod_l(first, &end, numberLocale());
    Reading reading;
    // "12abc" is found with value 12 but is not whole; an empty text leaves `end` at the start and
    // is not found.
    reading.found = end != first && errno == 0 && std::isfinite(value);
    reading.whole = reading.found && *end == '\0';
    if (reading.found)
        reading.value = value;
    return reading;
}
} // namespace

std::optional<double> kx_attributeReading::number(const wxString& text)
{
    const Reading reading = readDouble(text.utf8_string());
    return reading.whole ? std::optional<double>(reading.value) : std::nullopt;
}

std::optional<std::int32_t> kx_attributeReading::integer(const wxString& text)
{
    const std::string utf8 = text.utf8_string();
    const char* const first = utf8.c_str();
    char* end = nullptr;
    errno = 0;
    const long whole = strtol_l(first, &end, 10, numberLocale());
    // A long may be wider than 32 bits, so errno alone does not catch 3000000000.
    if (end != first && *end == '\0' && errno == 0 && whole >= std::numeric_limits<std::int32_t>::min() &&
        whole <= std::numeric_limits<std::int32_t>::max())
        return static_cast<std::int32_t>(whole);
    return std::nullopt;
}

double kx_attributeReading::leadingNumber(const wxString& text)
{
    return readDouble(text.utf8_string()).value;
}

json kx_attributeReading::jsonNumber(const wxString& text)
{
    // "7" becomes the integer 7, "7.5" the number 7.5 and "abc" 0.0.
    if (const std::optional<std::int32_t> whole = integer(text))
        return *whole;
    return number(text).value_or(0.0);
}

tp_unique_attribute_type kx_attributeReading::kind(const json& node)
{
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    // Checked before get(), which would narrow a large value silently. Unsigned comes before
    // integer because is_number_integer() is true for both.
    const bool fits = node.is_number_float()      ? node.get<double>() >= lowest && node.get<double>() <= highest
                      : node.is_number_unsigned() ? node.get<std::uint64_t>() <= static_cast<std::uint64_t>(highest)
                      : node.is_number_integer()
                          ? node.get<std::int64_t>() >= static_cast<std::int64_t>(lowest) &&
                                node.get<std::int64_t>() <= static_cast<std::int64_t>(highest)
                          : true;
    if (!fits)
        throw json::type_error::create(302, "type must be a 32-bit number, but is " + node.dump(), &node);
    return static_cast<tp_unique_attribute_type>(node.get<std::int32_t>());
}

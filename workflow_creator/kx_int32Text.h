#pragma once

#include <wx/string.h>

#include <cstdint>
#include <limits>
#include <optional>

// The number a text holds in base 10, when it is all number and fits 32 bits.
inline std::optional<std::int32_t> int32OfText(const wxString& text)
{
    wxLongLong_t value = 0;
    if (!text.ToLongLong(&value, 10) || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

#pragma once

#include <wx/string.h>

#include <cstdint>
#include <limits>

// One item of a kind list as the item dialog hands it to its panel.
struct templateItemInfo
{
    std::uint32_t m_index;  // the row the item replaces; templateNewItemIndex for a new item
    wxString m_name;        // the kind's name
    wxString m_value;       // its ID text
};

inline constexpr std::uint32_t templateNewItemIndex = std::numeric_limits<std::uint32_t>::max();

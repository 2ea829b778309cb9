#pragma once

#include "utility_export.h"

#include <wx/string.h>

#include <cstdint>

// The fixed supplier kinds.
class UTILITY_EXPORT lc_supplyerTemplate
{
public:
    static constexpr char M_TRADE = 'T';
    static constexpr char M_MANUFACTURE = 'M';
    static constexpr char M_ACCEPT_MATERIALS_FOR_PROCESSING = 'P';
    static constexpr char M_DESIGN = 'D';
    static constexpr char M_CONSULT = 'C';

    static constexpr std::uint64_t m_qtyItems = 5;
    static const wxString m_typeName;
    static const wxString m_text[m_qtyItems];
    static constexpr char m_value[] = "TMPDC";

    // Unknown letters and names fall back to the first kind.
    static wxString getText(char letter);
    static char getValue(const wxString& name);
};

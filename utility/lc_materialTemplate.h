#pragma once

#include "utility_export.h"

#include <wx/string.h>

// The fixed material kinds: the letter a prefix row stores and the name shown for it.
class UTILITY_EXPORT lc_materialTemplate
{
public:
    static const wxString m_typeName;
    static const wxString m_text[5];
    static constexpr char m_value[] = "PSWEM";

    // Unknown letters and names fall back to the first kind.
    static wxString getText(char letter);
    static char getValue(const wxString& name);
};

#pragma once

#include "utility_export.h"

#include <wx/string.h>

// One prefix as the prefix list shows it; m_template holds the kind's name,
// not the letter stored in the database.
class UTILITY_EXPORT kx_prefixInfo
{
public:
    kx_prefixInfo();
    ~kx_prefixInfo();
    kx_prefixInfo(const kx_prefixInfo&) = default;
    kx_prefixInfo& operator=(const kx_prefixInfo&) = default;

    wxString m_prefix;
    wxString m_name;
    wxString m_template;
    wxString m_remark;
    wxString m_sample;
    wxString m_uniqueAttribute;
};

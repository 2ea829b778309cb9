/*
 * Translates material kind letters to display names and back through two parallel arrays.
 */
#include "lc_materialTemplate.h"

#include "kx_lookup.h"

const wxString lc_materialTemplate::m_typeName = wxS("物料");
// In the order of m_value: 'S' at index 1 is "自制件".
const wxString lc_materialTemplate::m_text[5] = {
    wxS("外购件"), wxS("自制件"), wxS("PCBA焊接件"), wxS("半成品组装件"), wxS("组装件"),
};

wxString lc_materialTemplate::getText(char letter)
{
    return pairedOrFirst(m_value, m_text, letter);
}

char lc_materialTemplate::getValue(const wxString& name)
{
    return pairedOrFirst(m_text, m_value, name);
}

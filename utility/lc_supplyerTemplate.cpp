/*
 * Translates supplier kind letters to display names and back through two parallel arrays.
 */
#include "lc_supplyerTemplate.h"

#include "kx_lookup.h"

const wxString lc_supplyerTemplate::m_typeName = wxS("供应商");
// In the order of m_value: 'D' at index 3 is "设计型".
const wxString lc_supplyerTemplate::m_text[m_qtyItems] = {
    wxS("贸易型"), wxS("制造加工型"), wxS("来料加工型"), wxS("设计型"), wxS("咨询型"),
};

wxString lc_supplyerTemplate::getText(char letter)
{
    return pairedOrFirst(m_value, m_text, letter);
}

char lc_supplyerTemplate::getValue(const wxString& name)
{
    return pairedOrFirst(m_text, m_value, name);
}

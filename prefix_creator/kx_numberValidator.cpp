#include "kx_numberValidator.h"

#include "kx_attributeReading.h"
#include "kx_numberText.h"

#include <optional>

kx_numberValidator::kx_numberValidator(unsigned decimals)
    : wxFloatingPointValidator<double>(static_cast<int>(decimals), nullptr, wxNUM_VAL_NO_TRAILING_ZEROES)
    , m_decimals(decimals)
{
}

wxObject* kx_numberValidator::Clone() const
{
    return new kx_numberValidator(*this);
}

bool kx_numberValidator::IsCharOk(const wxString& val, int pos, wxChar ch) const
{
    // A point changes no number; "." and "-." are none yet but lead to one.
    // It may not go before the minus sign, nor be the second.
    if (ch == '.')
        return val.find('.') == wxString::npos && !(pos == 0 && val.StartsWith("-"));
    if (ch < '0' || ch > '9')
        return false;
    const wxString after = GetValueAfterInsertingChar(val, pos, ch);
    const std::optional<double> value = kx_attributeReading::number(after);
    const size_t point = after.find('.');
    return value && (point == wxString::npos || after.length() - point - 1 <= m_decimals);
}

wxString kx_numberValidator::NormalizeString(const wxString& s) const
{
    const std::optional<double> value = kx_attributeReading::number(s);
    return value ? kx_numberText::fixed(*value, static_cast<int>(m_decimals)) : wxString();
}

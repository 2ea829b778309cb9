#pragma once

#include <wx/valnum.h>

// The validator of a field for a number. The toolkit's own takes the decimal
// separator of the process locale, which can be a comma; the editors' checks,
// the stored JSON and the lists read numbers with a point in every locale
// (kx_attributeReading). This one takes the point too, so that what the field
// lets through the check accepts. Every finite number, no trailing zeros.
class kx_numberValidator : public wxFloatingPointValidator<double>
{
public:
    // `decimals`: the most digits a number may have after its point.
    explicit kx_numberValidator(unsigned decimals);

    wxObject* Clone() const override;

protected:
    bool IsCharOk(const wxString& val, int pos, wxChar ch) const override;
    // What a field shows when it loses the focus: its number with at most
    // `decimals` digits after the point, or nothing when it holds no number.
    wxString NormalizeString(const wxString& s) const override;

private:
    unsigned m_decimals;
};

/*
 * Converts a double to text in one of three forms and passes each through trimZeros, which works
 * on the mantissa alone.
 */
#include "kx_numberText.h"

#include <charconv>
#include <system_error>

wxString kx_numberText::roundTrip(double value)
{
    char text[64];
    // to_chars writes no terminator, so the length comes from the returned pointer.
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
    return trimZeros(wxString::FromAscii(text, static_cast<size_t>(written.ptr - text)));
}

wxString kx_numberText::general(double value)
{
    return trimZeros(wxString::FromCDouble(value));
}

wxString kx_numberText::fixed(double value, int decimals)
{
    return trimZeros(wxString::FromCDouble(value, decimals));
}

wxString kx_numberText::trimZeros(const wxString& text)
{
    const size_t exponent = text.find_first_of("eE");
    wxString mantissa = text.substr(0, exponent);
    if (mantissa.find('.') != wxString::npos)
    {
        // "0.000" becomes "0." here, as the point is the last character that is no zero, and then
        // "0".
        mantissa.erase(mantissa.find_last_not_of('0') + 1);
        if (mantissa.EndsWith("."))
            mantissa.RemoveLast();
    }
    return exponent == wxString::npos ? mantissa : mantissa + text.substr(exponent);
}

#pragma once

#include "prefix_creator_export.h"

#include <wx/string.h>

// The texts the prefix editor shows for stored numbers. Every form is
// written in the "C" locale and loses its trailing fraction zeros.
class PREFIX_CREATOR_EXPORT kx_numberText
{
public:
    // The shortest text that reads back as the same number: 0.1 gives
    // "0.1", 3 gives "3", 1e20 gives "1e+20".
    static wxString roundTrip(double value);
    // Six significant digits, as C's %g: 1000000 gives "1e+06", 1.5e20 "1.5e+20".
    static wxString general(double value);
    // `decimals` decimals (six, as C's %f), without the zeros that end them:
    // 2.5 gives "2.5", 0.1234567 "0.123457".
    static wxString fixed(double value, int decimals = 6);

    // Removes the zeros that end the fraction of a number's mantissa, then a
    // decimal point left at its end; an exponent is kept as it is: "2.50"
    // gives "2.5", "100.0" gives "100", "1.50e+20" gives "1.5e+20", while
    // "100" and "1.5e+20" stay.
    static wxString trimZeros(const wxString& text);
};

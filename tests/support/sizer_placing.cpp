/*
 * Copies proportion, flags and border out of sizer items into plain Placing values, which tests
 * compare with == and print readably on failure; a null sizer gives an empty list.
 */
#include "sizer_placing.h"

#include <wx/sizer.h>

Placing placingOf(const wxSizerItem* item)
{
    return {item->GetProportion(), item->GetFlag(), item->GetBorder()};
}

std::vector<Placing> placingsOf(const wxSizer* sizer)
{
    std::vector<Placing> placings;
    if (sizer)
        for (const wxSizerItem* item : sizer->GetChildren())
            placings.push_back(placingOf(item));
    return placings;
}

void PrintTo(const Placing& placing, std::ostream* os)
{
    *os << "{proportion " << placing.proportion << ", flags 0x" << std::hex << placing.flags << std::dec
        << ", border " << placing.border << "}";
}

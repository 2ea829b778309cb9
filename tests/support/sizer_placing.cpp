#include "sizer_placing.h"

#include <wx/sizer.h>

std::vector<Placing> placingsOf(const wxSizer* sizer)
{
    std::vector<Placing> placings;
    if (sizer)
        for (const wxSizerItem* item : sizer->GetChildren())
            placings.push_back({item->GetProportion(), item->GetFlag(), item->GetBorder()});
    return placings;
}

void PrintTo(const Placing& placing, std::ostream* os)
{
    *os << "{proportion " << placing.proportion << ", flags 0x" << std::hex << placing.flags << std::dec
        << ", border " << placing.border << "}";
}

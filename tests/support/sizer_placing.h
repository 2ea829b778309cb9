#pragma once

#include <ostream>
#include <vector>

class wxSizer;
class wxSizerItem;

// How a sizer places one of its items.
struct Placing
{
    int proportion;
    int flags;
    int border;

    bool operator==(const Placing& other) const
    {
        return proportion == other.proportion && flags == other.flags && border == other.border;
    }
};

// How its sizer places the item.
Placing placingOf(const wxSizerItem* item);

// How the sizer places each of its items, in order.
std::vector<Placing> placingsOf(const wxSizer* sizer);

void PrintTo(const Placing& placing, std::ostream* os);

#pragma once

#include "tp_partType.h"

#include <string>
#include <vector>

class wxWindow;

// What the shell asked of the editor pages, in order.
struct PageCall
{
    const wxWindow* page;
    std::string operation;  // "reload", "clear" or "fill"

    bool operator==(const PageCall& other) const { return page == other.page && operation == other.operation; }
};

std::vector<PageCall>& pageCalls();

// The part type a prefix page was made for; NOTHING for a window that was not
// made as a prefix page.
tp_partType partTypeOf(const wxWindow* page);

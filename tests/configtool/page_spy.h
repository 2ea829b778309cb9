#pragma once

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

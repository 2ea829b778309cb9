#pragma once

// Window searches shared by the tests and the benchmarks; header-only, so
// that a benchmark can use them without the test framework.
#include <wx/window.h>

#include <vector>

// The first window below `root` (depth first, `root` included) of type T
// with the id `id` (any id for wxID_ANY).
template <class T>
T* findWindow(wxWindow* root, int id = wxID_ANY)
{
    if (auto* found = dynamic_cast<T*>(root); found && (id == wxID_ANY || root->GetId() == id))
        return found;
    for (wxWindow* child : root->GetChildren())
        if (T* found = findWindow<T>(child, id))
            return found;
    return nullptr;
}

// The direct children of `parent` of type T, in creation order.
template <class T>
std::vector<T*> childrenOf(const wxWindow* parent)
{
    std::vector<T*> found;
    for (wxWindow* child : parent->GetChildren())
        if (auto* typed = dynamic_cast<T*>(child))
            found.push_back(typed);
    return found;
}

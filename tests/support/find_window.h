#pragma once

// Window searches shared by the tests and the benchmarks; header-only, so
// that a benchmark can use them without the test framework.
#include <wx/sizer.h>
#include <wx/stattext.h>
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

// The window that follows the static text `label` in `sizer` or in a sizer
// nested in it; null when there is none.
inline wxWindow* findFieldBesideIn(const wxSizer* sizer, const wxString& label)
{
    bool labelFound = false;
    for (const wxSizerItem* item : sizer->GetChildren())
    {
        if (labelFound)
            return item->GetWindow();
        if (auto* text = dynamic_cast<const wxStaticText*>(item->GetWindow()); text && text->GetLabel() == label)
            labelFound = true;
        if (item->GetSizer())
            if (wxWindow* found = findFieldBesideIn(item->GetSizer(), label))
                return found;
    }
    return nullptr;
}

// The same in the sizer of `parent`, as type T: null when there is none or
// it is of another type.
template <class T = wxWindow>
T* findFieldBeside(const wxWindow* parent, const wxString& label)
{
    const wxSizer* sizer = parent->GetSizer();
    return sizer ? dynamic_cast<T*>(findFieldBesideIn(sizer, label)) : nullptr;
}

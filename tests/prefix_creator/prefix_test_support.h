#pragma once

#include "dialog_script.h"

#include <wx/window.h>

#include <string>
#include <vector>

class wxDataViewListCtrl;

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

// The window that follows the label `label` in the sizer of `parent`.
wxWindow* fieldBeside(wxWindow* parent, const wxString& label);

// A user's click: only an enabled button can be clicked.
void click(wxWindow* button);

// Selects the row (none for -1) and tells the list's owner, as a user's click would.
void selectRow(wxDataViewListCtrl* list, int row);
// Activates the selected row, as a double click would.
void activateSelection(wxDataViewListCtrl* list);

// The list's cells as UTF-8 texts.
std::vector<std::vector<std::string>> cellsOf(const wxDataViewListCtrl* list);
std::vector<std::string> cellsInColumn(const wxDataViewListCtrl* list, unsigned column);

void expectBox(const ShownDialog& box, const wxString& message, const wxString& caption, long style);

#pragma once

// A user's clicks on the rows of a list, shared by the tests and the
// benchmarks; header-only, so that a benchmark can use them without the test
// framework. The toolkit sends no event for a selection made by code, so
// these send what its click would.
#include <wx/dataview.h>

// Selects the row alone (none for -1) and tells the list's owner, as a
// user's click would.
inline void selectRow(wxDataViewListCtrl* list, int row)
{
    list->UnselectAll();
    if (row >= 0)
        list->SelectRow(static_cast<unsigned>(row));
    wxDataViewEvent event(wxEVT_DATAVIEW_SELECTION_CHANGED, list, list->GetSelection());
    list->ProcessWindowEvent(event);
}

// Activates the selected row, as a double click would.
inline void activateSelection(wxDataViewListCtrl* list)
{
    wxDataViewEvent event(wxEVT_DATAVIEW_ITEM_ACTIVATED, list, list->GetSelection());
    list->ProcessWindowEvent(event);
}

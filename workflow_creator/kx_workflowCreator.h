#pragma once

#include "workflow_creator_export.h"

#include <wx/panel.h>

// The editor page of the approval-workflow templates. Its list and form are
// not built yet: it is an empty panel, and reloading leaves it as it is.
class WORKFLOW_CREATOR_EXPORT kx_workflowCreator : public wxPanel
{
public:
    kx_workflowCreator(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                       const wxString& name);

    void reloadDataIntoList();
};

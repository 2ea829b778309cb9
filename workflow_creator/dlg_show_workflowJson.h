#pragma once

#include "workflow_creator_export.h"

#include <wx/dialog.h>

class wxTextCtrl;

// Shows one stored workflow template's JSON text, indented, read-only.
class WORKFLOW_CREATOR_EXPORT dlg_show_workflowJson : public wxDialog
{
public:
    dlg_show_workflowJson(wxWindow* parent, int id, const wxString& title, const wxPoint& pos, const wxSize& size,
                          long style, const wxString& name);
    ~dlg_show_workflowJson() override;

    // Shows `text` indented by 4 with its keys sorted; text that cannot be
    // read is reported and leaves the view empty, so no other template's
    // document stands under the chosen row.
    void setJson(const wxString& text);

private:
    wxTextCtrl* txt_json = nullptr;
};

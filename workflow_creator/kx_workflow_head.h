#pragma once

#include "kx_fieldBlink.h"
#include "tp_partType.h"
#include "workflow_creator_export.h"

#include <wx/panel.h>

class wxStaticText;
class wxTextCtrl;
class wxTimerEvent;

// The head of a workflow form: the template's number and name.
class WORKFLOW_CREATOR_EXPORT kx_workflow_head : public wxPanel
{
public:
    kx_workflow_head(wxWindow* parent, int number, const wxString& name);
    ~kx_workflow_head() override;

    // The number box read as a whole base-10 number of 32 bits; 0 for any
    // other text.
    int getWorkflowTemplate() const;
    wxString getWorkflowName() const;
    void setWorkflowTemplateNumber(int number);
    // Only a new template's number must be a positive one.
    void setOperationStatus(tp_operationStatus status) { m_operationStatus = status; }
    bool validityCheck();

    static const wxString m_widgetName;

private:
    void onTimer(wxTimerEvent& event);

    wxStaticText* lbl_workflowTemplate = nullptr;
    wxTextCtrl* txt_workflowTemplate = nullptr;
    wxStaticText* lbl_workflowName = nullptr;
    wxTextCtrl* txt_workflowName = nullptr;
    kx_fieldBlink m_blink;
    tp_operationStatus m_operationStatus = OS_BROWSE;

    wxDECLARE_EVENT_TABLE();
};

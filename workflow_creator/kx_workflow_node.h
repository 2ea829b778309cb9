#pragma once

#include "kx_fieldBlink.h"
#include "tp_workflow.h"
#include "workflow_creator_export.h"

#include <nlohmann/json.hpp>
#include <wx/panel.h>

#include <string>

class wxRadioButton;
class wxStaticText;
class wxTextCtrl;
class wxTimerEvent;

// One node of a workflow step: its id, name, description and approver, and a
// radio button that selects it within its step.
class WORKFLOW_CREATOR_EXPORT kx_workflow_node : public wxPanel
{
public:
    // An empty node with the id "1".
    explicit kx_workflow_node(wxWindow* parent);
    kx_workflow_node(wxWindow* parent, const tl_workflow_node_id& id, const wxString& name,
                     const wxString& description, const wxString& executor);
    ~kx_workflow_node() override;

    void select(bool selected);
    void setNodeName(const wxString& name);
    void setNodeName(const std::string& name);
    void setNodeDescription(const wxString& description);
    void setNodeDescription(const std::string& description);
    void setNodeExecutor(const wxString& executor);
    void setNodeExecutor(const std::string& executor);
    void setNodeId(const tl_workflow_node_id& id);
    void setNodeId(std::uint64_t major, std::uint64_t minor);
    void enableNodeExecutor(bool enable);
    std::string getNodeId() const;

    // The fixed node that starts every workflow: locked, never selectable.
    void setAsFirstNode();
    bool validityCheck();
    nlohmann::json getJsonObject() const;

    // Text that can stand inside a JSON string as typed: no control
    // character, double quote or backslash.
    static bool isSafeForJson(const wxString& text);

    static const wxString m_widgetName;

private:
    void onClick_cb_select(wxCommandEvent& event);
    void onTimer(wxTimerEvent& event);

    // GTK keeps one button of a radio group checked: this hidden one leads
    // the node's group and is checked while the node is not selected.
    wxRadioButton* rb_unselected = nullptr;
    wxRadioButton* cb_select = nullptr;
    wxStaticText* lbl_nodeId = nullptr;
    wxTextCtrl* txt_nodeId = nullptr;
    wxStaticText* lbl_nodeName = nullptr;
    wxTextCtrl* txt_nodeName = nullptr;
    wxStaticText* lbl_nodeDescription = nullptr;
    wxTextCtrl* txt_nodeDescription = nullptr;
    wxStaticText* lbl_nodeExecutor = nullptr;
    wxTextCtrl* txt_nodeExecutor = nullptr;
    kx_fieldBlink m_blink;

    wxDECLARE_EVENT_TABLE();
};

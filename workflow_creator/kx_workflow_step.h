#pragma once

#include "workflow_creator_export.h"

#include <wx/panel.h>

#include <cstdint>
#include <vector>

class kx_workflow_node;
class tl_workflow_node;
class wxBitmapButton;
class wxBoxSizer;
class wxStaticText;

// One numbered step of a workflow: its buttons and its nodes side by side.
// It asks the page for a new step below it or for its own removal with
// EVENT_CREATE_NEW_STEP and EVENT_DELETE_STEP, itself as client data.
class WORKFLOW_CREATOR_EXPORT kx_workflow_step : public wxPanel
{
public:
    kx_workflow_step(wxWindow* parent, std::uint64_t stepNumber);
    ~kx_workflow_step() override;

    std::uint64_t getStepNumber() const { return m_stepNumber; }
    wxPanel* getNodeContainer() const { return pnl_nodeContainer; }
    std::vector<kx_workflow_node*> getNodes() const;

    // Relabels the step and renumbers its nodes.
    void setStepNumber(std::uint64_t stepNumber);
    // Locks the step as step 1 for good: its nodes become the start node and
    // only the new-step button stays usable. Called with true only.
    void setAsFirstStep(bool first);
    // A new empty node at the end, numbered with the others.
    kx_workflow_node* addNode();
    // A node made from `node` at the end; the ids already there stay.
    kx_workflow_node* addNode(const tl_workflow_node& node);
    // Puts a node made on the node container at the end, as it is.
    void addNode(kx_workflow_node* node);
    void selectNode(kx_workflow_node* node);
    bool validityCheck() const;

    static const wxString m_widgetName;

private:
    wxBitmapButton* addButton(int id, const char* iconKey, const wxString& tooltip);
    void appendNode(kx_workflow_node* node);
    void renumberNodes();
    void layoutForm();
    void sendToPage(wxEventType type);

    void onClick_btn_new_node(wxCommandEvent& event);
    void onClick_btn_delete_node(wxCommandEvent& event);
    void onClick_btn_new_step(wxCommandEvent& event);
    void onClick_btn_delete_step(wxCommandEvent& event);
    void onNodeSelected(wxCommandEvent& event);

    std::uint64_t m_stepNumber;
    bool isFirstStep = false;
    int nodeBorder;
    wxBoxSizer* m_mainSizer = nullptr;
    wxStaticText* lbl_stepNumber = nullptr;
    wxBoxSizer* m_buttonSizer = nullptr;
    wxBitmapButton* btn_new_node = nullptr;
    wxBitmapButton* btn_delete_node = nullptr;
    wxBitmapButton* btn_new_step = nullptr;
    wxBitmapButton* btn_delete_step = nullptr;
    wxPanel* pnl_nodeContainer = nullptr;
    wxBoxSizer* m_nodeSizer = nullptr;
    kx_workflow_node* selectedNode = nullptr;

    wxDECLARE_EVENT_TABLE();
};

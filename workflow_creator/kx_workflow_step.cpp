#include "kx_workflow_step.h"

#include "event.h"
#include "kx_messageBox.h"
#include "kx_workflow_node.h"
#include "tp_workflow.h"
#include "wxResource.h"

#include <wx/bmpbuttn.h>
#include <wx/module.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <map>
#include <string>
#include <utility>

namespace
{
// Every step uses the same button ids. They don't clash, because a click reaches the event table
// of the button's own step first and the handlers don't skip it.
constexpr int newNodeId = 1125;
constexpr int deleteNodeId = 1126;
constexpr int newStepId = 1127;
constexpr int deleteStepId = 1128;
constexpr int iconHeight = 32;
constexpr int labelSize = 32;
constexpr int nodeGap = 10;

// The icons of the step buttons, drawn once for every step of every form: a
// long template has thousands of buttons. Emptied before the toolkit ends.
std::map<std::pair<std::string, int>, wxBitmap>& stepIcons()
{
    static std::map<std::pair<std::string, int>, wxBitmap> icons;
    return icons;
}

// The cast makes the argument match %llu on platforms where std::uint64_t is unsigned long.
wxString numberText(std::uint64_t number)
{
    return wxString::Format("%llu", static_cast<unsigned long long>(number));
}

// The height is part of the key because callers pass a scaled one: an icon of 32 becomes 48 at
// 150% scaling and needs a picture of its own.
wxBitmap stepIcon(const std::string& key, int height)
{
    auto& icons = stepIcons();
    const auto found = icons.find({key, height});
    if (found != icons.end())
        return found->second;
    const wxBitmap icon = wxResource::loadSvgBaseHeight(key, height);
    // A store that could not give it now may give it later.
    if (icon.IsOk())
        icons.emplace(std::make_pair(key, height), icon);
    return icon;
}

class StepIconModule : public wxModule
{
public:
    // Returning false would make the start of the whole program fail.
    bool OnInit() override { return true; }
    void OnExit() override { stepIcons().clear(); }

private:
    wxDECLARE_DYNAMIC_CLASS(StepIconModule);
};
wxIMPLEMENT_DYNAMIC_CLASS(StepIconModule, wxModule);
} // namespace

const wxString kx_workflow_step::m_widgetName = "7df102e7-2515-6a52-9f20-26400210440a";

wxBEGIN_EVENT_TABLE(kx_workflow_step, wxPanel)
    EVT_BUTTON(newNodeId, kx_workflow_step::onClick_btn_new_node)
    EVT_BUTTON(deleteNodeId, kx_workflow_step::onClick_btn_delete_node)
    EVT_BUTTON(newStepId, kx_workflow_step::onClick_btn_new_step)
    EVT_BUTTON(deleteStepId, kx_workflow_step::onClick_btn_delete_step)
    EVT_COMMAND(wxID_ANY, EVENT_WORKFLOW_NODE_SELECTED, kx_workflow_step::onNodeSelected)
wxEND_EVENT_TABLE()

kx_workflow_step::kx_workflow_step(wxWindow* parent, std::uint64_t stepNumber)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_THEME, m_widgetName),
      m_stepNumber(stepNumber), nodeBorder(FromDIP(nodeGap))
{
    m_mainSizer = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(m_mainSizer);

    lbl_stepNumber = new wxStaticText(this, wxID_ANY, numberText(stepNumber), wxDefaultPosition, wxDefaultSize,
                                      wxALIGN_CENTRE);
    lbl_stepNumber->SetFont(lbl_stepNumber->GetFont().Scaled(2.0f));
    lbl_stepNumber->SetMinSize(FromDIP(wxSize(labelSize, labelSize)));
    m_mainSizer->Add(lbl_stepNumber, 0, wxEXPAND, 0);

    m_buttonSizer = new wxBoxSizer(wxVERTICAL);
    m_mainSizer->Add(m_buttonSizer, 0, 0, 0);
    // This button has to be made first: addButton takes the size of the later ones from it.
    btn_new_node = addButton(newNodeId, "YTEU006", wxS("添加一个新节点"));
    btn_delete_node = addButton(deleteNodeId, "YTEU003", wxS("删除选中的节点"));
    // Stays off until selectNode has given it a node to delete.
    btn_delete_node->Disable();
    lbl_stepNumber->SetBackgroundColour(btn_delete_node->GetBackgroundColour());
    btn_new_step = addButton(newStepId, "YTEU009", wxS("在本流程环节下方创建一个新的流程环节"));
    btn_delete_step = addButton(deleteStepId, "YTEU010", wxS("删除本流程环节"));

    pnl_nodeContainer = new wxPanel(this, wxID_ANY);
    m_nodeSizer = new wxBoxSizer(wxHORIZONTAL);
    pnl_nodeContainer->SetSizer(m_nodeSizer);
    m_mainSizer->Add(pnl_nodeContainer, 1, wxEXPAND, 0);
}

kx_workflow_step::~kx_workflow_step() = default;

// On the first call btn_new_node is still null, so that button gets the default size and is
// measured. m_buttonSizer must exist by then.
wxBitmapButton* kx_workflow_step::addButton(int id, const char* iconKey, const wxString& tooltip)
{
    // The icons are alike in size, so the buttons take the first one's size
    // instead of being measured each.
    const wxSize size = btn_new_node ? btn_new_node->GetSize() : wxDefaultSize;
    auto* button = new wxBitmapButton(this, id, stepIcon(iconKey, FromDIP(iconHeight)), wxDefaultPosition, size);
    button->SetToolTip(tooltip);
    m_buttonSizer->Add(button, 0, 0, 0);
    return button;
}

// Spacers have no window and are passed over. The name comparison is what justifies the
// static_cast, so only node panels may carry that widget name.
std::vector<kx_workflow_node*> kx_workflow_step::getNodes() const
{
    std::vector<kx_workflow_node*> nodes;
    for (const wxSizerItem* item : m_nodeSizer->GetChildren())
        if (wxWindow* window = item->GetWindow(); window && window->GetName() == kx_workflow_node::m_widgetName)
            nodes.push_back(static_cast<kx_workflow_node*>(window));
    return nodes;
}

void kx_workflow_step::setStepNumber(std::uint64_t stepNumber)
{
    m_stepNumber = stepNumber;
    lbl_stepNumber->SetLabel(numberText(stepNumber));
    renumberNodes();
}

// A lone node gets minor number 0, while several count from 1. In step 3 one node is (3, 0);
// adding a second turns them into (3, 1) and (3, 2), and deleting either one brings the other back
// to (3, 0). An empty step is left alone.
void kx_workflow_step::renumberNodes()
{
    const std::vector<kx_workflow_node*> nodes = getNodes();
    if (nodes.size() == 1)
    {
        nodes.front()->setNodeId(m_stepNumber, 0);
        return;
    }
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i]->setNodeId(m_stepNumber, i + 1);
}

void kx_workflow_step::setAsFirstStep(bool first)
{
    if (!first || isFirstStep)
        return;
    isFirstStep = true;
    // The creating addNode overloads test this number, not isFirstStep, so nodes added later are
    // locked as well.
    m_stepNumber = 1;
    btn_new_node->Disable();
    btn_delete_node->Disable();
    btn_delete_step->Disable();
    for (kx_workflow_node* node : getNodes())
        node->setAsFirstNode();
}

void kx_workflow_step::appendNode(kx_workflow_node* node)
{
    m_nodeSizer->Add(node, 0, wxALIGN_CENTRE | wxLEFT | wxRIGHT, nodeBorder);
}

void kx_workflow_step::layoutForm()
{
    // The step stands on the form area inside the page's detail pane.
    GetGrandParent()->Layout();
}

// The numbering comes last because setAsFirstNode writes an id of its own into each node, which
// renumberNodes then replaces.
kx_workflow_node* kx_workflow_step::addNode()
{
    auto* node = new kx_workflow_node(pnl_nodeContainer, tl_workflow_node_id::m_node_1, wxString(), wxString(),
                                      wxString());
    node->enableNodeExecutor(false);
    appendNode(node);
    layoutForm();
    if (m_stepNumber == 1)
        for (kx_workflow_node* each : getNodes())
            each->setAsFirstNode();
    renumberNodes();
    return node;
}

kx_workflow_node* kx_workflow_step::addNode(const tl_workflow_node& node)
{
    const std::size_t count = getNodes().size();
    auto* panel = new kx_workflow_node(pnl_nodeContainer, tl_workflow_node_id::m_node_1,
                                       wxString::FromUTF8(node.m_node_name),
                                       wxString::FromUTF8(node.m_node_description),
                                       wxString::FromUTF8(node.m_node_executor));
    panel->setNodeId(m_stepNumber, count == 0 ? 0 : count + 1);
    panel->enableNodeExecutor(false);
    appendNode(panel);
    // Step 1 holds only the start node, whatever the nodes were given.
    if (m_stepNumber == 1)
        for (kx_workflow_node* each : getNodes())
            each->setAsFirstNode();
    layoutForm();
    return panel;
}

// Neither numbers the node nor lays out the form, so both are left to the caller.
void kx_workflow_step::addNode(kx_workflow_node* node)
{
    appendNode(node);
}

// Each node's radio button is in a group of its own, so checking one doesn't uncheck those of
// other nodes; they are cleared by hand first. The node must not be null and should belong to this
// step, as the delete button will destroy it.
void kx_workflow_step::selectNode(kx_workflow_node* node)
{
    for (kx_workflow_node* each : getNodes())
        each->select(false);
    node->select(true);
    selectedNode = node;
    btn_delete_node->Enable();
}

bool kx_workflow_step::validityCheck() const
{
    const std::vector<kx_workflow_node*> nodes = getNodes();
    if (nodes.empty())
    {
        const auto number = static_cast<unsigned long long>(m_stepNumber);
        kx_showCheckFailure(wxString::Format(wxS("步骤%llu中不能没有节点"), number), tp_boxIcon::error, nullptr);
        return false;
    }
    for (kx_workflow_node* node : nodes)
        if (!node->validityCheck())
            return false;
    return true;
}

void kx_workflow_step::onClick_btn_new_node(wxCommandEvent&)
{
    addNode();
}

void kx_workflow_step::onClick_btn_delete_node(wxCommandEvent&)
{
    if (selectedNode)
    {
        // Destroying a child window also takes it out of its sizer, so the renumbering below no
        // longer finds it. The pointer is cleared since it would otherwise dangle and a second
        // click would use it.
        selectedNode->Destroy();
        btn_delete_node->Disable();
        selectedNode = nullptr;
        layoutForm();
    }
    renumberNodes();
}

// The event is handled before ProcessWindowEvent returns, so it can live on the stack. Its client
// data is the step itself, not a copy, and handlers must cast it back to this type.
void kx_workflow_step::sendToPage(wxEventType type)
{
    wxCommandEvent request(type, 0);
    request.SetClientData(this);
    request.ResumePropagation(wxEVENT_PROPAGATE_MAX);
    ProcessWindowEvent(request);
}

void kx_workflow_step::onClick_btn_new_step(wxCommandEvent&)
{
    sendToPage(EVENT_CREATE_NEW_STEP);
}

void kx_workflow_step::onClick_btn_delete_step(wxCommandEvent&)
{
    sendToPage(EVENT_DELETE_STEP);
}

// The client data is the node that sent the event. The event isn't skipped, so it goes no further
// up than this step.
void kx_workflow_step::onNodeSelected(wxCommandEvent& event)
{
    selectNode(static_cast<kx_workflow_node*>(event.GetClientData()));
}

#include "kx_workflow_node.h"

#include "event.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <map>

namespace
{
constexpr int selectId = 1056;
constexpr int timerId = 1057;
constexpr int selectSize = 20;
constexpr int gridGap = 5;
// The largest number a part of a node id holds.
constexpr std::uint64_t largestPart = 999;

// Every node has the same labels and boxes. Measuring controls is much of a
// node's making and a long template has thousands of nodes, so each size is
// measured once for its text and the font it is shown in.
std::map<wxString, wxSize>& measuredSizes()
{
    static std::map<wxString, wxSize> sizes;
    return sizes;
}

// The size measured before, or the default size, which has it measured.
wxSize knownSize(const wxString& key)
{
    const auto found = measuredSizes().find(key);
    return found == measuredSizes().end() ? wxDefaultSize : found->second;
}

void rememberSize(const wxString& key, const wxWindow* control)
{
    measuredSizes().emplace(key, control->GetSize());
}

// The node's select button keeps its small square place. An unlabelled radio
// button is wider than that in the stock GTK theme, by its indicator's side
// margins (28 pixels against 20), and GTK logs a critical line for every one
// laid out below its minimum width; without the margins it fits.
class NodeSelectButton : public wxRadioButton
{
public:
    NodeSelectButton(wxWindow* parent, wxWindowID id, const wxSize& size)
        : wxRadioButton(parent, id, wxEmptyString, wxDefaultPosition, size, 0)
    {
#ifdef __WXGTK3__
        GTKApplyCssStyle("radio { margin-left: 0; margin-right: 0; }");
#endif
    }
};

// A step or place beyond what an id can hold gives the empty id, which the
// node's check refuses.
tl_workflow_node_id nodeIdOf(std::uint64_t major, std::uint64_t minor)
{
    if (major > largestPart || minor > largestPart)
        return tl_workflow_node_id(std::string());
    return tl_workflow_node_id(static_cast<int>(major), static_cast<int>(minor));
}
} // namespace

const wxString kx_workflow_node::m_widgetName = "ac9e9acc-85d9-b089-f180-baf51fd67162";

wxBEGIN_EVENT_TABLE(kx_workflow_node, wxPanel)
    EVT_RADIOBUTTON(selectId, kx_workflow_node::onClick_cb_select)
    EVT_TIMER(timerId, kx_workflow_node::onTimer)
wxEND_EVENT_TABLE()

kx_workflow_node::kx_workflow_node(wxWindow* parent)
    : kx_workflow_node(parent, tl_workflow_node_id::m_node_1, wxString(), wxString(), wxString())
{
}

kx_workflow_node::kx_workflow_node(wxWindow* parent, const tl_workflow_node_id& id, const wxString& name,
                                   const wxString& description, const wxString& executor)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_RAISED, m_widgetName),
      m_blink(this, timerId)
{
    auto* mainSizer = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(mainSizer);

    // Given its size, the hidden button is never measured: measuring a checked
    // one loads the theme's indicator picture, a few milliseconds per node.
    const wxSize selectBox = FromDIP(wxSize(selectSize, selectSize));
    rb_unselected = new wxRadioButton(this, wxID_ANY, wxEmptyString, wxDefaultPosition, selectBox, wxRB_GROUP);
    rb_unselected->Hide();
    cb_select = new NodeSelectButton(this, selectId, selectBox);
    // The button has no label: this is what a screen reader names it by.
    cb_select->SetToolTip(wxS("选择本节点"));
    mainSizer->Add(cb_select, 0, 0, 0);

    auto* grid = new wxFlexGridSizer(4, 2, gridGap, gridGap);
    mainSizer->Add(grid, 0, 0, 0);
    const wxString font = GetFont().GetNativeFontInfoDesc();
    const auto addRow = [this, grid, &font](wxStaticText*& label, const wxString& labelText, wxTextCtrl*& box,
                                            const wxString& text, long style, const wxString& tooltip) {
        // The labels never change, so they need not follow their text.
        const wxString labelKey = labelText + wxS("\n") + font;
        label = new wxStaticText(this, wxID_ANY, labelText, wxDefaultPosition, knownSize(labelKey),
                                 wxST_NO_AUTORESIZE);
        rememberSize(labelKey, label);
        // The boxes are as wide as their font makes them, whatever they hold.
        const wxString boxKey = wxS("box\n") + font;
        box = new wxTextCtrl(this, wxID_ANY, text, wxDefaultPosition, knownSize(boxKey), style);
        rememberSize(boxKey, box);
        box->SetToolTip(tooltip);
        grid->Add(label, 0, wxALIGN_CENTRE, 0);
        grid->Add(box, 0, wxEXPAND, 0);
    };
    addRow(lbl_nodeId, wxS("节点ID"), txt_nodeId, wxString::FromUTF8(id.to_stdString()), wxTE_READONLY,
           wxS("节点ID由系统自动填写，不能手动更改"));
    m_blink.setNormalColour(txt_nodeId->GetBackgroundColour());
    addRow(lbl_nodeName, wxS("节点名称"), txt_nodeName, name, 0, wxS("填写本节点的名称"));
    addRow(lbl_nodeDescription, wxS("节点描述"), txt_nodeDescription, description, 0, wxS("填写本节点的详细描述"));
    addRow(lbl_nodeExecutor, wxS("节点审批人"), txt_nodeExecutor, executor, 0,
           wxS("填写员工ID，该ID需被罗列在员工名单中"));
}

kx_workflow_node::~kx_workflow_node() = default;

void kx_workflow_node::select(bool selected)
{
    (selected ? cb_select : rb_unselected)->SetValue(true);
}

void kx_workflow_node::setNodeName(const wxString& name)
{
    txt_nodeName->SetValue(name);
}

void kx_workflow_node::setNodeName(const std::string& name)
{
    setNodeName(wxString::FromUTF8(name));
}

void kx_workflow_node::setNodeDescription(const wxString& description)
{
    txt_nodeDescription->SetValue(description);
}

void kx_workflow_node::setNodeDescription(const std::string& description)
{
    setNodeDescription(wxString::FromUTF8(description));
}

void kx_workflow_node::setNodeExecutor(const wxString& executor)
{
    txt_nodeExecutor->SetValue(executor);
}

void kx_workflow_node::setNodeExecutor(const std::string& executor)
{
    setNodeExecutor(wxString::FromUTF8(executor));
}

void kx_workflow_node::setNodeId(const tl_workflow_node_id& id)
{
    txt_nodeId->SetValue(wxString::FromUTF8(id.to_stdString()));
}

void kx_workflow_node::setNodeId(std::uint64_t major, std::uint64_t minor)
{
    setNodeId(nodeIdOf(major, minor));
}

void kx_workflow_node::enableNodeExecutor(bool enable)
{
    txt_nodeExecutor->Enable(enable);
}

std::string kx_workflow_node::getNodeId() const
{
    return txt_nodeId->GetValue().utf8_string();
}

void kx_workflow_node::setAsFirstNode()
{
    cb_select->Disable();
    txt_nodeId->SetValue(wxString::FromUTF8(tl_workflow_node_id::m_node_1.to_stdString()));
    txt_nodeName->SetValue(wxS("流程起点"));
    txt_nodeName->SetEditable(false);
    txt_nodeDescription->SetValue(wxS("发起人发起流程"));
    txt_nodeDescription->SetEditable(false);
    txt_nodeExecutor->Clear();
    txt_nodeExecutor->SetEditable(false);
}

bool kx_workflow_node::validityCheck()
{
    if (txt_nodeId->IsEmpty())
        return m_blink.refuse(txt_nodeId, wxS("节点ID不能为空"));
    if (txt_nodeName->IsEmpty())
        return m_blink.refuse(txt_nodeName, wxS("节点名称不能为空"));
    if (!isSafeForJson(txt_nodeName->GetValue()))
        return m_blink.refuse(txt_nodeName, wxS("节点名称中包含非法字符，请修改后重试"));
    if (txt_nodeDescription->IsEmpty())
        return m_blink.refuse(txt_nodeDescription, wxS("节点描述不能为空"));
    if (!isSafeForJson(txt_nodeDescription->GetValue()))
        return m_blink.refuse(txt_nodeDescription, wxS("节点描述中包含非法字符，请修改后重试"));
    return true;
}

nlohmann::json kx_workflow_node::getJsonObject() const
{
    const wxString executor = txt_nodeExecutor->GetValue();
    return {
        {tl_workflow_node::m_key_node_id, getNodeId()},
        {tl_workflow_node::m_key_node_name, txt_nodeName->GetValue().utf8_string()},
        {tl_workflow_node::m_key_node_description, txt_nodeDescription->GetValue().utf8_string()},
        {tl_workflow_node::m_key_node_executor,
         executor.empty() ? nlohmann::json(nullptr) : nlohmann::json(executor.utf8_string())},
    };
}

bool kx_workflow_node::isSafeForJson(const wxString& text)
{
    for (const wxUniChar c : text)
        if (c.GetValue() < 32 || c == '"' || c == '\\')
            return false;
    return true;
}

void kx_workflow_node::onClick_cb_select(wxCommandEvent&)
{
    wxCommandEvent selected(EVENT_WORKFLOW_NODE_SELECTED, 0);
    selected.SetClientData(this);
    selected.ResumePropagation(wxEVENT_PROPAGATE_MAX);
    ProcessWindowEvent(selected);
}

void kx_workflow_node::onTimer(wxTimerEvent&)
{
    m_blink.tick();
}

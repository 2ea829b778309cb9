// The workflow form on the page: head and steps in the form sizer, their
// numbering, the whole-form check, the document writer and the loader.
#include "kx_workflowCreator.h"

#include "kx_destroyWindows.h"
#include "kx_jsonFault.h"
#include "kx_messageBox.h"
#include "kx_workflow_head.h"
#include "kx_workflow_node.h"
#include "kx_workflow_step.h"
#include "tp_workflow.h"

#include <spdlog/spdlog.h>
#include <wx/app.h>
#include <wx/dataview.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/wupdlock.h>

#include <algorithm>

namespace
{
// The form's own log formats, which differ from the JSON view's.
const tp_jsonFaultLines formFaultLines{"Parse error: {}.Error at position:{}", "Type error: {}",
                                       "Standard exception: {}"};
// The most nodes of a stored template the form builds. Measured with
// bench/workflow_creator (ShowTemplate, ClearTemplate) on a 15-core
// machine: 300 nodes, each in a step of its own (the costliest shape),
// show in about 2 s and clear in about 1 s; 500 took 3.5 to 4 s to show
// and 2 s to clear, as the toolkit's cost per window grows with the
// windows already made.
constexpr std::size_t largestShownNodes = 300;

// The window name serves as the type tag, and the cast relies on it: no other kind of window put
// into the form may carry a step's name. Other panels give null; the argument itself must not be
// null.
kx_workflow_step* asStep(wxWindow* panel)
{
    return panel->GetName() == kx_workflow_step::m_widgetName ? static_cast<kx_workflow_step*>(panel) : nullptr;
}

kx_workflow_head* asHead(wxWindow* panel)
{
    return panel->GetName() == kx_workflow_head::m_widgetName ? static_cast<kx_workflow_head*>(panel) : nullptr;
}
} // namespace

// The order in the sizer is the order of the form. The result is a copy, so callers can detach or
// add panels while walking it.
std::vector<wxWindow*> kx_workflowCreator::formPanels() const
{
    std::vector<wxWindow*> panels;
    for (const wxSizerItem* item : m_formSizer->GetChildren())
        if (wxWindow* window = item->GetWindow())
            panels.push_back(window);
    return panels;
}

// Null when the form is empty, for instance after a document that failed before its head was
// built.
kx_workflow_head* kx_workflowCreator::findHead() const
{
    for (wxWindow* panel : formPanels())
        if (kx_workflow_head* head = asHead(panel))
            return head;
    return nullptr;
}

// Appends at the end, so the order of calls is the order on the page. The sizer only places the
// panel; its parent window owns it.
void kx_workflowCreator::addToForm(wxWindow* panel)
{
    m_formSizer->Add(panel, 0, wxEXPAND | wxBOTTOM, stepGap);
}

std::vector<wxWindow*> kx_workflowCreator::detachForm()
{
    std::vector<wxWindow*> panels = formPanels();
    // Detach doesn't destroy the window. A caller must add each panel again or destroy it, or it
    // stays in the form area without a place.
    for (wxWindow* panel : panels)
        m_formSizer->Detach(panel);
    return panels;
}

void kx_workflowCreator::clearFormArea()
{
    pnl_formArea->Hide();
    kx_destroyWindows(detachForm());
    pnl_detail->Layout();
}

void kx_workflowCreator::onCreateNewStep(wxCommandEvent& event)
{
    const auto* sender = static_cast<wxWindow*>(event.GetClientData());
    std::uint64_t number = 1;
    // Takes the form apart and appends it again, so the new step can slip in right after the
    // sender. With steps 1, 2, 3 and a request from 2, the new one becomes 3 and the old 3 becomes
    // 4. The head passes through without using up a number.
    for (wxWindow* panel : detachForm())
    {
        if (kx_workflow_step* step = asStep(panel))
            step->setStepNumber(number++);
        addToForm(panel);
        if (panel == sender)
        {
            auto* added = new kx_workflow_step(pnl_formArea, 1);
            added->setStepNumber(number++);
            addToForm(added);
        }
    }
    pnl_detail->Layout();
}

void kx_workflowCreator::onDeleteStep(wxCommandEvent& event)
{
    auto* sender = static_cast<wxWindow*>(event.GetClientData());
    std::uint64_t number = 1;
    for (wxWindow* panel : detachForm())
    {
        if (panel == sender)
            continue;
        if (kx_workflow_step* step = asStep(panel))
        {
            step->setStepNumber(number++);
            addToForm(step);
        }
        else if (asHead(panel))
            addToForm(panel);
    }
    // The request comes from a button of the sender, whose handler is still
    // running: it goes once the event is done. Should the page go first, the
    // sender goes with it and leaves the queue of windows to destroy.
    sender->Hide();
    wxTheApp->ScheduleForDestruction(sender);
    m_formSizer->Layout();
    // The area keeps the scroll range of the longer form otherwise.
    pnl_formArea->FitInside();
}

bool kx_workflowCreator::validityCheck() const
{
    std::size_t steps = 0;
    for (wxWindow* panel : formPanels())
    {
        if (const kx_workflow_step* step = asStep(panel))
        {
            if (!step->validityCheck())
                return false;
            ++steps;
        }
        else if (kx_workflow_head* head = asHead(panel))
        {
            if (!head->validityCheck())
                return false;
        }
    }
    if (steps >= 2)
        return true;
    kx_showCheckFailure(wxS("一个流程至少应该包含两个步骤"), tp_boxIcon::error, nullptr);
    return false;
}

nlohmann::json kx_workflowCreator::generateJsonObjectFromForm() const
{
    // Nodes of all steps go into one flat array in form order: steps with 1 and 2 nodes give three
    // entries. The array doesn't record the steps; the loader gets them back from the node ids.
    nlohmann::json nodes = nlohmann::json::array();
    const kx_workflow_head* head = nullptr;
    for (wxWindow* panel : formPanels())
    {
        if (const kx_workflow_step* step = asStep(panel))
            for (const kx_workflow_node* node : step->getNodes())
                nodes.push_back(node->getJsonObject());
        else if (const kx_workflow_head* found = asHead(panel))
            head = found;
    }
    // Saving needs a form that passed its check, which has a head.
    nlohmann::json document = nlohmann::json::object();
    document[tl_workflow_template::m_key_workflow_template_id] = head ? head->getWorkflowTemplate() : 0;
    document[tl_workflow_template::m_key_workflow_template_name] =
        head ? head->getWorkflowName().utf8_string() : std::string();
    document[tl_workflow_template::m_key_workflow_nodes] = std::move(nodes);
    return document;
}

bool kx_workflowCreator::formCanShow(std::uint64_t row)
{
    const auto r = static_cast<unsigned int>(row);
    std::size_t nodes = 0;
    try
    {
        nodes = tl_workflow_template(dvl_workflowList->GetTextValue(r, m_documentColumn).utf8_string()).m_nodes.size();
    }
    catch (const std::exception&)
    {
        // The loader reports what cannot be read.
        return true;
    }
    if (nodes <= largestShownNodes)
        return true;
    SPDLOG_WARN("The workflow template {} holds {} nodes, more than the {} the form shows",
                dvl_workflowList->GetTextValue(r, m_numberColumn).utf8_string(), nodes, largestShownNodes);
    kx_showBox(wxString::Format(wxS("流程模板的节点过多，无法在编辑区显示：共%llu个节点，最多可显示%llu个"),
                                static_cast<unsigned long long>(nodes),
                                static_cast<unsigned long long>(largestShownNodes)),
               wxS("操作失败"), tp_boxIcon::error, this);
    return false;
}

void kx_workflowCreator::fillItemToFromArea(std::uint64_t row, tp_operationStatus mode)
{
    m_operationStatus = mode;
    {
        wxWindowUpdateLocker noRedraw(pnl_formArea);
        const std::string text =
            dvl_workflowList->GetTextValue(static_cast<unsigned int>(row), m_documentColumn).utf8_string();
        if (const std::optional<tp_jsonFault> fault = kx_catchJsonFault([&] { buildForm(text, mode); }))
            SPDLOG_ERROR("{}", kx_jsonFaultLine(*fault, formFaultLines));
        m_detailSizer->Layout();
    }
}

void kx_workflowCreator::buildForm(const std::string& document, tp_operationStatus mode)
{
    // The document is read before any window exists, so an error here leaves the form empty.
    const tl_workflow_template workflow(document);
    auto* head = new kx_workflow_head(pnl_formArea, workflow.m_template_id,
                                      wxString::FromUTF8(workflow.m_template_name));
    head->setOperationStatus(mode);
    addToForm(head);

    // Each node goes to the step its id names, in document order; a node id
    // without a step number stops the form at the head.
    std::vector<std::uint32_t> steps;
    steps.reserve(workflow.m_nodes.size());
    for (const tl_workflow_node& node : workflow.m_nodes)
        steps.push_back(node.getNodeId().getMajorNumber());
    // At least 1, so a document without nodes still shows a first step. Step numbers 1, 3, 3 give
    // 3, and step 2 is built empty. The extra slot in the next line lets a step number serve
    // directly as index.
    const std::uint32_t lastStep = steps.empty() ? 1 : std::max(1u, *std::max_element(steps.begin(), steps.end()));
    std::vector<std::vector<const tl_workflow_node*>> nodesOfStep(lastStep + 1);
    // The pointers lead into workflow, which must stay unchanged until the panels below are built.
    for (std::size_t i = 0; i < steps.size(); ++i)
        nodesOfStep[steps[i]].push_back(&workflow.m_nodes[i]);

    for (std::uint32_t number = 1; number <= lastStep; ++number)
    {
        auto* step = new kx_workflow_step(pnl_formArea, number);
        addToForm(step);
        for (const tl_workflow_node* node : nodesOfStep[number])
        {
            auto* panel = new kx_workflow_node(step->getNodeContainer(), node->m_node_id,
                                               wxString::FromUTF8(node->m_node_name),
                                               wxString::FromUTF8(node->m_node_description),
                                               wxString::FromUTF8(node->m_node_executor));
            panel->enableNodeExecutor(false);
            step->addNode(panel);
        }
        // Done once the step has its nodes, the same order as in onClick_btn_new.
        if (number == 1)
            step->setAsFirstStep(true);
    }
}

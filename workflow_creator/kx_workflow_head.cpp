#include "kx_workflow_head.h"

#include "kx_attributeReading.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
constexpr int timerId = 1523;
constexpr int border = 15;
} // namespace

const wxString kx_workflow_head::m_widgetName = "947cb754-ef6f-2b07-7204-b15d08712986";

wxBEGIN_EVENT_TABLE(kx_workflow_head, wxPanel)
    EVT_TIMER(timerId, kx_workflow_head::onTimer)
wxEND_EVENT_TABLE()

kx_workflow_head::kx_workflow_head(wxWindow* parent, int number, const wxString& name)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_THEME, m_widgetName),
      m_blink(this, timerId)
{
    // Without display scaling d is 15 and d / 2 is 7 by integer division, so a label stands closer
    // to its own box than to the panel's edge.
    const int d = FromDIP(border);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(sizer);

    lbl_workflowTemplate = new wxStaticText(this, wxID_ANY, wxS("流程模板"));
    sizer->Add(lbl_workflowTemplate, 0, wxALIGN_CENTRE | wxLEFT, d);
    sizer->AddSpacer(d / 2);
    txt_workflowTemplate = new wxTextCtrl(this, wxID_ANY, wxString::Format("%d", number), wxDefaultPosition,
                                          wxDefaultSize, wxTE_READONLY);
    txt_workflowTemplate->SetToolTip(wxS("这里填写一个正整数,用以区分不同的流程"));
    sizer->Add(txt_workflowTemplate, 1, wxEXPAND | wxTOP | wxBOTTOM, d);

    lbl_workflowName = new wxStaticText(this, wxID_ANY, wxS("流程名称"));
    sizer->Add(lbl_workflowName, 0, wxALIGN_CENTRE | wxLEFT, d);
    sizer->AddSpacer(d / 2);
    txt_workflowName = new wxTextCtrl(this, wxID_ANY, name, wxDefaultPosition, wxDefaultSize, 0);
    txt_workflowName->SetToolTip(wxS("这里填写流程名称"));
    sizer->Add(txt_workflowName, 1, wxEXPAND | wxRIGHT | wxTOP | wxBOTTOM, d);

    m_blink.setNormalColour(txt_workflowTemplate->GetBackgroundColour());
}

kx_workflow_head::~kx_workflow_head() = default;

int kx_workflow_head::getWorkflowTemplate() const
{
    return kx_attributeReading::integer(txt_workflowTemplate->GetValue()).value_or(0);
}

wxString kx_workflow_head::getWorkflowName() const
{
    return txt_workflowName->GetValue();
}

void kx_workflow_head::setWorkflowTemplateNumber(int number)
{
    txt_workflowTemplate->SetValue(wxString::Format("%d", number));
}

bool kx_workflow_head::validityCheck()
{
    const wxString numberText = txt_workflowTemplate->GetValue();
    if (numberText.empty())
        return m_blink.refuse(txt_workflowTemplate, wxS("流程模板不能为空"));
    if (m_operationStatus == OS_NEW)
    {
        const std::optional<std::int32_t> number = kx_attributeReading::integer(numberText);
        if (!number)
            return m_blink.refuse(txt_workflowTemplate,
                                  wxS("用户自定义的流程模板只能是一个正整数，负整数被系统保留使用"));
        if (*number == 0)
            return m_blink.refuse(txt_workflowTemplate, wxS("用户自定义的流程模板不能为0"));
        if (*number < 0)
            return m_blink.refuse(txt_workflowTemplate, wxS("用户自定义的流程模板不能为小于0"));
    }
    if (txt_workflowName->IsEmpty())
        return m_blink.refuse(txt_workflowName, wxS("流程名称不能为空"));
    return true;
}

void kx_workflow_head::onTimer(wxTimerEvent&)
{
    m_blink.tick();
}

/*
 * Lets the user type a name and a value and hands both to the parent window as a posted command
 * event. The owner sets the status and the texts, then shows the dialog; OK uses the status to
 * choose between the new-item and the edit-item event of the part type's pair. A posted OK, Cancel
 * and the close button all end in clearAndHide, so one dialog object serves many showings.
 */
#include "dlg_template.h"

#include "template_event.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valnum.h>

wxBEGIN_EVENT_TABLE(dlg_template, wxDialog)
    EVT_BUTTON(dlg_template::m_id_btn_ok, dlg_template::onClick_btn_ok)
    EVT_BUTTON(dlg_template::m_id_btn_cancel, dlg_template::onClick_btn_cancel)
    EVT_CLOSE(dlg_template::onClose)
wxEND_EVENT_TABLE()

dlg_template::dlg_template(tp_partType partType, wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& pos, const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name), m_partType(partType)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);

    auto* fields = new wxFlexGridSizer(2, 2, 9, 25);
    sizer->Add(fields, 1, wxEXPAND | wxALL, 5);
    fields->Add(new wxStaticText(this, wxID_ANY, wxS("模板名称")), 0, 0, 0);
    txt_templateName = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0);
    fields->Add(txt_templateName, 1, wxEXPAND, 0);
    fields->Add(new wxStaticText(this, wxID_ANY, wxS("模板值")), 0, 0, 0);
    // The validator can be a local because the text control keeps its own clone of it.
    wxIntegerValidator<unsigned int> valueValidator;
    valueValidator.SetRange(1, 500);
    txt_templateValue =
        new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, valueValidator);
    fields->Add(txt_templateValue, 1, wxEXPAND, 0);
    // Columns count from 0, so the fields take the spare width and the labels keep theirs.
    fields->AddGrowableCol(1);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    btn_ok = new wxButton(this, m_id_btn_ok, wxS("确定"));
    btn_cancel = new wxButton(this, m_id_btn_cancel, wxS("取消"));
    buttons->Add(btn_ok);
    buttons->Add(btn_cancel);
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);

    // Not fitted: the dialog keeps the size it was given.
    SetSizer(sizer);
}

dlg_template::~dlg_template() = default;

void dlg_template::setOperationStatus(tp_operationStatus status)
{
    m_operationStatus = status;
}

void dlg_template::clearDlgForm()
{
    txt_templateName->SetValue(wxString());
    txt_templateValue->SetValue(wxString());
}

void dlg_template::setTemplateName(const wxString& name)
{
    txt_templateName->SetValue(name);
}

void dlg_template::setTemplateValue(const wxString& value)
{
    txt_templateValue->SetValue(value);
}

void dlg_template::setTemplateInfo(const templateItemInfo& info)
{
    // OK sends this index back with an edited item, so call this before an edit; setTemplateName
    // and setTemplateValue leave the index as it was.
    m_itemIndex = info.m_index;
    txt_templateName->SetValue(info.m_name);
    txt_templateValue->SetValue(info.m_value);
}

void dlg_template::onClick_btn_ok(wxCommandEvent&)
{
    // Without event types or with another status nothing is posted, and the dialog stays open with
    // its texts.
    const TemplateEventTypes* types = templateEventTypesOf(m_partType);
    if (!types || (m_operationStatus != OS_NEW && m_operationStatus != OS_EDIT))
        return;
    const bool isNew = m_operationStatus == OS_NEW;

    // The texts go as they are: the panel stores what the user typed.
    wxCommandEvent event(isNew ? types->newItem : types->editItem, 0);
    // The event does not free its client data: whoever handles it owns the item. The texts are
    // copied here, before clearAndHide empties the fields.
    event.SetClientData(new templateItemInfo{isNew ? templateNewItemIndex : m_itemIndex,
                                             txt_templateName->GetValue(), txt_templateValue->GetValue()});
    wxPostEvent(GetParent(), event);
    clearAndHide();
}

void dlg_template::onClick_btn_cancel(wxCommandEvent&)
{
    clearAndHide();
}

// Not skipped: the dialog lives as long as its panel and is only hidden.
void dlg_template::onClose(wxCloseEvent&)
{
    clearAndHide();
}

void dlg_template::clearAndHide()
{
    // Hiding a dialog that runs modally also ends its modal loop, so the caller's ShowModal
    // returns.
    clearDlgForm();
    Show(false);
}

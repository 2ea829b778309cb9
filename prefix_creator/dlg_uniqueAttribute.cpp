/*
 * Edits or shows one unique-attribute definition and, once OK has checked it, posts it to the
 * parent window as an event. The caller sets the mode and fills the fields through the setters;
 * the kind in the combo box then decides, through followKind(), which candidate and expression
 * controls can be used. Setting the kind from code raises no selection event, so in an editing
 * mode onSelected_comboBox() must be called afterwards for the add button to follow it. OK, Cancel
 * and the close box hide the dialog rather than destroy it, so one instance can serve many
 * definitions.
 */
#include "dlg_uniqueAttribute.h"

#include "kx_attributeReading.h"
#include "kx_messageBox.h"
#include "kx_uniqueAttribute.h"
#include "wxResource.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include <memory>

const wxEventType EVENT_NEW_UNIQUE_ATTRIBUTE = wxNewEventType();
const wxEventType EVENT_UPDATE_UNIQUE_ATTRIBUTE = wxNewEventType();
const wxEventType EVENT_QUIT_EDIT_UNIQUE_ATTRIBUTE = wxNewEventType();

namespace
{
enum
{
    ID_COMBO_TYPE = 10,
    ID_BTN_ADD_CANDIDATE = 20,
    ID_BTN_DELETE_CANDIDATE = 30,
    ID_LIST_CANDIDATES = 40,
    // Shared by all three radio buttons: no handler is bound to it, and the code reads the
    // buttons' states instead.
    ID_RADIO_NULL_RULE = 5103,
};

// The two kinds whose values are picked from a list; OK refuses them while the list is empty.
bool isChoiceKind(tp_unique_attribute_type type)
{
    return type == UA_NUMBER_SELECT || type == UA_TEXT_SELECT;
}

bool isEditable(tp_operationStatus status)
{
    return status == OS_NEW || status == OS_EDIT;
}

void warn(wxWindow* parent, const wxString& message)
{
    kx_showCheckFailure(message, tp_boxIcon::exclamation, parent);
}
} // namespace

wxBEGIN_EVENT_TABLE(dlg_uniqueAttribute, wxDialog)
    EVT_BUTTON(ID_BTN_ADD_CANDIDATE, dlg_uniqueAttribute::onClick_btn_add_candidateItem)
    EVT_BUTTON(ID_BTN_DELETE_CANDIDATE, dlg_uniqueAttribute::onClick_btn_delete_candidateItem)
    EVT_BUTTON(wxID_OK, dlg_uniqueAttribute::onClick_btn_ok)
    EVT_BUTTON(wxID_CANCEL, dlg_uniqueAttribute::onClick_btn_cancel)
    EVT_COMBOBOX(ID_COMBO_TYPE, dlg_uniqueAttribute::onSelected_comboBox)
    EVT_CLOSE(dlg_uniqueAttribute::onClose)
    EVT_LISTBOX(ID_LIST_CANDIDATES, dlg_uniqueAttribute::onSelected_listBox)
wxEND_EVENT_TABLE()

dlg_uniqueAttribute::dlg_uniqueAttribute(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                                         const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{
    const int h = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetPixelSize().GetHeight();
    // At a font height of 16 pixels and 100 percent scaling this is 480 by 64, and the candidate
    // list below gets a minimum height of 4 * 64 = 256.
    const wxSize fieldSize(FromDIP(30 * h), FromDIP(4 * h));
    const auto label = [this](const char* text) { return new wxStaticText(this, wxID_ANY, wxString::FromUTF8(text)); };

    // The sizer fills its cells in the order of the Add calls, a label and then its field. A new
    // row therefore changes the row count here and, if it comes before the candidates, the
    // growable row index at the end.
    m_gridSizer = new wxFlexGridSizer(7, 2, 5, 5);

    m_gridSizer->Add(label("特有属性名称"), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP, 5);
    txt_attributeName = new wxTextCtrl(this, wxID_ANY);
    m_gridSizer->Add(txt_attributeName, 0, wxEXPAND | wxTOP | wxRIGHT, 5);

    m_gridSizer->Add(label("特有属性类型"), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
    comboBox = new wxComboBox(this, ID_COMBO_TYPE, wxString(), wxDefaultPosition, wxDefaultSize,
                              static_cast<int>(kx_uniqueAttribute::m_qty_unique_attribute),
                              kx_uniqueAttribute::m_unique_attribute_text, wxCB_READONLY);
    m_gridSizer->Add(comboBox);

    m_gridSizer->Add(label("是否允许为空"), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP, 5);
    // GTK always checks one button of a group; this one, never shown, is
    // checked while no null rule has been chosen.
    rdo_noChoice = new wxRadioButton(this, ID_RADIO_NULL_RULE, wxS("未指定"), wxDefaultPosition, wxDefaultSize,
                                     wxRB_GROUP);
    rdo_noChoice->Hide();
    rdo_allowNull = new wxRadioButton(this, ID_RADIO_NULL_RULE, kx_uniqueAttribute::m_allowNullText);
    rdo_notAllowNull = new wxRadioButton(this, ID_RADIO_NULL_RULE, kx_uniqueAttribute::m_notAllowNullText);
    auto* nullRuleSizer = new wxBoxSizer(wxHORIZONTAL);
    nullRuleSizer->Add(rdo_allowNull, 0, wxALIGN_CENTER_VERTICAL);
    nullRuleSizer->Add(rdo_notAllowNull, 0, wxALIGN_CENTER_VERTICAL);
    m_gridSizer->Add(nullRuleSizer);

    wxStaticText* expressionLabel = label("正则表达式");
    m_gridSizer->Add(expressionLabel, 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
    txt_regularExpression = new wxTextCtrl(this, wxID_ANY);
    txt_regularExpression->SetMinSize(fieldSize);
    txt_regularExpression->Disable();
    m_gridSizer->Add(txt_regularExpression, 0, wxEXPAND | wxRIGHT, 5);
    // The expression row is hidden, but its field still carries a definition's expression from the
    // setter to the record that OK builds.
    expressionLabel->Hide();
    txt_regularExpression->Hide();

    m_gridSizer->Add(label("特有属性备注"), 0, wxALIGN_RIGHT | wxLEFT, 5);
    txt_attributeRemark = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE);
    txt_attributeRemark->SetMinSize(fieldSize);
    m_gridSizer->Add(txt_attributeRemark, 0, wxEXPAND | wxRIGHT, 5);

    m_gridSizer->Add(label("候选项"), 0, wxALIGN_RIGHT | wxLEFT, 5);
    btn_add_candidateItem =
        new wxBitmapButton(this, ID_BTN_ADD_CANDIDATE, wxResource::loadSvgBaseHeight("YTEU006", 32));
    btn_add_candidateItem->SetToolTip(wxS("添加一个候选项"));
    btn_delete_candidateItem =
        new wxBitmapButton(this, ID_BTN_DELETE_CANDIDATE, wxResource::loadSvgBaseHeight("YTEU003", 32));
    btn_delete_candidateItem->SetToolTip(wxS("删除选中的候选项"));
    btn_delete_candidateItem->Disable();
    auto* candidateButtons = new wxBoxSizer(wxHORIZONTAL);
    candidateButtons->Add(btn_add_candidateItem);
    candidateButtons->Add(btn_delete_candidateItem);
    listBox = new wxListBox(this, ID_LIST_CANDIDATES, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE);
    listBox->SetMinSize(wxSize(fieldSize.GetWidth(), 4 * fieldSize.GetHeight()));
    auto* candidateSizer = new wxBoxSizer(wxVERTICAL);
    candidateSizer->Add(candidateButtons);
    candidateSizer->Add(listBox, 1, wxEXPAND);
    m_gridSizer->Add(candidateSizer, 0, wxEXPAND | wxRIGHT, 5);

    // Fills the label cell of the last row, so that the buttons land in the field column.
    m_gridSizer->Add(1, 1);
    btn_ok = new wxButton(this, wxID_OK, wxS("确定"));
    btn_cancel = new wxButton(this, wxID_CANCEL, wxS("取消"));
    m_buttonSizer = new wxStdDialogButtonSizer();
    m_buttonSizer->AddButton(btn_ok);
    m_buttonSizer->AddButton(btn_cancel);
    // Arranges the buttons in the platform's order by their standard ids, so it has to follow both
    // AddButton calls.
    m_buttonSizer->Realize();
    m_gridSizer->Add(m_buttonSizer, 0, wxALIGN_RIGHT | wxALL, 5);

    m_gridSizer->AddGrowableCol(1);
    // Row 5, counted from 0, holds the candidates: the list takes the spare height.
    m_gridSizer->AddGrowableRow(5);
    SetSizer(m_gridSizer);
    // Its size from the start, not once shown, so that centring it before
    // it is shown centres the size it opens at.
    SetInitialSize(wxSize(40 * h, 50 * h));
}

dlg_uniqueAttribute::~dlg_uniqueAttribute() = default;

// A new dialog is already in OS_EDIT, so a first call with that mode returns at once and leaves
// the controls as the constructor made them.
void dlg_uniqueAttribute::setOperationStatus(tp_operationStatus status)
{
    if (status == m_operationStatus)
        return;
    // Stored before the next return, so OK and the selection handlers see the new mode even when
    // the controls are left alone.
    m_operationStatus = status;
    if (status == 2)
        return;

    const bool editable = isEditable(status);
    txt_attributeName->SetEditable(editable);
    txt_attributeRemark->SetEditable(editable);
    txt_regularExpression->SetEditable(editable);
    comboBox->Enable(editable);
    rdo_allowNull->Enable(editable);
    rdo_notAllowNull->Enable(editable);
    // Runs after the plain fields because the candidate buttons depend on both the mode and the
    // kind shown.
    followKind(shownKind(), editable);
    m_gridSizer->Show(m_buttonSizer, editable);
    Layout();
}

void dlg_uniqueAttribute::clearDlgForm()
{
    txt_attributeName->Clear();
    txt_attributeRemark->Clear();
    txt_regularExpression->Clear();
    listBox->Clear();
    // The emptied list has no selection left for the button to act on.
    btn_delete_candidateItem->Disable();
}

void dlg_uniqueAttribute::setAttributeName(const wxString& name)
{
    txt_attributeName->SetValue(name);
}

void dlg_uniqueAttribute::setAttributeType(const wxString& type)
{
    // The search is case-sensitive, so the text must match an entry of the kind table exactly.
    const int index = comboBox->FindString(type, true);
    if (index == wxNOT_FOUND)
        comboBox->ChangeValue(wxString());  // a read-only combo ignores SetValue of a text it lacks
    else
        comboBox->SetSelection(index);
    if (isChoiceKind(kx_uniqueAttribute::getTypeValue(type)))
    {
        // A read-only view gets no kind selection after this: the list a
        // kind without candidates left disabled must show these candidates.
        listBox->Enable();
        return;
    }
    listBox->Disable();
    btn_add_candidateItem->Disable();
    btn_delete_candidateItem->Disable();
}

// Checking one button unchecks the rest of its group, including the hidden one that stands for no
// choice.
void dlg_uniqueAttribute::setAllowNull(bool allowNull)
{
    (allowNull ? rdo_allowNull : rdo_notAllowNull)->SetValue(true);
}

void dlg_uniqueAttribute::setAttributeRemark(const wxString& remark)
{
    txt_attributeRemark->SetValue(remark);
}

void dlg_uniqueAttribute::setAttributeRegularExpression(const wxString& expression)
{
    txt_regularExpression->SetValue(expression);
}

// Call it once the kind is settled: onSelected_comboBox() empties the list for a kind without
// candidates and drops non-numbers for the number choice.
void dlg_uniqueAttribute::setAttributeAandidateItem(const wxArrayString& items)
{
    if (!items.empty())
        listBox->Append(items);
}

dlg_uniqueAttribute::KeptChoices dlg_uniqueAttribute::keptChoices() const
{
    KeptChoices choices{comboBox->GetValue(), std::nullopt};
    // With the hidden button checked, neither visible one is, and allowNull stays without a value
    // instead of reading as false.
    if (rdo_allowNull->GetValue() || rdo_notAllowNull->GetValue())
        choices.allowNull = rdo_allowNull->GetValue();
    return choices;
}

// A choice that is absent leaves its control as it is; it does not reset it.
void dlg_uniqueAttribute::restoreChoices(const KeptChoices& choices)
{
    if (!choices.kind.empty())
        setAttributeType(choices.kind);
    if (choices.allowNull)
        setAllowNull(*choices.allowNull);
}

void dlg_uniqueAttribute::onSelected_comboBox()
{
    if (m_operationStatus == OS_BROWSE)
        return;
    const tp_unique_attribute_type kind = shownKind();
    // A value outside the five kinds leaves before anything is cleared, so the texts and
    // candidates survive it.
    if (kind != UA_NUMBER_SELECT && kind != UA_TEXT_SELECT && kind != UA_NUMBER_INPUT && kind != UA_TEXT_INPUT &&
        kind != UA_BOOLEAN)
        return;

    // Text that the new kind has no use for is dropped now, as OK copies the expression and the
    // candidates into the record without looking at the kind.
    if (kind != UA_NUMBER_INPUT && kind != UA_TEXT_INPUT)
        txt_regularExpression->Clear();
    if (!isChoiceKind(kind))
        listBox->Clear();
    followKind(kind, true);
    // Overrides followKind(), which enables the button if a candidate is still selected; the next
    // selection in the list enables it again.
    btn_delete_candidateItem->Disable();
    // Switching from the text choice with "abc" and "12" in the list removes "abc" after a box and
    // keeps "12".
    if (kind == UA_NUMBER_SELECT)
        removeCandidatesThatAreNoNumbers();
}

// A tab (9) or a line break (10) is refused, while a single quote passes. An empty text passes
// too, since the loop meets no character, so callers that need some text test for that first.
bool dlg_uniqueAttribute::isSafeForJson(const wxString& text)
{
    for (const wxUniChar c : text)
        if (c < 32 || c == '"' || c == '\\')
            return false;
    return true;
}

tp_unique_attribute_type dlg_uniqueAttribute::shownKind() const
{
    return kx_uniqueAttribute::getTypeValue(comboBox->GetValue());
}

void dlg_uniqueAttribute::followKind(tp_unique_attribute_type kind, bool editable)
{
    const bool choice = isChoiceKind(kind);
    // Depends on the kind alone; whether the field accepts typing is set separately by
    // SetEditable() in setOperationStatus().
    txt_regularExpression->Enable(kind == UA_NUMBER_INPUT || kind == UA_TEXT_INPUT);
    // Stays enabled in a read-only view, so that its candidates can still be scrolled through.
    listBox->Enable(choice);
    btn_add_candidateItem->Enable(editable && choice);
    btn_delete_candidateItem->Enable(editable && choice && listBox->GetSelection() != wxNOT_FOUND);
}

void dlg_uniqueAttribute::removeCandidatesThatAreNoNumbers()
{
    // The index moves on only past a kept item, because Delete() shifts the later ones down. With
    // "1", "x", "2", deleting "x" at index 1 brings "2" to index 1, where the next pass checks it;
    // the count, read anew each time, is then 2 and ends the loop.
    for (unsigned int i = 0; i < listBox->GetCount();)
    {
        const wxString item = listBox->GetString(i);
        if (kx_attributeReading::number(item))
        {
            ++i;
            continue;
        }
        warn(this, wxS("候选条目中\"") + item + wxS("\",不是数字，系统将会删除该非法值"));
        listBox->Delete(i);
    }
}

void dlg_uniqueAttribute::onClick_btn_add_candidateItem(wxCommandEvent&)
{
    wxTextEntryDialog entry(this, wxS("请输入候选值，如果选择的类型是数字选择型，你必须输入一个数字"),
                            wxS("输入条目内容"), wxString(), wxOK | wxCANCEL | wxCENTRE);
    if (entry.ShowModal() != wxID_OK)
        return;

    const wxString text = entry.GetValue();
    if (!isSafeForJson(text))
    {
        kx_showBox(wxS("输入的文字中包含了非法字符，请修改后重试"), wxS("无效数据"), tp_boxIcon::error, this);
        return;
    }
    // Keeps the list free of non-numbers while the number choice is shown; candidates entered
    // under another kind are checked when the kind changes.
    if (comboBox->GetValue() == kx_uniqueAttribute::getTypeName(UA_NUMBER_SELECT) &&
        !kx_attributeReading::number(text))
    {
        kx_showBox(wxS("必须输入一个数字，请重试"), wxS("无效数据"), tp_boxIcon::error, nullptr);
        return;
    }
    listBox->Append(text);
}

void dlg_uniqueAttribute::onClick_btn_delete_candidateItem(wxCommandEvent&)
{
    const int selected = listBox->GetSelection();
    if (selected != wxNOT_FOUND)
        listBox->Delete(static_cast<unsigned int>(selected));
    // The selection went with the deleted item, so the button waits for a new one.
    btn_delete_candidateItem->Disable();
}

// The checks run from cheapest input to the null rule and stop at the first failure, which leaves
// the dialog open with everything typed so far.
void dlg_uniqueAttribute::onClick_btn_ok(wxCommandEvent&)
{
    const wxString name = txt_attributeName->GetValue();
    const wxString remark = txt_attributeRemark->GetValue();
    const tp_unique_attribute_type kind = shownKind();
    if (name.empty())
        return warn(this, wxS("特有属性名称不能为空"));
    if (!isSafeForJson(name))
        return warn(this, wxS("特有属性名称中包含了非法字符，请修改后重试"));
    // Tests the text and not `kind`, since shownKind() yields a value of the enum even when
    // nothing is chosen.
    if (comboBox->GetValue().empty())
        return warn(this, wxS("必须选择一个特有属性类型"));
    if (remark.empty())
        return warn(this, wxS("备注不能为空，建议在备注里填写上该特有属性的使用方法及注意事项"));
    // The field is multi-line, but a remark containing a line break is refused here.
    if (!isSafeForJson(remark))
        return warn(this, wxS("特有属性备注中包含了非法字符，请修改后重试"));
    if (isChoiceKind(kind) && listBox->IsEmpty())
        return warn(this, wxS("选择的特有属性类型，必须要提供候选值"));
    if (!rdo_notAllowNull->GetValue() && !rdo_allowNull->GetValue())
        return warn(this, wxS("必须指定是否允许为空"));

    // Owned here until the event takes it; without a parent nothing is posted and the record is
    // freed on return.
    auto record = std::make_unique<kx_uniqueAttribute>();
    record->m_name = name;
    record->m_type = kind;
    record->m_multiValue = false;
    record->m_regularExpression = txt_regularExpression->GetValue();
    record->m_candidateItems = listBox->GetStrings();
    record->m_remark = remark;
    record->m_allowNull =
        rdo_allowNull->GetValue() ? kx_uniqueAttribute::m_allowNullValue : kx_uniqueAttribute::m_notAllowNullValue;

    if (wxWindow* parent = GetParent())
    {
        wxCommandEvent event(m_operationStatus == OS_NEW ? EVENT_NEW_UNIQUE_ATTRIBUTE : EVENT_UPDATE_UNIQUE_ATTRIBUTE,
                             0);
        // The event carries a bare pointer, so ownership is given up here and the parent's handler
        // has to delete the record.
        event.SetClientData(record.release());
        // Posting only queues the event: the handler runs after this method has emptied and hidden
        // the dialog, so it must take its data from the record and not from the fields. The kind
        // and the null rule can still be read through keptChoices().
        wxPostEvent(parent, event);
    }
    clearDlgForm();
    Hide();
}

void dlg_uniqueAttribute::onClick_btn_cancel(wxCommandEvent&)
{
    if (wxWindow* parent = GetParent())
    {
        wxCommandEvent event(EVENT_QUIT_EDIT_UNIQUE_ATTRIBUTE, 0);
        wxPostEvent(parent, event);
    }
    clearDlgForm();
    Hide();
}

void dlg_uniqueAttribute::onSelected_comboBox(wxCommandEvent&)
{
    onSelected_comboBox();
}

// Replaces wxDialog's own close handling, which would act as a click on Cancel. No event is posted
// to the parent, and since the window is not destroyed it can be shown again.
void dlg_uniqueAttribute::onClose(wxCloseEvent&)
{
    clearDlgForm();
    Hide();
}

void dlg_uniqueAttribute::onSelected_listBox(wxCommandEvent&)
{
    // The list can be selected from in OS_BROWSE as well, so the mode has to be tested here to
    // keep deletion out of a read-only view.
    btn_delete_candidateItem->Enable(m_operationStatus != OS_BROWSE && listBox->GetSelection() != wxNOT_FOUND);
}

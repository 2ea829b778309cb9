#include "dlg_uniqueAttribute.h"

const wxEventType EVENT_NEW_UNIQUE_ATTRIBUTE = wxNewEventType();
const wxEventType EVENT_UPDATE_UNIQUE_ATTRIBUTE = wxNewEventType();
const wxEventType EVENT_QUIT_EDIT_UNIQUE_ATTRIBUTE = wxNewEventType();

wxBEGIN_EVENT_TABLE(dlg_uniqueAttribute, wxDialog)
wxEND_EVENT_TABLE()

dlg_uniqueAttribute::dlg_uniqueAttribute(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                                         const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{
}

dlg_uniqueAttribute::~dlg_uniqueAttribute() = default;

void dlg_uniqueAttribute::setOperationStatus(tp_operationStatus status)
{
    m_operationStatus = status;
}

void dlg_uniqueAttribute::clearDlgForm() {}
void dlg_uniqueAttribute::setAttributeName(const wxString&) {}
void dlg_uniqueAttribute::setAttributeType(const wxString&) {}
void dlg_uniqueAttribute::setAllowNull(bool) {}
void dlg_uniqueAttribute::setAttributeRemark(const wxString&) {}
void dlg_uniqueAttribute::setAttributeRegularExpression(const wxString&) {}
void dlg_uniqueAttribute::setAttributeAandidateItem(const wxArrayString&) {}
void dlg_uniqueAttribute::onSelected_comboBox() {}

bool dlg_uniqueAttribute::isSafeForJson(const wxString& text)
{
    for (const wxUniChar c : text)
        if (c < 32 || c == '"' || c == '\\')
            return false;
    return true;
}

void dlg_uniqueAttribute::onClick_btn_add_candidateItem(wxCommandEvent&) {}
void dlg_uniqueAttribute::onClick_btn_delete_candidateItem(wxCommandEvent&) {}
void dlg_uniqueAttribute::onClick_btn_ok(wxCommandEvent&) {}
void dlg_uniqueAttribute::onClick_btn_cancel(wxCommandEvent&) {}
void dlg_uniqueAttribute::onSelected_comboBox(wxCommandEvent&) {}
void dlg_uniqueAttribute::onClose(wxCloseEvent&) {}
void dlg_uniqueAttribute::onSelected_listBox(wxCommandEvent&) {}

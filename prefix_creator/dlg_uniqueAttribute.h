#pragma once

#include "kx_uniqueAttribute.h"
#include "prefix_creator_export.h"
#include "tp_partType.h"

#include <wx/arrstr.h>
#include <wx/dialog.h>

#include <optional>

class wxBitmapButton;
class wxButton;
class wxComboBox;
class wxFlexGridSizer;
class wxListBox;
class wxRadioButton;
class wxStdDialogButtonSizer;
class wxTextCtrl;

// Posted to the dialog's parent when OK confirms a definition. The event's
// client data is a `kx_uniqueAttribute` made with new; from the moment the
// event is posted it belongs to the receiver, which deletes it.
PREFIX_CREATOR_EXPORT extern const wxEventType EVENT_NEW_UNIQUE_ATTRIBUTE;     // made in OS_NEW
PREFIX_CREATOR_EXPORT extern const wxEventType EVENT_UPDATE_UNIQUE_ATTRIBUTE;  // made in any other mode
// Posted to the parent on Cancel; it carries no client data.
PREFIX_CREATOR_EXPORT extern const wxEventType EVENT_QUIT_EDIT_UNIQUE_ATTRIBUTE;

// Defines one unique attribute of a prefix, or shows one read-only. Every
// way out (OK after its checks, Cancel, the close box) empties the texts and
// the candidates and hides it; the kind and the null rule stay.
class PREFIX_CREATOR_EXPORT dlg_uniqueAttribute : public wxDialog
{
public:
    // What one definition hands on to the next: the kind shown (empty for
    // none) and the null rule chosen, if any.
    struct KeptChoices
    {
        wxString kind;
        std::optional<bool> allowNull;
    };

    dlg_uniqueAttribute(wxWindow* parent, int id, const wxString& title, const wxPoint& pos, const wxSize& size,
                        long style, const wxString& name);
    ~dlg_uniqueAttribute() override;

    // OS_NEW and OS_EDIT edit, OS_BROWSE shows read-only without OK and Cancel.
    void setOperationStatus(tp_operationStatus status);
    void clearDlgForm();

    void setAttributeName(const wxString& name);
    // A text that is no kind text leaves no kind chosen. The candidate list
    // is enabled for the choice kinds; for the others it is disabled together
    // with both candidate buttons.
    void setAttributeType(const wxString& type);
    void setAllowNull(bool allowNull);
    void setAttributeRemark(const wxString& remark);
    void setAttributeRegularExpression(const wxString& expression);
    // Appends to the candidates already there.
    void setAttributeAandidateItem(const wxArrayString& items);

    KeptChoices keptChoices() const;
    // Shows the choices a definition before this one was left with.
    void restoreChoices(const KeptChoices& choices);

    // Makes the candidate controls follow the kind shown; switching to the
    // number choice removes, with a box each, the candidates that are no numbers.
    void onSelected_comboBox();

    // False for a text that would need escaping inside a JSON string: a
    // control character, a double quote or a backslash.
    static bool isSafeForJson(const wxString& text);

private:
    void onClick_btn_add_candidateItem(wxCommandEvent& event);
    void onClick_btn_delete_candidateItem(wxCommandEvent& event);
    void onClick_btn_ok(wxCommandEvent& event);
    void onClick_btn_cancel(wxCommandEvent& event);
    void onSelected_comboBox(wxCommandEvent& event);
    void onClose(wxCloseEvent& event);
    void onSelected_listBox(wxCommandEvent& event);

    tp_unique_attribute_type shownKind() const;
    // The regular expression and the candidate controls as the kind needs
    // them; the delete button only while a candidate is selected.
    void followKind(tp_unique_attribute_type kind, bool editable);
    void removeCandidatesThatAreNoNumbers();

    tp_operationStatus m_operationStatus = OS_EDIT;
    wxFlexGridSizer* m_gridSizer = nullptr;
    wxTextCtrl* txt_attributeName = nullptr;
    wxComboBox* comboBox = nullptr;
    // Hidden, first in the radio group: checked, it stands for no null rule chosen.
    wxRadioButton* rdo_noChoice = nullptr;
    wxRadioButton* rdo_allowNull = nullptr;
    wxRadioButton* rdo_notAllowNull = nullptr;
    wxTextCtrl* txt_attributeRemark = nullptr;
    wxTextCtrl* txt_regularExpression = nullptr;
    wxBitmapButton* btn_add_candidateItem = nullptr;
    wxBitmapButton* btn_delete_candidateItem = nullptr;
    wxListBox* listBox = nullptr;
    wxButton* btn_ok = nullptr;
    wxButton* btn_cancel = nullptr;
    wxStdDialogButtonSizer* m_buttonSizer = nullptr;

    wxDECLARE_EVENT_TABLE();
};

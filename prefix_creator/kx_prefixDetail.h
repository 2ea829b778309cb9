#pragma once

#include "dlg_uniqueAttribute.h"
#include "kx_dialogSize.h"
#include "prefix_creator_export.h"
#include "tp_partType.h"

#include <wx/panel.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class kx_prefixInfo;
class wxBitmapButton;
class wxComboBox;
class wxDataViewColumn;
class wxDataViewEvent;
class wxDataViewListCtrl;
class wxTextCtrl;

// The form beside a prefix page's list: one numbering prefix with its
// unique attributes, editable or read-only, checked before it is saved as a
// new row of its catalogue's prefix table.
class PREFIX_CREATOR_EXPORT kx_prefixDetail : public wxPanel
{
public:
    kx_prefixDetail(wxWindow* parent, tp_partType partType, int id, const wxPoint& pos, const wxSize& size,
                    long style, const wxString& name);
    ~kx_prefixDetail() override;

    // OS_NEW and OS_EDIT make the form editable, every other mode read-only.
    void setOperationStatus(tp_operationStatus status);
    // Empties the texts and the attribute list; the kind stays chosen.
    void clearFormArea();
    // Shows the prefix; a kind the choices lack leaves no kind chosen. False
    // when its stored attributes cannot be read: the fault has been shown,
    // and the list holds the attributes read before it.
    bool fillItem(const kx_prefixInfo& info);
    wxString getPrefix() const;
    // Shows the first rule the form breaks; true when it breaks none.
    bool validityCheck() const;
    // Stores the form as a new row; false when it is not stored (the
    // failure has been shown).
    bool insertItemIntoDb();

    void clearTemplateCtrl();
    // Offers the kind names of the catalogue's newest kind list.
    void fillTemplateCtrl();
    // The id kept for a kind name; 0 for a name not kept.
    char getTemplateValue(const std::string& name) const;
    char getTemplateValue(const wxString& name) const;
    // The kind name kept for an id; "null" for an id not kept.
    std::string getTemplateName(char id) const;

    void setReadOnly(bool readOnly);
    void enableBtnEditAttribute(bool enable);
    void enableBtnDeleteAttribute(bool enable);

    // The attribute list as stored: a compact JSON array, empty for no attributes.
    std::string generateJson() const;
    std::string generateUniqueAttributeJson() const;
    // Appends the stored attributes of `json` to the list. The JSON
    // library's errors reach the caller; rows read before a fault stay.
    void fillJson(const wxString& json);
    // Puts one attribute row into `dialog`; false when its candidates cannot
    // be read (the fault has been shown, the dialog emptied).
    bool fillItemTodlg(dlg_uniqueAttribute& dialog, unsigned long long row);

private:
    void onSelected_dvl_uniqueAttribute(wxDataViewEvent& event);
    void onDrag_dvl_uniqueAttribute(wxDataViewEvent& event);
    void onDropPossible_dvl_uniqueAttribute(wxDataViewEvent& event);
    void onDrop_dvl_uniqueAttribute(wxDataViewEvent& event);
    void onDoubleClick_dvl_uniqueAttribute(wxDataViewEvent& event);
    void onClick_btn_add_attribute(wxCommandEvent& event);
    void onClick_btn_edit_attribute(wxCommandEvent& event);
    void onClick_btn_delete_attribute(wxCommandEvent& event);
    void recv_uniqueAttribute(wxCommandEvent& event);

    void createAttributePanel(int gap);
    void editSelectedAttribute();
    // Makes the definition dialog for one use, centred on the form, in
    // `mode` and with the choices the last one was left with; shows it
    // once `fill` has filled it and returned true.
    void openAttributeDialog(tp_operationStatus mode, const std::function<bool(dlg_uniqueAttribute&)>& fill);
    void receiveNewAttribute(wxCommandEvent& event);
    void receiveUpdatedAttribute(wxCommandEvent& event);
    // The first row from the top whose name is `name`; -1 for none.
    int rowNamed(const wxString& name) const;
    // Moves row `source`, named `name`, just after (offset 1) or just before
    // (offset 0) the first row named `neighbour` once it has left its place;
    // to the end without a neighbour or when no row has that name.
    void moveAttributeRow(int source, const wxString& name, const wxString* neighbour, int offset);

    wxTextCtrl* txt_prefix = nullptr;
    wxTextCtrl* txt_name = nullptr;
    wxComboBox* cmb_template = nullptr;
    wxTextCtrl* txt_remark = nullptr;
    wxTextCtrl* txt_sample = nullptr;
    wxPanel* pnl_uniqueAttribute = nullptr;
    wxBitmapButton* btn_add_attribute = nullptr;
    wxBitmapButton* btn_edit_attribute = nullptr;
    wxBitmapButton* btn_delete_attribute = nullptr;
    wxDataViewListCtrl* dvl_uniqueAttribute = nullptr;
    wxDataViewColumn* col_attributeName = nullptr;
    wxDataViewColumn* col_attributeType = nullptr;
    wxDataViewColumn* col_regularExpression = nullptr;
    wxDataViewColumn* col_candidateItem = nullptr;
    wxDataViewColumn* col_attributeRemark = nullptr;
    wxDataViewColumn* col_allowNull = nullptr;
    // A new definition starts with the kind and the null rule of the one
    // before, and its dialog opens as large as the last one was left.
    dlg_uniqueAttribute::KeptChoices m_attributeChoices;
    kx_dialogSize m_attributeDialogSize;
    std::vector<std::string> m_templateNames;
    std::vector<char> m_templateIds;
    std::uint64_t m_qtyTemplates = 0;
    tp_partType m_partType;
    tp_operationStatus m_operationStatus = OS_NEW;
    std::int32_t m_editingRow = -1;

    wxDECLARE_EVENT_TABLE();
};

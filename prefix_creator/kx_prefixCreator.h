#pragma once

#include "kx_dialogSize.h"
#include "prefix_creator_export.h"
#include "tp_partType.h"

#include <wx/panel.h>

#include <string>
#include <vector>

class kx_prefixDetail;
class wxBitmapButton;
class wxBoxSizer;
class wxButton;
class wxDataViewColumn;
class wxDataViewEvent;
class wxDataViewListCtrl;
class wxSplitterWindow;
class wxStdDialogButtonSizer;

// The editor page of the numbering prefixes of one catalogue: the list of
// the newest version of every prefix, a toolbar to make, copy, edit and
// delete prefixes, and the detail form with its save and abort buttons.
// Every save stores a new version; a delete removes every version.
class PREFIX_CREATOR_EXPORT kx_prefixCreator : public wxPanel
{
public:
    kx_prefixCreator(wxWindow* parent, tp_partType partType, int id, const wxPoint& pos, const wxSize& size,
                     long style, const wxString& name);
    ~kx_prefixCreator() override;

    // Refills the list from the held database, then the form's kind choices.
    void reloadDataIntoList();
    void clearTemplateCtrl();
    void fillTemplateCtrl();
    void clearPrefixList();
    // Shows a list row in the form; false when its stored attributes cannot
    // be read (the fault has been shown, the form holds what was read).
    bool fillItemToFromArea(unsigned long long row);

private:
    void onClick_btn_new(wxCommandEvent& event);
    void onClick_btn_copy(wxCommandEvent& event);
    void onClick_btn_edit(wxCommandEvent& event);
    void onClick_btn_delete(wxCommandEvent& event);
    void onClick_btn_save(wxCommandEvent& event);
    void onClick_btn_abort(wxCommandEvent& event);
    void onSelected_dvl_prefixList(wxDataViewEvent& event);
    void onDoubleClick_dvl_prefixList(wxDataViewEvent& event);

    void createToolbar();
    void createList();
    void createDetailPanel(int border);
    void openSelectedEntry(tp_operationStatus status);
    void enableToolbar(bool newButton, bool others);
    void showForm(bool form, bool buttonRow);
    void browseNothing();
    // Whether the user wants `prefix` saved although listed rows hold it.
    bool confirmListedPrefix(const wxString& prefix) const;
    // Deletes every stored row of `prefix`. True when the delete ran: the
    // list may then differ from the database and is read again, also after a
    // delete that matched no row, which has been shown as a failure.
    bool deletePrefix(const std::string& prefix);
    // Whether the preview can show the attributes of a list row; more than
    // it can show in a few seconds are refused with a box.
    bool previewCanShow(int row, const wxString& attributes);
    wxString cellText(int row, unsigned column) const;
    // Whether a list row holds stored bytes that are no text, which no entry
    // may be opened with; the refusal has been logged and shown.
    bool refuseUnreadableRow(int row) const;

    wxBoxSizer* m_mainSizer = nullptr;
    wxPanel* pnl_toolbar = nullptr;
    wxBitmapButton* btn_new = nullptr;
    wxBitmapButton* btn_copy = nullptr;
    wxBitmapButton* btn_edit = nullptr;
    wxBitmapButton* btn_delete = nullptr;
    wxSplitterWindow* spl_main = nullptr;
    wxDataViewListCtrl* dvl_prefixList = nullptr;
    wxDataViewColumn* col_prefix = nullptr;
    wxDataViewColumn* col_name = nullptr;
    wxDataViewColumn* col_template = nullptr;
    wxDataViewColumn* col_remark = nullptr;
    wxDataViewColumn* col_sample = nullptr;
    wxDataViewColumn* col_uniqueAttribute = nullptr;
    wxPanel* pnl_detail = nullptr;
    wxBoxSizer* m_detailSizer = nullptr;
    kx_prefixDetail* m_detailForm = nullptr;
    wxStdDialogButtonSizer* m_buttonSizer = nullptr;
    wxButton* btn_save = nullptr;
    wxButton* btn_abort = nullptr;
    // The preview, made for each showing, opens as large as the last was left.
    kx_dialogSize m_previewSize;
    tp_partType m_partType;
    tp_operationStatus m_operationStatus = OS_BROWSE;
    // The prefix of the row opened for editing: saving it under another
    // listed prefix asks before that prefix gets a new version.
    wxString m_editedPrefix;
    // Per list row, the stored columns that hold bytes that are no text;
    // empty for a readable row.
    std::vector<std::string> m_unreadableColumns;

    wxDECLARE_EVENT_TABLE();
};

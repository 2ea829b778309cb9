#pragma once

#include "kx_dialogSize.h"
#include "tp_partType.h"
#include "workflow_creator_export.h"

#include <nlohmann/json.hpp>
#include <wx/panel.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class kx_workflow_head;
class kx_workflow_step;
class wxBitmapButton;
class wxBoxSizer;
class wxButton;
class wxDataViewColumn;
class wxDataViewEvent;
class wxDataViewListCtrl;
class wxScrolledWindow;
class wxSplitterWindow;
class wxStdDialogButtonSizer;

// The editor page of the approval-workflow templates: the list of the newest
// row of every template, and the form of head, steps and nodes in which a
// template is made, copied or edited. Every save adds a row; a delete removes
// every row of a template.
class WORKFLOW_CREATOR_EXPORT kx_workflowCreator : public wxPanel
{
public:
    kx_workflowCreator(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                       const wxString& name);
    ~kx_workflowCreator() override;

    // Refills the list from the held database. A form still open belongs to
    // the database the list showed before, so it is dropped first.
    void reloadDataIntoList();

private:
    // The list's columns that the page reads back: the template number as
    // stored, and its document.
    static constexpr unsigned int m_numberColumn = 0;
    static constexpr unsigned int m_documentColumn = 2;

    void createToolbar();
    wxBitmapButton* addToolButton(wxWindow* toolbar, int id, const char* iconKey, const wxString& tooltip);
    void createList();
    void createDetail();

    // Database work. The largest stored number (0 when there is none), or
    // nothing when it cannot be read.
    std::optional<std::int64_t> getMaxworkflowTemplateNumber();
    // The number of a new or copied template; shows why there is none.
    std::optional<int> newTemplateNumber();
    bool insertItemIntoDb();
    // Deletes every row of the template; reports a failure and gives false.
    bool deleteTemplate(int number);

    // The form.
    void clearFormArea();
    void clearPrefixList();
    void addToForm(wxWindow* panel);
    std::vector<wxWindow*> formPanels() const;
    // Takes every panel out of the form sizer, in order; the panels live on.
    std::vector<wxWindow*> detachForm();
    kx_workflow_head* findHead() const;
    // The whole form's check (each row reports its own failure) and the form
    // as one template document.
    bool validityCheck() const;
    nlohmann::json generateJsonObjectFromForm() const;
    // Whether the form can show the document of a list row; a document of
    // more nodes than it can show in a few seconds is refused with a box.
    bool formCanShow(std::uint64_t row);
    // Builds the form from the document of a list row; a document that
    // cannot be read leaves the form with what was built before the error.
    void fillItemToFromArea(std::uint64_t row, tp_operationStatus mode);
    void buildForm(const std::string& document, tp_operationStatus mode);
    void showEditingView();
    void showBrowsingView();
    void dropForm();
    int selectedRow() const;
    // False, with the reason shown and logged, for a row with a column that
    // could not be read as text.
    bool rowCanBeOpened(int row) const;
    // The template number in the row's first column; shows why there is none.
    std::optional<std::int32_t> templateNumberOfRow(int row) const;

    void onClick_btn_new(wxCommandEvent& event);
    void onClick_btn_copy(wxCommandEvent& event);
    void onClick_btn_edit(wxCommandEvent& event);
    void onClick_btn_delete(wxCommandEvent& event);
    void onCreateNewStep(wxCommandEvent& event);
    void onDeleteStep(wxCommandEvent& event);
    void onSelected_dvl_workflowList(wxDataViewEvent& event);
    void onDoubleClick_dvl_workflowList(wxDataViewEvent& event);
    void onClick_btn_save(wxCommandEvent& event);
    void onClick_btn_abort(wxCommandEvent& event);

    wxBoxSizer* m_mainSizer = nullptr;
    wxPanel* pnl_toolbar = nullptr;
    wxBitmapButton* btn_new = nullptr;
    wxBitmapButton* btn_copy = nullptr;
    wxBitmapButton* btn_edit = nullptr;
    wxBitmapButton* btn_delete = nullptr;
    wxSplitterWindow* spl_main = nullptr;
    wxDataViewListCtrl* dvl_workflowList = nullptr;
    wxDataViewColumn* col_workflowId = nullptr;
    wxDataViewColumn* col_workflowName = nullptr;
    wxDataViewColumn* col_workflowDescription = nullptr;
    wxPanel* pnl_detail = nullptr;
    wxBoxSizer* m_detailSizer = nullptr;
    wxScrolledWindow* pnl_formArea = nullptr;
    wxBoxSizer* m_formSizer = nullptr;
    int stepGap = 0;
    wxStdDialogButtonSizer* m_buttonSizer = nullptr;
    wxButton* btn_save = nullptr;
    wxButton* btn_abort = nullptr;
    // The JSON view, made for each showing, opens as large as the last was left.
    kx_dialogSize m_previewSize;
    tp_operationStatus m_operationStatus = OS_BROWSE;
    // For each list row, the columns it could not read as text, by name; empty
    // for a row read whole.
    std::vector<std::string> m_unreadableColumns;

    wxDECLARE_EVENT_TABLE();
};

#pragma once

#include "template_creator_export.h"
#include "tp_partType.h"

#include <wx/panel.h>

#include <string>

class dlg_template;
class wxBitmapButton;
class wxDataViewEvent;
class wxDataViewListCtrl;
struct KindListTraits;

// A kind-list panel: the kinds of one catalogue as an editable two-column
// list, filled from the catalogue's built-in kinds, stored as one new row of
// its template table and reloaded from the newest one. The material,
// document and supplier panels are this class with the catalogue's texts,
// tables and event types.
class TEMPLATE_CREATOR_EXPORT kx_tplCreator : public wxPanel
{
public:
    static constexpr int m_id_btn_add = 0;
    static constexpr int m_id_btn_delete = 1;
    static constexpr int m_id_btn_edit = 2;
    static constexpr int m_id_btn_fill = 3;
    static constexpr int m_id_dvl = 4;

    ~kx_tplCreator() override;

    // Writes the list as a new row; reports a failure itself and tells
    // whether the row was stored.
    bool save();
    void reloadDataIntoList();
    void setOperationStatus(tp_operationStatus status);

protected:
    kx_tplCreator(tp_partType partType, wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                  long style, const wxString& name);

    // For the two event types of the panel's catalogue.
    void recv_templateInfo(wxCommandEvent& event);

private:
    void onClick_btn_add(wxCommandEvent& event);
    void onClick_btn_delete(wxCommandEvent& event);
    void onClick_btn_edit(wxCommandEvent& event);
    void onClick_btn_fill(wxCommandEvent& event);
    void onSelected_dvl(wxDataViewEvent& event);
    void onDoubleClick_dvl(wxDataViewEvent& event);

    unsigned rowCount() const;
    void appendRow(const wxString& name, const wxString& value);
    std::string kindListJson() const;
    void showList(const std::string& storedText);

    const KindListTraits& m_kind;
    wxBitmapButton* btn_fill = nullptr;
    wxBitmapButton* btn_add = nullptr;
    wxBitmapButton* btn_edit = nullptr;
    wxBitmapButton* btn_delete = nullptr;
    wxDataViewListCtrl* dvl = nullptr;
    dlg_template* m_itemDialog = nullptr;
    tp_operationStatus m_operationStatus = OS_NEW;

    wxDECLARE_EVENT_TABLE();
};

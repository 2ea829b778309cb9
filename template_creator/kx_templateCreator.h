#pragma once

#include "template_creator_export.h"

#include <wx/panel.h>

class kx_docTplCreator;
class kx_matTplCreator;
class kx_supTplCreator;
class wxButton;
class wxTextCtrl;

// The editor page of the kind lists: filling instructions, a save button
// and the material, document and supplier kind-list panels side by side.
class TEMPLATE_CREATOR_EXPORT kx_templateCreator : public wxPanel
{
public:
    static const int m_id_btn_save;

    kx_templateCreator(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                       const wxString& name);
    ~kx_templateCreator() override;

    // Refills the three lists from the open database; each panel reports
    // its own failures.
    void reloadDataIntoList();

private:
    void onClick_btn_save(wxCommandEvent& event);

    wxTextCtrl* txt_help = nullptr;
    kx_matTplCreator* m_materialPanel = nullptr;
    kx_docTplCreator* m_documentPanel = nullptr;
    kx_supTplCreator* m_supplierPanel = nullptr;
    wxButton* btn_save = nullptr;

    wxDECLARE_EVENT_TABLE();
};

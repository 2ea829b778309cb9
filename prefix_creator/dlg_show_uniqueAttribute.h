#pragma once

#include "prefix_creator_export.h"

#include <wx/dialog.h>

class ctUniqueAttributeManager;
class wxButton;
class wxTextCtrl;

// Shows a prefix's stored unique-attribute JSON as a value form to try
// values in and as indented text. It changes nothing stored.
class PREFIX_CREATOR_EXPORT dlg_show_uniqueAttribute : public wxDialog
{
public:
    dlg_show_uniqueAttribute(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                             const wxSize& size, long style, const wxString& name);
    ~dlg_show_uniqueAttribute() override;

    // Shows the text; a text that cannot be read is reported by a box and a
    // log line, leaves the dialog empty and gives false: do not show it then.
    bool setJson(const wxString& json);

    void on_btn_click(wxCommandEvent& event);

private:
    ctUniqueAttributeManager* m_attributeForm = nullptr;
    wxButton* btn_check = nullptr;
    wxTextCtrl* txt_json = nullptr;

    wxDECLARE_EVENT_TABLE();
};

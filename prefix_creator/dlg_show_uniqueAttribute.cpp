#include "dlg_show_uniqueAttribute.h"

wxBEGIN_EVENT_TABLE(dlg_show_uniqueAttribute, wxDialog)
wxEND_EVENT_TABLE()

dlg_show_uniqueAttribute::dlg_show_uniqueAttribute(wxWindow* parent, int id, const wxString& title,
                                                   const wxPoint& pos, const wxSize& size, long style,
                                                   const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{
}

dlg_show_uniqueAttribute::~dlg_show_uniqueAttribute() = default;

bool dlg_show_uniqueAttribute::setJson(const wxString&)
{
    return false;
}

void dlg_show_uniqueAttribute::on_btn_click(wxCommandEvent&) {}

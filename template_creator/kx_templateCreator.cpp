#include "kx_templateCreator.h"

kx_templateCreator::kx_templateCreator(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                       long style, const wxString& name)
    : wxPanel(parent, id, pos, size, style, name)
{
}

void kx_templateCreator::reloadDataIntoList()
{
}

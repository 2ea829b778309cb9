#include "kx_workflowCreator.h"

kx_workflowCreator::kx_workflowCreator(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                       long style, const wxString& name)
    : wxPanel(parent, id, pos, size, style, name)
{
}

void kx_workflowCreator::reloadDataIntoList()
{
}

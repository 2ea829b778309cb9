#include "kx_prefixCreator.h"

kx_prefixCreator::kx_prefixCreator(wxWindow* parent, tp_partType partType, wxWindowID id, const wxPoint& pos,
                                   const wxSize& size, long style, const wxString& name)
    : wxPanel(parent, id, pos, size, style, name), m_partType(partType)
{
}

void kx_prefixCreator::reloadDataIntoList()
{
}

void kx_prefixCreator::clearTemplateCtrl()
{
}

void kx_prefixCreator::fillTemplateCtrl()
{
}

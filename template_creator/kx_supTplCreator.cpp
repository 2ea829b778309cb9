/*
 * Ties the shared kx_tplCreator panel to the SUPPLIER part type and passes the supplier events to
 * the inherited recv_templateInfo.
 */
#include "kx_supTplCreator.h"

#include "template_event.h"

// Events not listed here are looked up next in the table of kx_tplCreator.
wxBEGIN_EVENT_TABLE(kx_supTplCreator, kx_tplCreator)
    EVT_COMMAND(wxID_ANY, EVENT_NEW_SUP_TEMPLATE, kx_supTplCreator::recv_templateInfo)
    EVT_COMMAND(wxID_ANY, EVENT_EDIT_SUP_TEMPLATE, kx_supTplCreator::recv_templateInfo)
wxEND_EVENT_TABLE()

kx_supTplCreator::kx_supTplCreator(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                                   const wxString& name)
    : kx_tplCreator(SUPPLIER, parent, id, pos, size, style, name)
{
}

kx_supTplCreator::~kx_supTplCreator() = default;

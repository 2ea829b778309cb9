/*
 * Sets up the shared kx_tplCreator panel for the MATERIAL part type and sends the material events
 * to the inherited recv_templateInfo.
 */
#include "kx_matTplCreator.h"

#include "template_event.h"

// New and edit share one handler; dlg_template marks a new item by its index.
wxBEGIN_EVENT_TABLE(kx_matTplCreator, kx_tplCreator)
    EVT_COMMAND(wxID_ANY, EVENT_NEW_MAT_TEMPLATE, kx_matTplCreator::recv_templateInfo)
    EVT_COMMAND(wxID_ANY, EVENT_EDIT_MAT_TEMPLATE, kx_matTplCreator::recv_templateInfo)
wxEND_EVENT_TABLE()

kx_matTplCreator::kx_matTplCreator(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                                   const wxString& name)
    : kx_tplCreator(MATERIAL, parent, id, pos, size, style, name)
{
}

kx_matTplCreator::~kx_matTplCreator() = default;

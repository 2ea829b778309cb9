/*
 * Gives the shared kx_tplCreator panel the DOCUMENT part type and routes the document events to
 * the inherited recv_templateInfo.
 */
#include "kx_docTplCreator.h"

#include "template_event.h"

// wxID_ANY accepts whatever id the event carries; dlg_template posts with 0.
wxBEGIN_EVENT_TABLE(kx_docTplCreator, kx_tplCreator)
    EVT_COMMAND(wxID_ANY, EVENT_NEW_DOC_TEMPLATE, kx_docTplCreator::recv_templateInfo)
    EVT_COMMAND(wxID_ANY, EVENT_EDIT_DOC_TEMPLATE, kx_docTplCreator::recv_templateInfo)
wxEND_EVENT_TABLE()

kx_docTplCreator::kx_docTplCreator(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                                   const wxString& name)
    : kx_tplCreator(DOCUMENT, parent, id, pos, size, style, name)
{
}

kx_docTplCreator::~kx_docTplCreator() = default;

/*
 * Declares a thin subclass that adds an event table and takes its list handling from
 * kx_tplCreator.
 */
#pragma once

#include "kx_tplCreator.h"

// The kind-list panel of the documents.
class TEMPLATE_CREATOR_EXPORT kx_docTplCreator : public kx_tplCreator
{
public:
    kx_docTplCreator(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                     const wxString& name);
    ~kx_docTplCreator() override;

private:
    wxDECLARE_EVENT_TABLE();
};

/*
 * Declares a thin subclass whose own addition is an event table; the list handling comes from
 * kx_tplCreator.
 */
#pragma once

#include "kx_tplCreator.h"

// The kind-list panel of the materials.
class TEMPLATE_CREATOR_EXPORT kx_matTplCreator : public kx_tplCreator
{
public:
    kx_matTplCreator(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                     const wxString& name);
    ~kx_matTplCreator() override;

private:
    wxDECLARE_EVENT_TABLE();
};

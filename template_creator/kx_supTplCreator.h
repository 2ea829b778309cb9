/*
 * Declares a thin subclass that contributes an event table and leaves the list handling to
 * kx_tplCreator.
 */
#pragma once

#include "kx_tplCreator.h"

// The kind-list panel of the suppliers.
class TEMPLATE_CREATOR_EXPORT kx_supTplCreator : public kx_tplCreator
{
public:
    kx_supTplCreator(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                     const wxString& name);
    ~kx_supTplCreator() override;

private:
    wxDECLARE_EVENT_TABLE();
};

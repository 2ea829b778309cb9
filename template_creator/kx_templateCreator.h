#pragma once

#include "template_creator_export.h"

#include <wx/panel.h>

// The editor page of the kind lists. Its panels are not built yet: it is an
// empty panel, and reloading leaves it as it is.
class TEMPLATE_CREATOR_EXPORT kx_templateCreator : public wxPanel
{
public:
    kx_templateCreator(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                       const wxString& name);

    void reloadDataIntoList();
};

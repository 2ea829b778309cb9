#pragma once

#include "prefix_creator_export.h"
#include "tp_partType.h"

#include <wx/panel.h>

// The editor page of the numbering prefixes of one catalogue. The page's
// list and form are not built yet: it is an empty panel, and its operations
// leave it as it is.
class PREFIX_CREATOR_EXPORT kx_prefixCreator : public wxPanel
{
public:
    kx_prefixCreator(wxWindow* parent, tp_partType partType, wxWindowID id, const wxPoint& pos, const wxSize& size,
                     long style, const wxString& name);

    void reloadDataIntoList();
    void clearTemplateCtrl();
    void fillTemplateCtrl();

private:
    tp_partType m_partType;
};

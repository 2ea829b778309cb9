#pragma once

#include "utility_export.h"

#include <wx/gdicmn.h>

#include <optional>

class wxDialog;

// For a dialog that its owner makes anew for each showing and destroys
// after it: under a window manager a dialog kept between showings can open
// at the screen's corner, and so can the dialogs opened after it. What a
// kept dialog showed again, the size the user left it with and whether it
// was maximised, is kept here instead.
class UTILITY_EXPORT kx_dialogSize
{
public:
    // Gives `dialog` the kept size (none before the first use) and centres
    // it on its parent; then maximises it when the last one was maximised.
    void placeCentred(wxDialog& dialog) const;
    // Keeps what `dialog` was left with; of a maximised dialog, whether it
    // was, with the size kept before.
    void keep(const wxDialog& dialog);

private:
    std::optional<wxSize> m_size;
    bool m_maximized = false;
};

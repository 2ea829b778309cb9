/*
 * Carries size and maximised state between dialogs: keep reads the old one before its destruction,
 * placeCentred applies them to the next.
 */
#include "kx_dialogSize.h"

#include <wx/dialog.h>

void kx_dialogSize::placeCentred(wxDialog& dialog) const
{
    if (m_size)
        dialog.SetSize(*m_size);
    dialog.Centre(wxBOTH);
    if (m_maximized)
        dialog.Maximize();
}

void kx_dialogSize::keep(const wxDialog& dialog)
{
    m_maximized = dialog.IsMaximized();
    if (!m_maximized)
        m_size = dialog.GetSize();
}

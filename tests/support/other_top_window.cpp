#include "other_top_window.h"

#include <wx/app.h>
#include <wx/frame.h>

OtherTopWindow::OtherTopWindow() : m_frame(std::make_unique<wxFrame>(nullptr, wxID_ANY, "other top window"))
{
    m_frame->Show();
    // Without a window manager nothing moves the focus: the toolkit's own
    // idea of the active window is what it was last given.
    m_frame->SetFocus();
    wxTheApp->SetTopWindow(m_frame.get());
}

OtherTopWindow::~OtherTopWindow()
{
    wxTheApp->SetTopWindow(nullptr);
}

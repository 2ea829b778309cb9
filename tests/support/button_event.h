#pragma once

// Button presses shared by the tests and the benchmarks; header-only, so
// that a benchmark can use them without the test framework.
#include <wx/event.h>
#include <wx/window.h>

// Whether a user could click `button`: it exists, and it and every window
// it sits in are enabled.
inline bool canBeClicked(const wxWindow* button)
{
    return button && button->IsEnabled();
}

// The event a click on `button` sends, handled as the toolkit would: by the
// button, then by the windows it sits in. It is sent whether or not the
// button is enabled, so a test calls it directly only to reach the handler
// of a button that stays disabled, and says why; every other press is a
// click.
inline void sendButtonEvent(wxWindow* button)
{
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

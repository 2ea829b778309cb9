#include "window_manager.h"

#include <wx/app.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <thread>

namespace
{
// A manager that follows the desktop conventions names a window of its own
// in this root property once it has taken over the screen.
bool announcedOn(Display* display)
{
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &items, &after, &data);
    const bool announced = status == Success && type == XA_WINDOW && items == 1;
    if (data)
        XFree(data);
    return announced;
}
} // namespace

bool windowManagerRuns(std::chrono::milliseconds patience)
{
    auto* display = static_cast<Display*>(wxGetDisplay());
    if (!display)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!announcedOn(display))
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Give the manager the windows' first map and configure round trips.
    wxYield();
    return true;
}

wxRect placedOnScreen(wxTopLevelWindow* window)
{
    window->Show();
    // The manager answers the map with a move of its own; the place counts
    // once it has stayed the same for a while.
    wxRect placed = window->GetScreenRect();
    int unchanged = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (unchanged < 10 && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        wxYield();
        const wxRect now = window->GetScreenRect();
        unchanged = window->IsShownOnScreen() && now == placed ? unchanged + 1 : 0;
        placed = now;
    }
    return placed;
}

/*
 * Destroys in two passes, and the first must finish for all windows before the second starts.
 */
#include "kx_destroyWindows.h"

#include <wx/window.h>

void kx_destroyWindows(const std::vector<wxWindow*>& windows)
{
    for (wxWindow* window : windows)
    {
        const wxWindowList& children = window->GetChildren();
        // Iterates over a copy, because Destroy can take the child out of the parent's own list.
        for (wxWindow* child : std::vector<wxWindow*>(children.begin(), children.end()))
            if (!child->UseBackgroundColour() && !child->UseForegroundColour())
                child->Destroy();
    }
    for (wxWindow* window : windows)
        window->Destroy();
}

#pragma once

#include "utility_export.h"

#include <vector>

class wxWindow;

// Destroys the windows, each with every window inside it, at once.
//
// A window that was given its own colours carries a style of its own, and
// GTK lets go of such a style by looking through every style of the
// program still in use. Destroyed one whole window after another, a form
// of many rows, each with such a window, would cost the square of its
// windows. So the children without colours of their own go first, and the
// windows given, with their remaining children, after them.
UTILITY_EXPORT void kx_destroyWindows(const std::vector<wxWindow*>& windows);

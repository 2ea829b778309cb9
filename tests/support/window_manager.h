#pragma once

#include <chrono>

// Whether a window manager runs on the toolkit's display, waiting up to
// `patience` for one that is still starting. Tests of window placement need
// one: without it the X server puts every window where the program asks.
bool windowManagerRuns(std::chrono::milliseconds patience = std::chrono::seconds(5));

class wxTopLevelWindow;
class wxRect;

// Shows `window` and waits until the window manager has placed it; then
// gives its frame's place on the screen, as the user sees it.
wxRect placedOnScreen(wxTopLevelWindow* window);

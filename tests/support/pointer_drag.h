#pragma once

#include <chrono>
#include <functional>

class wxPoint;

// Lets the event loop run until `done` holds, or for `patience` at most;
// gives whether it held.
bool runEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds patience);

// Drags with the real pointer, as a user's hand does, from `from` to `to`
// (points on the screen): presses the left button, moves a little sideways
// so that the toolkit starts a drag even when `to` is close to `from`, goes
// to `to` in small steps and releases there, letting the event loop run
// throughout. Then waits up to `patience` for `hasDropped` to hold; gives
// whether it did. Tests that move the pointer run on a display of their own
// (WINDOW_MANAGER), where nothing else moves it.
bool dragWithPointer(const wxPoint& from, const wxPoint& to, const std::function<bool()>& hasDropped,
                     std::chrono::milliseconds patience = std::chrono::seconds(2));

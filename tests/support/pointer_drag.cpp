#include "pointer_drag.h"

#include <wx/app.h>
#include <wx/gdicmn.h>
#include <wx/uiaction.h>

#include <thread>

namespace
{
constexpr std::chrono::milliseconds stepPause{25};
// Beyond the distance (8 pixels by default) a held button must travel
// before GTK takes the motion for a drag.
constexpr int startingMove = 20;
constexpr int steps = 12;

// Lets the toolkit see each step of the hand: motion reaches it through the
// X server, and a drag answers some of it with round trips of its own.
void runEventsFor(std::chrono::milliseconds span)
{
    const auto end = std::chrono::steady_clock::now() + span;
    do
    {
        wxYield();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < end);
}

void moveInSteps(wxUIActionSimulator& hand, const wxPoint& from, const wxPoint& to, int count)
{
    for (int s = 1; s <= count; ++s)
    {
        hand.MouseMove(from + (to - from) * s / count);
        runEventsFor(stepPause);
    }
}
} // namespace

bool runEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!done())
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        runEventsFor(std::chrono::milliseconds(5));
    }
    return true;
}

bool dragWithPointer(const wxPoint& from, const wxPoint& to, const std::function<bool()>& hasDropped,
                     std::chrono::milliseconds patience)
{
    wxUIActionSimulator hand;
    hand.MouseMove(from);
    runEventsFor(2 * stepPause);
    hand.MouseDown();
    runEventsFor(2 * stepPause);
    const wxPoint started = from + wxPoint(startingMove, 0);
    moveInSteps(hand, from, started, steps / 2);
    moveInSteps(hand, started, to, steps);
    runEventsFor(2 * stepPause);
    hand.MouseUp();

    const bool dropped = runEventsUntil(hasDropped, patience);
    // The drag ends after the drop: the next one must not meet it.
    runEventsFor(4 * stepPause);
    return dropped;
}

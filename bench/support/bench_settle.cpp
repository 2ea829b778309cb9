#include "bench_settle.h"

#include <wx/app.h>
#include <wx/evtloop.h>

#include <chrono>

std::optional<int> settle()
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // No loop runs between benchmarks; dispatching needs an active one.
    wxGUIEventLoop loop;
    const wxEventLoopActivator active(&loop);
    int dispatched = 0;
    // Due after every event handled, as in the program's loop, and again
    // while an idle handler asks for more.
    bool idlePassDue = true;
    while (std::chrono::steady_clock::now() < limit)
    {
        if (wxTheApp->HasPendingEvents())
        {
            wxTheApp->ProcessPendingEvents();
            idlePassDue = true;
        }
        else if (loop.Pending())
        {
            loop.Dispatch();
            ++dispatched;
            idlePassDue = true;
        }
        else if (idlePassDue)
            idlePassDue = wxTheApp->ProcessIdle();
        else
            return dispatched;
    }
    return std::nullopt;
}

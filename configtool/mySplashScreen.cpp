/*
 * Holds the start-up picture until EVENT_MAIN_FRAME_READY arrives, then shows the window the event
 * carries and destroys itself. The style lacks wxSPLASH_TIMEOUT, so the picture does not expire on
 * a timer.
 */
#include "mySplashScreen.h"

#include "event.h"

#include <spdlog/spdlog.h>

#include <thread>

wxBEGIN_EVENT_TABLE(mySplashScreen, wxSplashScreen)
    EVT_COMMAND(wxID_ANY, EVENT_MAIN_FRAME_READY, mySplashScreen::onMainFrameReady)
wxEND_EVENT_TABLE()

mySplashScreen::mySplashScreen(const wxBitmap& bitmap)
    : wxSplashScreen(bitmap, wxSPLASH_CENTRE_ON_SCREEN, 0, nullptr, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                     wxSIMPLE_BORDER | wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP)
{
    // The two seconds count from here: a main window ready after 1.5 s waits 0.5 s, one ready
    // after 3 s not at all.
    m_startTime = std::chrono::steady_clock::now();
}

void mySplashScreen::onMainFrameReady(wxCommandEvent& event)
{
    auto* window = static_cast<wxWindow*>(event.GetClientData());
    if (!window)
    {
        SPDLOG_ERROR("The event does not contain a valid window pointer");
        return;
    }
    // Blocking on purpose: nothing else is to happen before the main window
    // shows.
    std::this_thread::sleep_until(m_startTime + std::chrono::seconds(2));
    window->Show();
    Destroy();
}

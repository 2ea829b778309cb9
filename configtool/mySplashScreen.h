#pragma once

#include <wx/splash.h>

#include <chrono>

// The start-up picture. It stays at least two seconds, then shows the main
// window that announces itself ready and goes away.
class mySplashScreen : public wxSplashScreen
{
public:
    explicit mySplashScreen(const wxBitmap& bitmap);

    // The main window travels as the event's client data.
    void onMainFrameReady(wxCommandEvent& event);

private:
    std::chrono::steady_clock::time_point m_startTime;

    wxDECLARE_EVENT_TABLE();
};

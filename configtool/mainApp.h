#pragma once

#include <wx/app.h>
#include <wx/snglinst.h>

#include <memory>

class mainFrame;
class mySplashScreen;

// The application object. Start-up runs in a fixed order: single-instance
// check, log file, libsodium, resource store, splash window, main window.
class mainApp : public wxApp
{
public:
    bool OnInit() override;
    int OnExit() override;
    // An exception that escaped an event handler is logged, and the program
    // goes on: ending it would lose what the user has not saved yet.
    bool OnExceptionInMainLoop() override;

    // Sets up the log file "zenna_log.log" in the working directory as the
    // default logger; a second call only warns.
    void InitLog();

private:
    // Shows the single-instance box when another instance holds the lock.
    bool anotherInstanceRuns();

    mainFrame* m_frame = nullptr;
    // The only thing the application owns. It also goes when OnInit fails
    // after creating it, which the toolkit answers without OnExit.
    std::unique_ptr<wxSingleInstanceChecker> m_checker;
    mySplashScreen* m_splash = nullptr;
};

wxDECLARE_APP(mainApp);

#pragma once

#include "mainFrame.h"
#include "temp_dir.h"

#include <wx/string.h>

#include <memory>
#include <string>

class wxWindow;

// The title the program gives its main window.
extern const wxString mainWindowTitle;

// The main window as the program makes it; `readyTarget` is told when it can
// be shown (the splash window's part).
std::unique_ptr<mainFrame> makeMainWindow(wxWindow* readyTarget = nullptr);

// Tests through the real main window: made and shown as the program does it,
// with the resource store for its icons and no database held.
class MainWindowTest : public FileTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A click on the toolbar's tool `id`.
    void tool(int id);
    // The same for New or Open, its file dialog answered with `path`.
    void tool(int id, const std::string& path);

    std::unique_ptr<mainFrame> m_frame;
};

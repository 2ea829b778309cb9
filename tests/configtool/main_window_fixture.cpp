#include "main_window_fixture.h"

#include "dialog_script.h"
#include "kx_sqlite.h"
#include "wxResource.h"

#include <gtest/gtest.h>
#include <wx/toolbar.h>

const wxString mainWindowTitle = wxS("vantrel-Zenna 配置信息创建工具");

std::unique_ptr<mainFrame> makeMainWindow(wxWindow* readyTarget)
{
    return std::make_unique<mainFrame>(readyTarget, nullptr, wxID_ANY, mainWindowTitle, wxDefaultPosition,
                                       wxDefaultSize, wxDEFAULT_FRAME_STYLE | wxMAXIMIZE, wxFrameNameStr);
}

void MainWindowTest::SetUp()
{
    FileTest::SetUp();
    ASSERT_TRUE(wxResource::init(wxString::FromUTF8(TEST_RESOURCE_DB)));
    kx_sqlite::m_sqlite.reset();
    m_frame = makeMainWindow();
    // Shown, as the program shows it.
    m_frame->Show();
}

void MainWindowTest::TearDown()
{
    m_frame.reset();
    kx_sqlite::m_sqlite.reset();
    FileTest::TearDown();
}

void MainWindowTest::tool(int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(m_frame->GetToolBar());
    m_frame->GetToolBar()->ProcessWindowEvent(event);
}

void MainWindowTest::tool(int id, const std::string& path)
{
    DialogScript script;
    script.answerFile(wxString::FromUTF8(path));
    tool(id);
}

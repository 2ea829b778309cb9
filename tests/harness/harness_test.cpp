// The harness itself: if these fail, every window test's verdict is suspect.
#include "dialog_script.h"
#include "gtk_log_capture.h"
#include "scoped_variable.h"
#include "temp_dir.h"
#include "wx_log_capture.h"

#include <glib.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/textdlg.h>

#include <cstdlib>
#include <filesystem>

namespace
{
// No DialogScript is alive in this call or in its caller, so no answer is waiting for the box.
void showUnscriptedBox()
{
    wxMessageBox("stray", "caption");
}

void scriptAnswerNeverUsed()
{
    DialogScript dialogs;
    dialogs.answerMessage(wxID_OK);
}

std::vector<std::filesystem::path> entriesOf(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        entries.push_back(entry.path());
    return entries;
}
} // namespace

TEST(DialogScript, AnswersAndRecordsMessageBoxes)
{
    DialogScript dialogs;
    dialogs.answerMessage(wxID_YES).answerMessage(wxID_NO);

    // Answers are used in the order they were queued. They are given as dialog ids, while
    // wxMessageBox returns its own wxYES and wxNO.
    EXPECT_EQ(wxMessageBox(wxS("删除吗？"), wxS("确认"), wxYES_NO | wxICON_EXCLAMATION | wxCENTRE), wxYES);
    EXPECT_EQ(wxMessageBox("second", "caption", wxYES_NO), wxNO);

    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[0].kind, ShownDialog::Kind::message);
    EXPECT_EQ(dialogs.shown()[0].message, wxString::FromUTF8("删除吗？"));
    EXPECT_EQ(dialogs.shown()[0].caption, wxString::FromUTF8("确认"));
    EXPECT_EQ(dialogs.shown()[0].style, wxYES_NO | wxICON_EXCLAMATION | wxCENTRE);
}

TEST(DialogScript, AnswersFileAndTextDialogs)
{
    DialogScript dialogs;
    // The cancel takes a turn of its own, so the order here must match the order in which save,
    // open and entry are shown below.
    dialogs.answerFile("/tmp/some dir/file.db").cancelFile().answerText(wxS("新名称"));

    wxFileDialog save(nullptr, wxS("保存"), "", "", "db files (*.db)|*.db", wxFD_SAVE);
    ASSERT_EQ(save.ShowModal(), wxID_OK);
    EXPECT_EQ(wxFileName(save.GetDirectory(), save.GetFilename()).GetFullPath(), "/tmp/some dir/file.db");

    wxFileDialog open(nullptr, "open", "", "", "*.db", wxFD_OPEN);
    EXPECT_EQ(open.ShowModal(), wxID_CANCEL);

    wxTextEntryDialog entry(nullptr, "name?", "caption", "old");
    ASSERT_EQ(entry.ShowModal(), wxID_OK);
    EXPECT_EQ(entry.GetValue(), wxString::FromUTF8("新名称"));

    ASSERT_EQ(dialogs.shown().size(), 3u);
    EXPECT_EQ(dialogs.shown()[0].kind, ShownDialog::Kind::file);
    EXPECT_EQ(dialogs.shown()[0].message, wxString::FromUTF8("保存"));
    EXPECT_EQ(dialogs.shown()[0].wildcard, "db files (*.db)|*.db");
    // The record keeps the text from before the answer: "old", although the control already holds
    // the new name.
    EXPECT_EQ(dialogs.shown()[2].value, "old");
}

TEST(DialogScript, ADialogNobodyExpectedFailsTheTestInsteadOfHanging)
{
    // Each line passes on exactly one non-fatal failure that holds the given text; none, or a
    // second one, fails the test.
    EXPECT_NONFATAL_FAILURE(showUnscriptedBox(), "Unexpected modal dialog");
    EXPECT_NONFATAL_FAILURE(scriptAnswerNeverUsed(), "never used");
}

TEST(WideText, NonAsciiLiteralsReachWxStringIntact)
{
    // A narrow literal would come out empty in the C locale the toolkit keeps.
    EXPECT_EQ(wxString::FromUTF8("配置信息").length(), 4u);
    EXPECT_EQ(wxString(wxS("配置信息")).length(), 4u);
    EXPECT_EQ(wxString::FromUTF8("配置信息"), wxS("配置信息"));
}

TEST(WxLogCapture, RecordsToolkitLogLinesAndGivesTheTargetBack)
{
    wxLog* const before = wxLog::GetActiveTarget();
    {
        WxLogCapture log;
        // The text goes in as an argument, so its own percent sign is not read as a format.
        wxLogError("%s", wxString::FromUTF8("读取失败: 100%"));
        wxLogWarning("careful");
        EXPECT_EQ(log.lines(), (std::vector<WxLogLine>{{wxLOG_Error, "读取失败: 100%"}, {wxLOG_Warning, "careful"}}));
        EXPECT_EQ(log.errors(), std::vector<std::string>{"读取失败: 100%"});
        log.clear();
        EXPECT_TRUE(log.lines().empty());
    }
    // The inner block has ended the capture by now, so the very same target object must be active
    // again.
    EXPECT_EQ(wxLog::GetActiveTarget(), before);
}

TEST(GtkLogCapture, RecordsTheCriticalLinesOfGtkHoweverTheyAreLogged)
{
    GtkLogCapture gtk;
    g_log("Gtk", G_LOG_LEVEL_CRITICAL, "through the classic call");
    g_log_structured("Gtk", G_LOG_LEVEL_CRITICAL, "MESSAGE", "through structured logging");
    g_log("Gtk", G_LOG_LEVEL_WARNING, "a warning");
    g_log("Gdk", G_LOG_LEVEL_CRITICAL, "another domain");
    {
        GtkLogCapture inner;
        g_log("Gtk", G_LOG_LEVEL_CRITICAL, "while another capture runs");
        EXPECT_EQ(inner.criticals(), std::vector<std::string>{"while another capture runs"});
    }
    // GTK's own: an unlabelled radio button laid out below its minimum width.
    wxFrame frame(nullptr, wxID_ANY, "frame");
    auto* panel = new wxPanel(&frame);
    new wxRadioButton(panel, wxID_ANY, wxString(), wxDefaultPosition, wxSize(20, 20));
    frame.Show();
    layOutAndDraw();

    EXPECT_EQ(gtk.criticals(),
              (std::vector<std::string>{"through the classic call", "through structured logging",
                                        "gtk_box_gadget_distribute: assertion 'size >= 0' failed in GtkRadioButton"}));
}

TEST(TestTempRoot, ADeathTestChildMakesItsDirectoriesInTheTestsFolder)
{
    const char* folder = std::getenv("ZENNA_TEST_FOLDER");
    ASSERT_NE(folder, nullptr);
    ASSERT_TRUE(entriesOf(folder).empty());
    // The child ends without unwinding: its directory outlives it.
    EXPECT_EXIT(
        {
            TempDir child;
            std::_Exit(std::filesystem::is_directory(child.path()) ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(entriesOf(folder).size(), 1u);
}

TEST(TestTempRoot, RemovesTheTestsFolderWithAllItHoldsWhenTheTestEnds)
{
    TestTempRoot root;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path folder;
    {
        // As for a test of its own, outside the folder of this one.
        ScopedVariable outside("ZENNA_TEST_FOLDER", nullptr);
        root.OnTestStart(test);
        ASSERT_NE(std::getenv("ZENNA_TEST_FOLDER"), nullptr);
        folder = std::getenv("ZENNA_TEST_FOLDER");
        // What a child left, and a directory of the test's own.
        std::filesystem::create_directories(folder / "zenna-test-child" / "home");
        const TempDir own;
        EXPECT_EQ(own.path().parent_path(), folder);
        root.OnTestEnd(test);
        EXPECT_EQ(std::getenv("ZENNA_TEST_FOLDER"), nullptr);
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

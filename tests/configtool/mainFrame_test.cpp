/*
 * Drives the main window through its New, Open and About tools and its tabs, and checks what the
 * user and the pages get to see. DialogScript answers the choosers and boxes a tool raises, so it
 * must be set up before the tool runs. The outcome is read from the window title, the database
 * held by kx_sqlite, the captured log and pageCalls(), which records reload, clear and fill calls
 * on the pages. These records keep growing, so SetUp empties them and a test that needs a first
 * step to prepare its state clears them again before the step it checks.
 */
#include "dialog_script.h"
#include "dlg_about.h"
#include "event.h"
#include "gtk_log_capture.h"
#include "icon_spy.h"
#include "kx_prefixCreator.h"
#include "kx_sqlite.h"
#include "kx_templateCreator.h"
#include "kx_workflowCreator.h"
#include "log_capture.h"
#include "main_window_fixture.h"
#include "other_top_window.h"
#include "page_spy.h"
#include "same_picture.h"
#include "temp_dir.h"
#include "wxResource.h"

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>
#include <wx/app.h>
#include <wx/dataview.h>
#include <wx/filedlg.h>
#include <wx/notebook.h>
#include <wx/toolbar.h>

#include <memory>

using spdlog::level::info;

namespace
{
class MainFrame : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the lines below would go on to use a main window that may not exist.
        if (HasFatalFailure())
            return;
        // The main window as a dialog's parent can be told from none.
        m_topWindow = std::make_unique<OtherTopWindow>();
        m_notebook = dynamic_cast<wxNotebook*>(m_frame->FindWindow(1));
        ASSERT_NE(m_notebook, nullptr);
        // Building the window may leave calls and log lines behind; dropping them lets a test
        // compare with complete lists of what its own actions caused.
        pageCalls().clear();
        m_log.clear();
    }

    void TearDown() override
    {
        // The base fixture is taken down while the other top window still exists, the reverse of
        // the order in SetUp.
        MainWindowTest::TearDown();
        m_topWindow.reset();
    }

    // The pages in the order the shell reloads them.
    std::vector<const wxWindow*> pagesInReloadOrder() const
    {
        // The template page comes first although it has no tab; the four tabs follow from left to
        // right.
        return {templatePage(), m_notebook->GetPage(0), m_notebook->GetPage(1), m_notebook->GetPage(2),
                m_notebook->GetPage(3)};
    }

    // Chooses `path` with the tool and confirms the failure box, which it
    // gives back.
    ShownDialog chooseFailing(int toolId, const std::string& path)
    {
        // The answers are used in the order they are queued: the file chooser first, then the box.
        // If the count is not two, an empty ShownDialog is given back, so the caller's checks fail
        // instead of the index running out of range.
        DialogScript script;
        script.answerFile(wxString::FromUTF8(path)).answerMessage(wxID_OK);
        tool(toolId);
        EXPECT_EQ(script.shown().size(), 2u);
        return script.shown().size() == 2 ? script.shown()[1] : ShownDialog();
    }

    void expectFailureBox(const ShownDialog& box, const wxString& message, const wxString& caption) const
    {
        EXPECT_EQ(box.kind, ShownDialog::Kind::message);
        EXPECT_EQ(box.message, message);
        EXPECT_EQ(box.caption, caption);
        // The shell's own failure boxes carry the information icon; the read failures reported by
        // the pages carry the error icon, which tells the two sources apart.
        EXPECT_EQ(box.style, wxOK | wxICON_INFORMATION);
        EXPECT_EQ(box.parent, m_frame.get());
    }

    // Open on a file that is not there, which gives the failure box.
    void openMissingFile()
    {
        expectFailureBox(chooseFailing(wxID_OPEN, file("missing.db")), wxS("打开数据文件失败，请检查目标文件内容是否正确"),
                         wxS("打开数据文件失败"));
    }

    // No database is held; the pages were not asked to reload and cannot be used.
    void expectNoDatabaseAndHiddenPages() const
    {
        EXPECT_EQ(kx_sqlite::getDatabase(), nullptr);
        EXPECT_TRUE(pageCalls().empty());
        EXPECT_FALSE(m_notebook->IsShown());
    }

    static void expectChooser(const ShownDialog& chooser, const wxString& message, long style, const wxWindow* parent)
    {
        EXPECT_EQ(chooser.kind, ShownDialog::Kind::file);
        EXPECT_EQ(chooser.parent, parent);
        EXPECT_EQ(chooser.message, message);
        EXPECT_EQ(chooser.wildcard, "db files (*.db)|*.db");
        // Only the bits in `style` are compared, so the toolkit may add others to the chooser
        // without failing the test.
        EXPECT_EQ(chooser.style & style, style);
    }

    // The database at `path` is held, every page was reloaded from it in the
    // shell's order and the notebook is there to use.
    void expectThePagesShow(const std::string& path) const
    {
        EXPECT_NE(kx_sqlite::getDatabase(), nullptr);
        EXPECT_EQ(kx_sqlite::m_sqliteFullFileName, path);
        std::vector<PageCall> reloads;
        for (const wxWindow* page : pagesInReloadOrder())
            reloads.push_back({page, "reload"});
        // The whole list is compared, so a page reloaded twice, a page in the wrong place or a
        // stray clear or fill call fails as surely as a missing reload.
        EXPECT_EQ(pageCalls(), reloads);
        EXPECT_TRUE(m_notebook->IsShown());
    }

    // The template page is a child window of the notebook but none of its tabs, so GetPage cannot
    // reach it and the children are searched. Null if there is none.
    const kx_templateCreator* templatePage() const
    {
        for (const wxWindow* child : m_notebook->GetChildren())
            if (auto* page = dynamic_cast<const kx_templateCreator*>(child))
                return page;
        return nullptr;
    }

    // The row counts of the template page's kind lists, left to right.
    std::vector<int> templateListSizes() const
    {
        std::vector<int> sizes;
        // 4 is kx_tplCreator::m_id_dvl, the list's window ID in each kind-list panel. Children
        // without such a list are passed over.
        for (const wxWindow* panel : templatePage()->GetChildren())
            if (auto* list = dynamic_cast<const wxDataViewListCtrl*>(panel->FindWindow(4)))
                sizes.push_back(list->GetItemCount());
        return sizes;
    }

    // A configuration database made beforehand, none held afterwards.
    std::string existingDatabase(const std::string& name)
    {
        const std::string path = file(name);
        EXPECT_TRUE(kx_sqlite::createNewSqlite(path));
        // Creating the database leaves it held; it is let go so that a later Open starts with none
        // and a handle found afterwards must come from that Open.
        kx_sqlite::m_sqlite.reset();
        return path;
    }

    std::unique_ptr<OtherTopWindow> m_topWindow;
    wxNotebook* m_notebook = nullptr;
    LogCapture m_log{spdlog::default_logger()};
};
} // namespace

TEST_F(MainFrame, StartsWithTheThreeToolsAndTheHiddenNotebookOfFourTabs)
{
    EXPECT_EQ(m_frame->GetTitle(), mainWindowTitle);

    wxToolBar* toolBar = m_frame->GetToolBar();
    ASSERT_NE(toolBar, nullptr);
    const long toolBarStyle = wxTB_HORIZONTAL | wxTB_TEXT;
    // Masked in the same way as a chooser's style: both flags must be set, and further ones are
    // allowed.
    EXPECT_EQ(toolBar->GetWindowStyleFlag() & toolBarStyle, toolBarStyle);
    const struct
    {
        int id;
        wxString label;
        std::string iconKey;
    } tools[] = {
        {wxID_NEW, wxS("新建"), "YTEU001"}, {wxID_OPEN, wxS("打开"), "YTEU002"}, {wxID_ABOUT, wxS("关于"), "YTEU008"}};
    ASSERT_EQ(toolBar->GetToolsCount(), std::size(tools));
    for (size_t i = 0; i < std::size(tools); ++i)
    {
        const wxToolBarToolBase* tool = toolBar->GetToolByPos(static_cast<int>(i));
        EXPECT_EQ(tool->GetId(), tools[i].id);
        EXPECT_EQ(tool->GetLabel(), tools[i].label);
        EXPECT_EQ(tool->GetKind(), wxITEM_NORMAL);
        EXPECT_TRUE(tool->GetShortHelp().empty());
        EXPECT_EQ(tool->GetNormalBitmap().GetHeight(), 32);
        EXPECT_TRUE(samePicture(tool->GetNormalBitmap(), wxResource::loadSvgBaseHeight(tools[i].iconKey, 32)))
            << tools[i].iconKey;
    }

    const wxString tabs[] = {wxS("物料编码前缀"), wxS("文档编码前缀"), wxS("供应商编码前缀"), wxS("流程模板")};
    ASSERT_EQ(m_notebook->GetPageCount(), std::size(tabs));
    for (size_t i = 0; i < std::size(tabs); ++i)
        EXPECT_EQ(m_notebook->GetPageText(i), tabs[i]);
    // The tab's position decides its catalogue, so the three prefix pages must stand in this
    // order; the class alone is the same for all of them.
    const tp_partType partTypes[] = {MATERIAL, DOCUMENT, SUPPLIER};
    for (size_t i = 0; i < std::size(partTypes); ++i)
    {
        EXPECT_NE(dynamic_cast<kx_prefixCreator*>(m_notebook->GetPage(i)), nullptr) << i;
        EXPECT_EQ(partTypeOf(m_notebook->GetPage(i)), partTypes[i]) << i;
    }
    EXPECT_NE(dynamic_cast<kx_workflowCreator*>(m_notebook->GetPage(3)), nullptr);
    ASSERT_NE(templatePage(), nullptr);
    EXPECT_FALSE(templatePage()->IsShown());

    EXPECT_FALSE(m_notebook->IsShown());

    // Filling the notebook is no page change: nothing is refreshed yet.
    const auto another = makeMainWindow();
    EXPECT_TRUE(pageCalls().empty());
}

TEST_F(MainFrame, CarriesTheApplicationIconInFiveSizes)
{
    const wxIconBundle icons = m_frame->GetIcons();
    ASSERT_EQ(icons.GetIconCount(), 5u);
    for (int size : {16, 24, 32, 48, 64})
    {
        // FALLBACK_NONE asks for exactly this size. With a fallback the bundle could answer with
        // an icon of another size and hide a missing one.
        const wxIcon icon = icons.GetIcon(size, wxIconBundle::FALLBACK_NONE);
        ASSERT_TRUE(icon.IsOk()) << size;
        EXPECT_EQ(icon.GetWidth(), size);
    }
}

TEST_F(MainFrame, LeavesOutAnIconSizeThatFailsToRender)
{
    // The bundle would assert on an invalid icon, which fails the test.
    const FailedIconRendering failing(24);
    // The fixture's window was built before the rendering was made to fail and has all its icons,
    // so a second one is needed. Of the sizes 16, 24, 32, 48 and 64 only 24 fails, which leaves
    // four.
    const auto frame = makeMainWindow();
    const wxIconBundle icons = frame->GetIcons();
    EXPECT_EQ(icons.GetIconCount(), 4u);
    EXPECT_FALSE(icons.GetIcon(24, wxIconBundle::FALLBACK_NONE).IsOk());
    EXPECT_TRUE(icons.GetIcon(32, wxIconBundle::FALLBACK_NONE).IsOk());
}

// Uses no fixture, because the window has to be built with a target that is already listening, and
// the moment of delivery is what is checked.
TEST(MainFrameReady, IsQueuedToTheReadyTargetWithTheWindowAsClientData)
{
    wxFrame target(nullptr, wxID_ANY, "target");
    std::vector<std::pair<int, void*>> received;
    // The event type is a number known only at run time; the tag gives Bind the event class that
    // belongs to it, so the handler can take a wxCommandEvent.
    target.Bind(wxEventTypeTag<wxCommandEvent>(EVENT_MAIN_FRAME_READY),
                [&](wxCommandEvent& event) { received.emplace_back(event.GetId(), event.GetClientData()); });

    const auto frame = makeMainWindow(&target);
    EXPECT_TRUE(received.empty()) << "the event must be queued, not sent";
    // Nothing runs the event loop in a test, so the queued event is delivered by hand. Until then
    // the list must stay empty.
    wxTheApp->ProcessPendingEvents();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].first, wxID_ANY);
    EXPECT_EQ(received[0].second, frame.get());
    EXPECT_FALSE(frame->IsShown()) << "the splash window shows it";
}

TEST_F(MainFrame, NewCreatesTheDatabaseThenReloadsEveryPageAndShowsTheNotebook)
{
    const std::string path = file("new.db");
    DialogScript script;
    script.answerFile(wxString::FromUTF8(path));
    tool(wxID_NEW);

    // No parent of its own: the toolkit gives it the active window.
    expectChooser(script.only(), wxS("新建编码前缀数据库"), wxFD_SAVE | wxFD_OVERWRITE_PROMPT, m_topWindow->get());

    EXPECT_EQ(m_frame->GetTitle(), wxS("编码分类创建器--") + wxString::FromUTF8(path));
    EXPECT_TRUE(m_log.has(info, "File name is:" + path));
    expectThePagesShow(path);
    // The hidden page was really reloaded: it shows the new database's default kind lists.
    EXPECT_EQ(templateListSizes(), (std::vector<int>{5, 23, 5}));
}

TEST_F(MainFrame, TheFirstNewShowsThePagesWithoutAToolkitCritical)
{
    // The capture starts before New, since the pages are first shown and sized in there; the
    // drawing afterwards is forced so that messages from it are caught too.
    GtkLogCapture gtk;
    tool(wxID_NEW, file("new.db"));
    layOutAndDraw();
    EXPECT_EQ(gtk.criticals(), std::vector<std::string>());
}

TEST_F(MainFrame, OpenOpensTheDatabaseThenReloadsEveryPageAndShowsTheNotebook)
{
    const std::string path = existingDatabase("existing.db");
    // Making the database above may have written log lines; the check below is about those of Open
    // alone.
    m_log.clear();
    DialogScript script;
    script.answerFile(wxString::FromUTF8(path));
    tool(wxID_OPEN);

    expectChooser(script.only(), wxS("打开编码前缀数据库"), wxFD_OPEN | wxFD_FILE_MUST_EXIST, m_frame.get());

    // Unlike New, Open leaves the title as it was and puts no path in it.
    EXPECT_EQ(m_frame->GetTitle(), mainWindowTitle);
    EXPECT_TRUE(m_log.lines().empty()) << "Open does not log the file name";
    expectThePagesShow(path);
}

TEST_F(MainFrame, OpenTakesAFileThatIsNoConfigurationDatabaseAsTheOpeningDoes)
{
    // Opening looks at nothing of the content: the pages find what they find.
    const std::string path = file("notes.db");
    writeFile(path, "no database, only text\n");
    DialogScript script;
    script.answerFile(wxString::FromUTF8(path));
    // The pages report what they cannot read, in the order they are
    // reloaded: the hidden template page once per kind list, each prefix
    // page once, the workflow page last.
    const std::pair<wxString, wxString> readFailures[] = {
        {wxS("读取物料模板信息失败"), wxS("读取失败")}, {wxS("读取文档模板信息失败"), wxS("读取失败")},
        {wxS("读取供应商模板信息失败"), wxS("读取失败")}, {wxS("读取编码信息失败"), wxS("读取失败")},
        {wxS("读取编码信息失败"), wxS("读取失败")},     {wxS("读取编码信息失败"), wxS("读取失败")},
        {wxS("读取流程模板信息失败"), wxS("操作失败")},
    };
    // One answer for each expected box: three kind lists, three prefix pages and the workflow page
    // make seven.
    for (size_t box = 0; box < std::size(readFailures); ++box)
        script.answerMessage(wxID_OK);
    tool(wxID_OPEN);

    // No failure box of the opening itself.
    ASSERT_EQ(script.shown().size(), 1 + std::size(readFailures));
    // shown()[0] is the file chooser, so box i stands at 1 + i and the last of the seven at index
    // 7.
    for (size_t i = 0; i < std::size(readFailures); ++i)
    {
        const ShownDialog& box = script.shown()[1 + i];
        EXPECT_EQ(box.message, readFailures[i].first) << i;
        EXPECT_EQ(box.caption, readFailures[i].second) << i;
        EXPECT_EQ(box.style, wxOK | wxICON_ERROR | wxCENTRE) << i;
    }
    // SQLite opens a file without reading its header and reports a foreign format at the first
    // statement. The handle is therefore held, the notebook is shown, and only the lists stay
    // empty.
    expectThePagesShow(path);
    EXPECT_EQ(templateListSizes(), (std::vector<int>{0, 0, 0}));
}

TEST_F(MainFrame, CancellingNewOrOpenWritesOneLineAndChangesNothing)
{
    for (int id : {wxID_NEW, wxID_OPEN})
    {
        // The first round leaves its line in the log, so it is cleared to let the second be
        // compared with exactly one line as well.
        m_log.clear();
        DialogScript script;
        script.cancelFile();
        tool(id);

        EXPECT_EQ(m_log.lines(), (std::vector<LogLine>{{info, "The operation has been canceled"}})) << id;
        EXPECT_EQ(m_frame->GetTitle(), mainWindowTitle) << id;
        EXPECT_TRUE(pageCalls().empty()) << id;
        EXPECT_FALSE(m_notebook->IsShown()) << id;
        EXPECT_EQ(kx_sqlite::getDatabase(), nullptr) << id;
    }
}

TEST_F(MainFrame, ANewThatCannotOpenItsFileKeepsThePagesOnTheDatabaseHeldBefore)
{
    tool(wxID_NEW, file("first.db"));
    // Kept to compare the pointer later: the same handle shows that the failed New neither
    // replaced nor dropped the database.
    sqlite3* const first = kx_sqlite::getDatabase();
    pageCalls().clear();

    // The directory does not exist and SQLite creates only files, so opening fails before any new
    // database is held.
    const std::string path = file("missing-dir/second.db");
    expectFailureBox(chooseFailing(wxID_NEW, path), wxS("创建数据文件失败，请检查是否有权限在目标文件夹中进行写操作"),
                     wxS("创建数据文件失败"));

    // The title already names the chosen path even though creation failed, while the pages still
    // belong to first.db.
    EXPECT_EQ(m_frame->GetTitle(), wxS("编码分类创建器--") + wxString::FromUTF8(path));
    EXPECT_EQ(kx_sqlite::getDatabase(), first);
    EXPECT_TRUE(pageCalls().empty());
    EXPECT_TRUE(m_notebook->IsShown());
}

TEST_F(MainFrame, ANewThatFailsAfterOpeningItsFileShowsThatFile)
{
    // An existing configuration database opens, but its tables cannot be
    // made again: creation fails with that file held.
    const std::string path = existingDatabase("existing.db");
    EXPECT_EQ(chooseFailing(wxID_NEW, path).caption, wxS("创建数据文件失败"));
    EXPECT_EQ(m_frame->GetTitle(), wxS("编码分类创建器--") + wxString::FromUTF8(path));
    // Despite the failure box every page is reloaded, because the held database is now the chosen
    // file and the pages must match it.
    expectThePagesShow(path);
}

TEST_F(MainFrame, AFailedOpenHoldsNoDatabaseAndHidesThePages)
{
    // A working New comes first, so that there is a held database and a visible notebook for the
    // failed Open to take away; a New that cannot open its file keeps both.
    tool(wxID_NEW, file("first.db"));
    const wxString title = m_frame->GetTitle();
    pageCalls().clear();

    openMissingFile();

    EXPECT_EQ(m_frame->GetTitle(), title);
    expectNoDatabaseAndHiddenPages();
}

TEST_F(MainFrame, AFailedOpenBeforeAnyDatabaseShowsTheBoxAndKeepsThePagesHidden)
{
    openMissingFile();

    EXPECT_EQ(m_frame->GetTitle(), mainWindowTitle);
    expectNoDatabaseAndHiddenPages();
}

TEST_F(MainFrame, AnotherTabRefreshesTheKindNamesOfThePrefixPageItShows)
{
    tool(wxID_NEW, file("first.db"));
    // Starts at 1 and returns to 0, the tab a new notebook begins on, because selecting the tab
    // already shown is no page change and would refresh nothing.
    for (size_t tab : {1, 2, 3, 0})
    {
        pageCalls().clear();
        m_notebook->SetSelection(tab);
        const wxWindow* page = m_notebook->GetPage(tab);
        // Tabs 0 to 2 are the prefix pages: the names are cleared before they are filled, and only
        // on the page now shown. Tab 3 has no kind names to refresh.
        if (tab < 3)
            EXPECT_EQ(pageCalls(), (std::vector<PageCall>{{page, "clear"}, {page, "fill"}})) << tab;
        else
            EXPECT_TRUE(pageCalls().empty()) << "the workflow tab";
    }
}

TEST_F(MainFrame, AboutShowsTheAboutDialogModally)
{
    DialogScript script;
    // The checks run inside the answer, while the dialog is open; the value returned ends its
    // modal loop.
    script.answerWith([&](wxDialog* dialog) {
        EXPECT_NE(dynamic_cast<dlg_about*>(dialog), nullptr);
        EXPECT_EQ(dialog->GetTitle(), "vantrel-Zenna");
        EXPECT_EQ(dialog->GetParent(), m_frame.get());
        const long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER;
        EXPECT_EQ(dialog->GetWindowStyleFlag() & style, style);
        return wxID_OK;
    });
    tool(wxID_ABOUT);
    // Without this the test would pass if no dialog came up at all, since the checks above would
    // never run.
    EXPECT_EQ(script.shown().size(), 1u);
}

/*
 * Starts and ends the application object inside a test program that already runs one of its own,
 * and checks the log file, spdlog's registry and the windows that result. Tests get their mainApp
 * from makeApp and call InitLog or OnInit on it directly, so no event loop runs. The loggers
 * belong to the whole process, so the fixture notes the default logger before a test and puts it
 * back afterwards. Dialogs are modal, so a script has to hold their answers before OnInit is
 * called.
 */
#include "dialog_script.h"
#include "log_capture.h"
#include "mainApp.h"
#include "mainFrame.h"
#include "prefix_creator_log.h"
#include "temp_dir.h"
#include "template_creator_log.h"
#include "utility_log.h"
#include "workflow_creator_log.h"
#include "wxResource.h"

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>
#include <wx/app.h>
#include <wx/splash.h>
#include <wx/toolbar.h>
#include <wx/toplevel.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <regex>

namespace
{
// A second application object inside the test program; the toolkit goes on
// knowing the test program's own as the running one.
struct KeepRunningApp
{
    void operator()(mainApp* app) const
    {
        // Read before the delete and set again after it, because destroying an application object
        // can clear the toolkit's global pointer, and wxTheApp would then be null for later tests.
        wxAppConsole* const running = wxApp::GetInstance();
        delete app;
        wxApp::SetInstance(running);
    }
};
using AppPtr = std::unique_ptr<mainApp, KeepRunningApp>;

AppPtr makeApp()
{
    // The toolkit's base constructor registers the new object as the running application, so the
    // pointer is saved first and restored once the object exists.
    wxAppConsole* const running = wxApp::GetInstance();
    AppPtr app(new mainApp);
    wxApp::SetInstance(running);
    return app;
}

// One record of the log file, as the file holds it.
std::string recordPattern(char level, const std::string& file, const std::string& text)
{
    // Both file and text go in as regular expression source, not as literals. With 'I',
    // "mainApp_test.cpp" and "first record" the pattern matches "[12:30:05 +01:00] [---I---]
    // [mainApp_test.cpp:146] first record" followed by CR LF.
    return R"(\[\d\d:\d\d:\d\d [+-]\d\d:\d\d\] \[---)" + std::string(1, level) + R"(---\] \[)" + file +
           R"(:\d+\] )" + text + "\r\n";
}

// Another process that holds the single-instance lock (a lock the test
// process took itself would not count against it).
class FirstInstance
{
public:
    FirstInstance()
    {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0)
        {
            wxSingleInstanceChecker checker;
            const char held = checker.CreateDefault() && !checker.IsAnotherRunning() ? 1 : 0;
            (void)!write(ready[1], &held, 1);
            // The child sleeps with the checker still in scope, so the lock stays held until the
            // destructor kills it. _exit would skip the exit handlers copied from the test
            // program.
            pause();
            _exit(0);
        }
        char held = 0;
        // The read blocks until the child has reported, so the outcome is known when the
        // constructor returns. The pid is tested first: without a child nobody would write, and
        // this process's own open write end would keep the read waiting.
        m_holds = m_pid > 0 && read(ready[0], &held, 1) == 1 && held == 1;
        close(ready[0]);
        close(ready[1]);
    }
    ~FirstInstance()
    {
        // The pid stays -1 when the pipe or the fork failed, and kill with -1 would signal every
        // process it is permitted to reach.
        if (m_pid > 0)
        {
            kill(m_pid, SIGKILL);
            // Reaps the child and makes sure it is gone before the next test starts.
            waitpid(m_pid, nullptr, 0);
        }
    }
    FirstInstance(const FirstInstance&) = delete;
    FirstInstance& operator=(const FirstInstance&) = delete;

    bool holdsTheLock() const { return m_holds; }

private:
    pid_t m_pid = -1;
    bool m_holds = false;
};

class Application : public FileTest
{
protected:
    void SetUp() override
    {
        FileTest::SetUp();
        m_previousLogger = spdlog::default_logger();
    }

    void TearDown() override
    {
        // Registered names outlive a test, and registering the same name twice throws. Dropping a
        // name that is not registered does nothing, so tests that never log need no check.
        spdlog::drop("zenna");
        spdlog::drop("earlier");
        spdlog::set_default_logger(m_previousLogger);
        FileTest::TearDown();
    }

    std::string logFile() const { return readFile(file("zenna_log.log")); }

    std::shared_ptr<spdlog::logger> m_previousLogger;
};
} // namespace

TEST_F(Application, InitLogAppendsFlushedRecordsEndingInCrLfToTheFileInTheWorkingDirectory)
{
    writeFile(file("zenna_log.log"), "an earlier run\r\n");
    // Info is also where a new logger starts: a logger registered before, at
    // another level, shows that the level is set on every registered logger.
    const auto earlier = std::make_shared<spdlog::logger>("earlier");
    earlier->set_level(spdlog::level::warn);
    spdlog::register_logger(earlier);
    const AppPtr app = makeApp();
    app->InitLog();
    SPDLOG_INFO("first record");

    const auto logger = spdlog::default_logger();
    EXPECT_EQ(logger->name(), "zenna");
    EXPECT_EQ(spdlog::get("zenna"), logger);
    EXPECT_EQ(logger->level(), spdlog::level::info);
    EXPECT_EQ(earlier->level(), spdlog::level::info);
    // Read without flushing: every record is on disk at once.
    EXPECT_TRUE(std::regex_match(logFile(), std::regex("an earlier run\r\n" +
                                                       recordPattern('I', "mainApp_test.cpp", "first record"))))
        << logFile();

    // A second call keeps the same logger and adds one warning. The pattern must match the whole
    // file, so a repeated or extra record would fail.
    app->InitLog();
    EXPECT_EQ(spdlog::default_logger(), logger);
    EXPECT_TRUE(std::regex_match(
        logFile(), std::regex("an earlier run\r\n" + recordPattern('I', "mainApp_test.cpp", "first record") +
                              recordPattern('W', "mainApp.cpp", "InitLog already initialized, skip."))))
        << logFile();
}

TEST_F(Application, InitLogThatCannotOpenTheFileReportsOnStandardOutputAndGoesOn)
{
    // A directory of that name makes opening the log file fail whatever permissions the user has.
    std::filesystem::create_directory(file("zenna_log.log"));
    const AppPtr app = makeApp();
    testing::internal::CaptureStdout();
    app->InitLog();
    std::fflush(stdout);
    const std::string output = testing::internal::GetCapturedStdout();

    // Searching backwards from position 0 can match only at the start, so the result is 0 for this
    // prefix and npos otherwise.
    EXPECT_EQ(output.rfind("InitLog failed: ", 0), 0u) << output;
    EXPECT_EQ(output.back(), '\n');
    EXPECT_EQ(spdlog::get("zenna"), nullptr);
    EXPECT_EQ(spdlog::default_logger(), m_previousLogger);
}

TEST_F(Application, TheLibrariesKeepLoggersOfTheirOwn)
{
    const AppPtr app = makeApp();
    app->InitLog();
    const std::shared_ptr<spdlog::logger> loggers[] = {spdlog::default_logger(), utilityLogger(), prefixCreatorLogger(),
                                                       templateCreatorLogger(), workflowCreatorLogger()};
    // Starting j after i compares each pair once: five loggers give ten pairs.
    for (size_t i = 0; i < std::size(loggers); ++i)
        for (size_t j = i + 1; j < std::size(loggers); ++j)
            EXPECT_NE(loggers[i], loggers[j]) << i << " and " << j;
}

TEST_F(Application, ASecondInstanceShowsTheBoxAndEndsBeforeLogging)
{
    const FirstInstance first;
    ASSERT_TRUE(first.holdsTheLock());

    DialogScript script;
    script.answerMessage(wxID_OK);
    const AppPtr app = makeApp();
    // False from OnInit makes the toolkit end the program without entering the main loop.
    EXPECT_FALSE(app->OnInit());

    const ShownDialog& box = script.only();
    EXPECT_EQ(box.kind, ShownDialog::Kind::message);
    EXPECT_EQ(box.message, wxS("另一个实例正在运行"));
    EXPECT_EQ(box.caption, wxS("多实例检查"));
    EXPECT_EQ(box.style, wxOK | wxICON_ERROR | wxCENTRE);
    EXPECT_EQ(box.parent, nullptr);
    EXPECT_FALSE(std::filesystem::exists(file("zenna_log.log")));
    EXPECT_EQ(spdlog::get("zenna"), nullptr);
}

TEST_F(Application, StartsWithoutTheResourceStoreShowingTheMainWindowAtOnce)
{
    // The test program has no resource store beside it.
    wxResource::close();
    // Has to listen before OnInit, which is where the store fails to open.
    LogCapture utilityLog{utilityLogger()};
    const AppPtr app = makeApp();
    ASSERT_TRUE(app->OnInit());

    // The pages' own dialogs wait hidden among the top-level windows.
    std::vector<wxTopLevelWindow*> windows;
    for (wxWindow* window : wxTopLevelWindows)
        if (window->IsShown())
            windows.push_back(dynamic_cast<wxTopLevelWindow*>(window));
    ASSERT_EQ(windows.size(), 1u) << "no splash window";
    auto* frame = dynamic_cast<mainFrame*>(windows[0]);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->GetTitle(), wxS("vantrel-Zenna 配置信息创建工具"));
    const long frameStyle = wxDEFAULT_FRAME_STYLE | wxMAXIMIZE;
    EXPECT_EQ(frame->GetWindowStyleFlag() & frameStyle, frameStyle);
    EXPECT_EQ(frame->GetToolBar()->GetToolsCount(), 3u);
    EXPECT_EQ(frame->GetIcons().GetIconCount(), 5u);

    const std::string toolkit = wxString(wxVERSION_STRING).utf8_string();
    const std::string cwd = std::filesystem::current_path().string();
    const std::regex startRecords(recordPattern('I', "mainApp.cpp", "vantrel_Zenna BEGIN") +
                                  recordPattern('I', "mainApp.cpp", "wxWidgets version:" + toolkit) +
                                  recordPattern('I', "mainApp.cpp", "cwd = " + cwd));
    EXPECT_TRUE(std::regex_match(logFile(), startRecords)) << logFile();
    ASSERT_FALSE(utilityLog.lines().empty());
    EXPECT_EQ(utilityLog.lines()[0].level, spdlog::level::critical);
    EXPECT_EQ(utilityLog.lines()[0].text.rfind("Failed to open data base file:", 0), 0u);

    // Destroy only schedules a top-level window for deletion; the idle processing deletes it, so
    // the frame is gone before OnExit runs.
    frame->Destroy();
    wxTheApp->ProcessIdle();
    EXPECT_EQ(app->OnExit(), 0);
}

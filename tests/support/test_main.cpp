// Starts the GUI toolkit once for a whole test binary, so that window tests
// can run under a virtual display, and turns the toolkit's complaints
// (assertions, error logs, stray modal dialogs) into test failures.
#include "dialog_script.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/log.h>

#include <cstring>

namespace
{
class TestApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

void failOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str(), line) << "wx assertion in " << func.utf8_str() << ": " << cond.utf8_str()
                                           << " " << msg.utf8_str();
}

bool onlyListing(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0)
            return true;
    return false;
}
} // namespace

int main(int argc, char** argv)
{
    // Test discovery runs at build time without a display.
    if (onlyListing(argc, argv))
    {
        testing::InitGoogleTest(&argc, argv);
        return RUN_ALL_TESTS();
    }

    testing::InitGoogleTest(&argc, argv);
    testing::GTEST_FLAG(death_test_style) = "threadsafe";
    testing::UnitTest::GetInstance()->listeners().Append(new TestTempRoot);

    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv))
    {
        fprintf(stderr, "The GUI toolkit cannot start (is there a display?)\n");
        return 2;
    }
    wxTheApp->CallOnInit();
    wxSetAssertHandler(failOnAssert);
    delete wxLog::SetActiveTarget(new wxLogStderr);

    int result = 0;
    {
        UnexpectedDialogGuard guard;
        guard.Register();
        result = RUN_ALL_TESTS();
    }

    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}

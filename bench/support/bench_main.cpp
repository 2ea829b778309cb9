// Starts the GUI toolkit once, so benchmarks can build real windows, and
// answers any modal dialog with Cancel so an unexpected box cannot stall a
// run (it is reported on stderr and counted: the benchmark that met it ends
// with an error).
#include "bench_run.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/log.h>
#include <wx/modalhook.h>

#include <cstdio>

namespace
{
class BenchApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

int cancelled = 0;

class CancelEveryDialog : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dialog) override
    {
        std::fprintf(stderr, "Unexpected modal dialog: %s\n", dialog->GetTitle().utf8_str().data());
        ++cancelled;
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};
} // namespace

int cancelledDialogs()
{
    return cancelled;
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv))
    {
        std::fprintf(stderr, "The GUI toolkit cannot start (is there a display?)\n");
        return 2;
    }
    wxTheApp->CallOnInit();
    delete wxLog::SetActiveTarget(new wxLogStderr);
    {
        CancelEveryDialog guard;
        guard.Register();
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}

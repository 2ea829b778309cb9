// The workflow page on a shown frame: showing and clearing one stored
// template of many steps, refusing one too large to show, tearing down a
// form of many rows, and refilling the list from many templates.
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/workflow_creator_bench
#include "answered_boxes.h"
#include "kx_destroyWindows.h"
#include "kx_sqlPool.h"
#include "kx_sqlite.h"
#include "kx_statement.h"
#include "kx_workflowCreator.h"
#include "kx_workflow_node.h"
#include "kx_workflow_step.h"
#include "tp_workflow.h"
#include "wxResource.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dataview.h>
#include <wx/frame.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace
{
// A template of `steps` steps of `nodesPerStep` nodes each; of no nodes per
// step, the start node and one node in the last step, the steps between
// them empty.
std::string documentOf(int number, int steps, int nodesPerStep)
{
    std::vector<tl_workflow_node> nodes;
    const auto add = [&nodes](int step, int place) {
        nodes.emplace_back(tl_workflow_node_id(step, place), "审批节点" + std::to_string(place),
                           "第" + std::to_string(step) + "步的审批", "");
    };
    for (int step = 1; step <= steps; ++step)
        for (int node = 1; node <= nodesPerStep; ++node)
            add(step, nodesPerStep == 1 ? 0 : node);
    if (nodesPerStep == 0)
    {
        add(1, 0);
        add(steps, 0);
    }
    return tl_workflow_template(number, "流程" + std::to_string(number), nodes).to_json().dump();
}

// A fresh database file in the temporary directory, held as the open one.
class Database
{
public:
    explicit Database(const std::string& name)
        : m_path((std::filesystem::temp_directory_path() / ("workflow_bench_" + name + ".db")).string())
    {
        std::filesystem::remove(m_path);
        if (!kx_sqlite::createNewSqlite(m_path))
            std::fprintf(stderr, "cannot create %s\n", m_path.c_str());
    }
    ~Database()
    {
        kx_sqlite::m_sqlite.reset();
        std::filesystem::remove(m_path);
    }

    // Stored with its own time stamp, so that versions are told apart.
    void insert(int number, const std::string& document, const std::string& logTime)
    {
        kx_statement insert(kx_sqlite::getDatabase(),
                            "insert into tbl_workflow(workflow_template,workflow_name,workflow,log_time)"
                            " values (@number,@name,@workflow,@time)");
        insert.bindInt64("@number", number);
        insert.bindText("@name", "流程" + std::to_string(number));
        insert.bindText("@workflow", document);
        insert.bindText("@time", logTime);
        insert.step();
    }

    void exec(const char* sql) { sqlite3_exec(kx_sqlite::getDatabase(), sql, nullptr, nullptr, nullptr); }

private:
    std::string m_path;
};

// The icons of the rows and the page, from the build's resource store.
void openResources()
{
    static const bool resources = wxResource::init(wxString::FromUTF8(BENCH_RESOURCE_DB));
    if (!resources)
        std::fprintf(stderr, "no resource store at %s\n", BENCH_RESOURCE_DB);
}

// The page alone on a shown frame, as the notebook shows it, with its icons
// from the build's resource store.
class ShownPage
{
public:
    ShownPage() : m_frame(new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1280, 1000)))
    {
        openResources();
        m_page = new kx_workflowCreator(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                                        wxPanelNameStr);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_page, 1, wxEXPAND);
        m_frame->SetSizer(sizer);
        m_frame->Show();
        m_frame->Layout();
        settle();
        m_list = dynamic_cast<wxDataViewListCtrl*>(m_page->FindWindow(20));
    }
    ~ShownPage()
    {
        m_frame->Destroy();
        settle();
    }

    kx_workflowCreator* page() const { return m_page; }

    // What the user's click on a row does; how long the page took, in ms.
    double selectRow(int row)
    {
        const auto start = std::chrono::steady_clock::now();
        m_list->SelectRow(static_cast<unsigned int>(row));
        wxDataViewEvent event(wxEVT_DATAVIEW_SELECTION_CHANGED, m_list, m_list->RowToItem(row));
        m_list->ProcessWindowEvent(event);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    // Lets the toolkit size, place and draw what changed.
    static void settle()
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
    }

private:
    wxFrame* m_frame;
    kx_workflowCreator* m_page = nullptr;
    wxDataViewListCtrl* m_list = nullptr;
};

// One stored template of args(0) steps of args(1) nodes.
struct OneTemplate
{
    explicit OneTemplate(const benchmark::State& state)
        : database("steps")
    {
        database.insert(1, documentOf(1, static_cast<int>(state.range(0)), static_cast<int>(state.range(1))),
                        "2024-01-01 00:00:00");
        database.exec("delete from tbl_workflow where workflow_template < 0");
        shown.page()->reloadDataIntoList();
    }
    Database database;
    ShownPage shown;
};

// A click on the row of the template, with the form empty before, until the
// toolkit has laid out and drawn it; "handler_ms" is the page's own share.
void ShowTemplate(benchmark::State& state)
{
    OneTemplate fixture(state);
    double handler = 0;
    for (auto _ : state)
    {
        handler += fixture.shown.selectRow(0);
        ShownPage::settle();
        state.PauseTiming();
        fixture.shown.page()->reloadDataIntoList();
        ShownPage::settle();
        state.ResumeTiming();
    }
    state.counters["handler_ms"] = handler / static_cast<double>(state.iterations());
}

// Dropping the shown form, as the shell's reload does, until the toolkit has
// drawn the empty pane.
void ClearTemplate(benchmark::State& state)
{
    OneTemplate fixture(state);
    for (auto _ : state)
    {
        state.PauseTiming();
        fixture.shown.selectRow(0);
        ShownPage::settle();
        state.ResumeTiming();
        // The shell's reload drops the form; the list has one row.
        fixture.shown.page()->reloadDataIntoList();
        ShownPage::settle();
    }
}

// The shell's reload over args(0) templates of three versions each.
void ReloadList(benchmark::State& state)
{
    Database database("list");
    const std::string document = documentOf(1, 3, 2);
    database.exec("begin");
    for (int number = 1; number <= state.range(0); ++number)
        for (const char* time : {"2024-01-01 00:00:00", "2024-01-02 00:00:00", "2024-01-03 00:00:00"})
            database.insert(number, document, time);
    database.exec("commit");
    ShownPage shown;
    for (auto _ : state)
        shown.page()->reloadDataIntoList();
    state.counters["templates"] = static_cast<double>(state.range(0));
}

// A click on the row of a template of more nodes than the form shows: the
// box that says so, answered at once, and nothing built; "handler_ms" is
// the page's own share.
void RefuseTemplate(benchmark::State& state)
{
    OneTemplate fixture(state);
    AnsweredBoxes boxes;
    double handler = 0;
    for (auto _ : state)
    {
        handler += fixture.shown.selectRow(0);
        ShownPage::settle();
    }
    if (boxes.count() != static_cast<int>(state.iterations()))
        state.SkipWithError("the template was not refused");
    state.counters["handler_ms"] = handler / static_cast<double>(state.iterations());
}

// The rows of a template of args(0) steps of args(1) nodes on a scrolled
// area in a shown frame, made as the page's loader makes them after its
// first selection: into the read-only area, hidden meanwhile, which holds a
// hidden first child as the page's does. The page builds no stored template
// beyond its bound; a form this large is made by hand, and cleared by the
// page's save or reload all the same.
class ShownForm
{
public:
    explicit ShownForm(const benchmark::State& state)
        : m_frame(new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1280, 1000))),
          m_steps(static_cast<int>(state.range(0))), m_nodesPerStep(static_cast<int>(state.range(1)))
    {
        openResources();
        m_area = new wxScrolledWindow(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxVSCROLL | wxHSCROLL | wxBORDER_THEME);
        (new wxWindow(m_area, wxID_ANY, wxDefaultPosition, wxSize(0, 0)))->Hide();
        m_area->SetScrollRate(10, 10);
        m_area->SetSizer(new wxBoxSizer(wxVERTICAL));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_area, 1, wxEXPAND);
        m_frame->SetSizer(sizer);
        m_frame->Show();
        ShownPage::settle();
    }
    ~ShownForm()
    {
        m_frame->Destroy();
        ShownPage::settle();
    }

    std::vector<wxWindow*> make()
    {
        m_area->Hide();
        std::vector<wxWindow*> panels;
        for (int number = 1; number <= m_steps; ++number)
        {
            auto* step = new kx_workflow_step(m_area, static_cast<std::uint64_t>(number));
            m_area->GetSizer()->Add(step, 0, wxEXPAND | wxBOTTOM, 20);
            for (int place = 1; place <= m_nodesPerStep; ++place)
            {
                const tl_workflow_node_id id(number, m_nodesPerStep == 1 ? 0 : place);
                auto* node = new kx_workflow_node(step->getNodeContainer(), id, wxS("审批节点"), wxS("审批"),
                                                  wxString());
                node->enableNodeExecutor(false);
                step->addNode(node);
            }
            if (number == 1)
                step->setAsFirstStep(true);
            panels.push_back(step);
        }
        m_area->Disable();
        m_area->Show();
        m_frame->Layout();
        ShownPage::settle();
        return panels;
    }

    // The area is hidden first, as the page hides it.
    void hide() { m_area->Hide(); }
    wxSizer* sizer() const { return m_area->GetSizer(); }

private:
    wxFrame* m_frame;
    wxScrolledWindow* m_area = nullptr;
    int m_steps;
    int m_nodesPerStep;
};

// For comparison: the form torn down a whole step after another, as its
// sizer destroys its windows.
void TearDownStepByStep(benchmark::State& state)
{
    ShownForm form(state);
    for (auto _ : state)
    {
        state.PauseTiming();
        form.make();
        state.ResumeTiming();
        form.hide();
        form.sizer()->Clear(true);
        ShownPage::settle();
    }
}

// The form torn down as the page clears it.
void TearDownStyledLast(benchmark::State& state)
{
    ShownForm form(state);
    for (auto _ : state)
    {
        state.PauseTiming();
        const std::vector<wxWindow*> panels = form.make();
        state.ResumeTiming();
        form.hide();
        form.sizer()->Clear(false);
        kx_destroyWindows(panels);
        ShownPage::settle();
    }
}

} // namespace

// Shown up to the largest the page shows: 300 nodes, each in a step of its
// own; and 999 steps of which all but two are empty.
BENCHMARK(ShowTemplate)->Args({10, 3})->Args({30, 3})->Args({100, 3})->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ShowTemplate)->Args({300, 1})->Args({999, 0})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ClearTemplate)->Args({10, 3})->Args({30, 3})->Args({100, 3})->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ClearTemplate)->Args({300, 1})->Args({999, 0})->Unit(benchmark::kMillisecond)->Iterations(3);
// 1,998 and 4,995 nodes.
BENCHMARK(RefuseTemplate)->Args({999, 2})->Args({999, 5})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(TearDownStepByStep)->Args({30, 3})->Args({100, 3})->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(TearDownStepByStep)->Args({999, 2})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(TearDownStyledLast)->Args({30, 3})->Args({100, 3})->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(TearDownStyledLast)->Args({999, 2})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ReloadList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

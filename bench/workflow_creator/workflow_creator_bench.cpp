// The workflow page on a shown frame: showing and clearing one stored
// template of many steps, refusing one too large to show, tearing down a
// form of many rows, and refilling the list from many templates. Each step
// starts on a settled toolkit (bench_settle.h), and where the user waits
// for the drawing, the time runs until the toolkit has settled again.
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/workflow_creator_bench
#include "answered_boxes.h"
#include "bench_run.h"
#include "bench_settle.h"
#include "find_window.h"
#include "kx_destroyWindows.h"
#include "kx_sqlite.h"
#include "kx_statement.h"
#include "kx_workflowCreator.h"
#include "kx_workflow_node.h"
#include "kx_workflow_step.h"
#include "list_event.h"
#include "tp_workflow.h"
#include "wxResource.h"

#include <benchmark/benchmark.h>
#include <wx/dataview.h>
#include <wx/frame.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>

#include <chrono>
#include <filesystem>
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

// A fresh database file in the temporary directory, held as the open one;
// `failure` says what could not be made or stored (empty when all was).
class Database
{
public:
    explicit Database(const std::string& name)
        : m_path((std::filesystem::temp_directory_path() / ("workflow_bench_" + name + ".db")).string())
    {
        std::filesystem::remove(m_path);
        if (!kx_sqlite::createNewSqlite(m_path))
            failure = "cannot create " + m_path;
    }
    ~Database()
    {
        kx_sqlite::m_sqlite.reset();
        std::filesystem::remove(m_path);
    }

    // Stored with its own time stamp, so that versions are told apart.
    void insert(int number, const std::string& document, const std::string& logTime)
    {
        if (!failure.empty())
            return;
        kx_statement insert(kx_sqlite::getDatabase(),
                            "insert into tbl_workflow(workflow_template,workflow_name,workflow,log_time)"
                            " values (@number,@name,@workflow,@time)");
        const Binding bindings[] = {{"@number", sqlite3_int64{number}},
                                    {"@name", "流程" + std::to_string(number)},
                                    {"@workflow", document},
                                    {"@time", logTime}};
        if (insert.bindInOrder(bindings) || insert.step() != SQLITE_DONE)
            failure = "a template cannot be stored: " + insert.errorMessage();
    }

    void exec(const std::string& sql)
    {
        if (!failure.empty())
            return;
        kx_statement statement(kx_sqlite::getDatabase(), sql);
        if (statement.step() != SQLITE_DONE)
            failure = "\"" + sql + "\" failed: " + statement.errorMessage();
    }

    // The templates stored, each of any number of versions.
    int templates() const
    {
        kx_statement count(kx_sqlite::getDatabase(), "select count(distinct workflow_template) from tbl_workflow");
        return count.step() == SQLITE_ROW ? static_cast<int>(count.columnInt64(0)) : -1;
    }

    std::string failure;

private:
    struct Binding
    {
        std::string parameter;
        kx_statement::ParameterValue value;
    };

    std::string m_path;
};

// The icons of the rows and the page, from the build's resource store; what
// failed, or empty.
std::string openResources()
{
    static const bool resources = wxResource::init(wxString::FromUTF8(BENCH_RESOURCE_DB));
    return resources ? std::string() : "no resource store at " BENCH_RESOURCE_DB;
}

// The page alone on a shown frame, as the notebook shows it, with its icons
// from the build's resource store, settled; `failure` says what could not
// be made (empty when all was).
class ShownPage
{
public:
    ShownPage() : m_frame(new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1280, 1000)))
    {
        failure = openResources();
        m_page = new kx_workflowCreator(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                                        wxPanelNameStr);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_page, 1, wxEXPAND);
        m_frame->SetSizer(sizer);
        m_frame->Show();
        m_frame->Layout();
        m_list = dynamic_cast<wxDataViewListCtrl*>(m_page->FindWindow(20));
        if (!settle() && failure.empty())
            failure = "the toolkit did not settle";
        if (!m_list && failure.empty())
            failure = "the page has no list";
    }
    ~ShownPage()
    {
        m_frame->Destroy();
        settle();
    }

    kx_workflowCreator* page() const { return m_page; }
    int listedRows() const { return m_list->GetItemCount(); }
    // Whether the form holds the steps of a shown template.
    bool showsSteps() const { return findWindow<kx_workflow_step>(m_page) != nullptr; }

    // What the user's click on a row does; how long the page took, in ms.
    double selectRow(int row)
    {
        const auto start = std::chrono::steady_clock::now();
        ::selectRow(m_list, row);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    std::string failure;

private:
    wxFrame* m_frame;
    kx_workflowCreator* m_page = nullptr;
    wxDataViewListCtrl* m_list = nullptr;
};

// One stored template of args(0) steps of args(1) nodes, listed on a shown
// page, settled; `failure` says what could not be made (empty when all was).
struct OneTemplate
{
    explicit OneTemplate(const benchmark::State& state)
        : database("steps")
    {
        database.insert(1, documentOf(1, static_cast<int>(state.range(0)), static_cast<int>(state.range(1))),
                        "2024-01-01 00:00:00");
        database.exec("delete from tbl_workflow where workflow_template < 0");
        failure = !database.failure.empty() ? database.failure : shown.failure;
        if (!failure.empty())
            return;
        shown.page()->reloadDataIntoList();
        if (shown.listedRows() != 1)
            failure = "the list does not hold the one template";
        else if (!settle())
            failure = "the toolkit did not settle";
    }
    Database database;
    ShownPage shown;
    std::string failure;
};

// A click on the row of the template, with the form empty before, until the
// toolkit has laid out and drawn it; "handler_ms" is the page's own share.
void ShowTemplate(benchmark::State& state)
{
    OneTemplate fixture(state);
    BenchRun run(state, fixture.failure);
    if (!run.ok())
        return;
    double handler = 0;
    for (auto _ : state)
    {
        handler += fixture.shown.selectRow(0);
        if (!run.settle())
            break;
        state.PauseTiming();
        if (!fixture.shown.showsSteps())
        {
            run.fail("the template was not shown");
            break;
        }
        fixture.shown.page()->reloadDataIntoList();
        if (!run.settle())
            break;
        state.ResumeTiming();
    }
    state.counters["handler_ms"] = handler / static_cast<double>(state.iterations());
}

// Dropping the shown form, as the shell's reload does, until the toolkit has
// drawn the empty pane.
void ClearTemplate(benchmark::State& state)
{
    OneTemplate fixture(state);
    BenchRun run(state, fixture.failure);
    if (!run.ok())
        return;
    for (auto _ : state)
    {
        state.PauseTiming();
        fixture.shown.selectRow(0);
        if (!run.settle())
            break;
        if (!fixture.shown.showsSteps())
        {
            run.fail("the template was not shown");
            break;
        }
        state.ResumeTiming();
        // The shell's reload drops the form; the list has one row.
        fixture.shown.page()->reloadDataIntoList();
        if (!run.settle())
            break;
    }
}

// The shell's reload over args(0) templates of three versions each, each
// time on a settled page.
void ReloadList(benchmark::State& state)
{
    Database database("list");
    // The table holds no two rows of one number, name and document: each
    // version is another edit of the template.
    const std::string versions[][2] = {{documentOf(1, 3, 1), "2024-01-01 00:00:00"},
                                       {documentOf(1, 3, 2), "2024-01-02 00:00:00"},
                                       {documentOf(1, 3, 3), "2024-01-03 00:00:00"}};
    database.exec("begin");
    for (int number = 1; number <= state.range(0); ++number)
        for (const auto& version : versions)
            database.insert(number, version[0], version[1]);
    database.exec("commit");
    ShownPage shown;
    BenchRun run(state, !database.failure.empty() ? database.failure : shown.failure);
    if (!run.ok())
        return;
    const int templates = database.templates();
    for (auto _ : state)
    {
        state.PauseTiming();
        if (!run.settle())
            break;
        state.ResumeTiming();
        shown.page()->reloadDataIntoList();
    }
    if (shown.listedRows() != templates)
        run.fail("the list does not hold every template");
    run.settle();
    state.counters["templates"] = static_cast<double>(state.range(0));
}

// A click on the row of a template of more nodes than the form shows: the
// box that says so, answered at once, and nothing built; "handler_ms" is
// the page's own share.
void RefuseTemplate(benchmark::State& state)
{
    OneTemplate fixture(state);
    BenchRun run(state, fixture.failure);
    if (!run.ok())
        return;
    const AnsweredBoxes boxes;
    double handler = 0;
    for (auto _ : state)
    {
        handler += fixture.shown.selectRow(0);
        if (!run.settle())
            break;
    }
    if (boxes.count() != static_cast<int>(state.iterations()) || fixture.shown.showsSteps())
        run.fail("the template was not refused");
    state.counters["handler_ms"] = handler / static_cast<double>(state.iterations());
}

// The rows of a template of args(0) steps of args(1) nodes on a scrolled
// area in a shown frame, made as the page's loader makes them after its
// first selection: into the read-only area, hidden meanwhile, which holds a
// hidden first child as the page's does. The page builds no stored template
// beyond its bound; a form this large is made by hand, and cleared by the
// page's save or reload all the same. `failure` says what could not be made
// (empty when all was).
class ShownForm
{
public:
    explicit ShownForm(const benchmark::State& state)
        : m_frame(new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1280, 1000))),
          m_steps(static_cast<int>(state.range(0))), m_nodesPerStep(static_cast<int>(state.range(1)))
    {
        failure = openResources();
        m_area = new wxScrolledWindow(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxVSCROLL | wxHSCROLL | wxBORDER_THEME);
        (new wxWindow(m_area, wxID_ANY, wxDefaultPosition, wxSize(0, 0)))->Hide();
        m_area->SetScrollRate(10, 10);
        m_area->SetSizer(new wxBoxSizer(wxVERTICAL));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_area, 1, wxEXPAND);
        m_frame->SetSizer(sizer);
        m_frame->Show();
        if (!settle() && failure.empty())
            failure = "the toolkit did not settle";
    }
    ~ShownForm()
    {
        m_frame->Destroy();
        settle();
    }

    // The rows made and laid out, still to be drawn.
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
        return panels;
    }

    // The area is hidden first, as the page hides it.
    void hide() { m_area->Hide(); }
    wxSizer* sizer() const { return m_area->GetSizer(); }

    std::string failure;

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
    BenchRun run(state, form.failure);
    if (!run.ok())
        return;
    for (auto _ : state)
    {
        state.PauseTiming();
        form.make();
        if (!run.settle())
            break;
        state.ResumeTiming();
        form.hide();
        form.sizer()->Clear(true);
        if (!run.settle())
            break;
    }
}

// The form torn down as the page clears it.
void TearDownStyledLast(benchmark::State& state)
{
    ShownForm form(state);
    BenchRun run(state, form.failure);
    if (!run.ok())
        return;
    for (auto _ : state)
    {
        state.PauseTiming();
        const std::vector<wxWindow*> panels = form.make();
        if (!run.settle())
            break;
        state.ResumeTiming();
        form.hide();
        form.sizer()->Clear(false);
        kx_destroyWindows(panels);
        if (!run.settle())
            break;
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
// A form of 999 steps costs more to clear when others were cleared before it
// in the same process: each sample is reported on its own.
BENCHMARK(TearDownStepByStep)->Args({30, 3})->Args({100, 3})->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(TearDownStepByStep)->Args({999, 2})->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(TearDownStyledLast)->Args({30, 3})->Args({100, 3})->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(TearDownStyledLast)->Args({999, 2})->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(ReloadList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

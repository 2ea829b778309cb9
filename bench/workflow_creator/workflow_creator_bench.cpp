// The workflow page on a shown frame: showing and clearing one stored
// template of many steps, and refilling the list from many templates.
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/workflow_creator_bench
#include "kx_sqlPool.h"
#include "kx_sqlite.h"
#include "kx_statement.h"
#include "kx_workflowCreator.h"
#include "tp_workflow.h"
#include "wxResource.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dataview.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace
{
// A template of `steps` steps of `nodesPerStep` nodes each.
std::string documentOf(int number, int steps, int nodesPerStep)
{
    std::vector<tl_workflow_node> nodes;
    for (int step = 1; step <= steps; ++step)
        for (int node = 1; node <= nodesPerStep; ++node)
            nodes.emplace_back(tl_workflow_node_id(step, nodesPerStep == 1 ? 0 : node),
                               "审批节点" + std::to_string(node), "第" + std::to_string(step) + "步的审批", "");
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

// The page alone on a shown frame, as the notebook shows it, with its icons
// from the build's resource store.
class ShownPage
{
public:
    ShownPage() : m_frame(new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1280, 1000)))
    {
        static const bool resources = wxResource::init(wxString::FromUTF8(BENCH_RESOURCE_DB));
        if (!resources)
            std::fprintf(stderr, "no resource store at %s\n", BENCH_RESOURCE_DB);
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

    // What the user's click on a row does.
    void selectRow(int row)
    {
        m_list->SelectRow(static_cast<unsigned int>(row));
        wxDataViewEvent event(wxEVT_DATAVIEW_SELECTION_CHANGED, m_list, m_list->RowToItem(row));
        m_list->ProcessWindowEvent(event);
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
        const auto start = std::chrono::steady_clock::now();
        fixture.shown.selectRow(0);
        handler += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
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

} // namespace

BENCHMARK(ShowTemplate)->Args({10, 3})->Args({30, 3})->Args({100, 3})->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ShowTemplate)->Args({999, 2})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ClearTemplate)->Args({10, 3})->Args({30, 3})->Args({100, 3})->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ClearTemplate)->Args({999, 2})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ReloadList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The prefix page on a catalogue of 10,000 prefixes of 3 versions each, two
// attributes apiece: a reload of the page against its list query alone, the
// parts of the reload, the toolkit's idle work after it, an insert and a
// save. Then the preview of many attributes, and a prefix of 45,000
// attributes (12.5 MB) selected and refused a preview. Every step timed is
// the product's own code; the toolkit is settled (bench_settle.h) before
// each one, so each starts where the user's would.
// Run by hand: xvfb-run -a build/bench/prefix_page_bench
#include "answered_boxes.h"
#include "bench_run.h"
#include "bench_settle.h"
#include "button_event.h"
#include "dlg_show_uniqueAttribute.h"
#include "find_window.h"
#include "kx_catalogue.h"
#include "kx_prefixCreator.h"
#include "kx_prefixDetail.h"
#include "kx_prefixListRows.h"
#include "kx_sqlite.h"
#include "kx_statement.h"
#include "list_event.h"
#include "prefix_form_fields.h"
#include "wxResource.h"

#include <benchmark/benchmark.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dataview.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace
{
constexpr int prefixCount = 10000;
constexpr int versionCount = 3;
constexpr int prefixListId = 20;
constexpr int attributeListId = 10;

const char* const attributes =
    R"([{"allow_null":true,"candidate_item":null,"multi_value":false,"name":"尺寸","regular_expression":null,)"
    R"("remark":"外形尺寸","type":16,"value":null},)"
    R"({"allow_null":false,"candidate_item":[5,12],"multi_value":false,"name":"长度","regular_expression":null,)"
    R"("remark":"长度档位","type":2,"value":null}])";

using Clock = std::chrono::steady_clock;

double millisecondsBetween(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// Runs `insert` with `text` bound to @attributes; what failed, or empty.
std::string storeWithAttributes(const std::string& insert, const std::string& text)
{
    kx_statement statement(kx_sqlite::getDatabase(), insert);
    if (statement.bindText("@attributes", text) != SQLITE_OK || statement.step() != SQLITE_DONE)
        return "the prefixes cannot be stored: " + statement.errorMessage();
    return std::string();
}

// Each version of a prefix a day apart, so the list shows one row per prefix.
std::string fillCatalogue()
{
    return storeWithAttributes(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(prefixCount * versionCount - 1) +
            ")\n"
            "INSERT INTO tbl_mat_prefix(prefix, name, template, remark, sample, unique_attribute, log_time)\n"
            "SELECT printf('P%05d', i / 3), '紧固件' || (i / 3), substr('PSWEM', (i / 3) % 5 + 1, 1), "
            "'螺钉与螺母，第' || (i % 3) || '版', 'M3x' || (i / 3), @attributes, "
            "printf('2024-01-0%d 12:00:00', i % 3 + 1) FROM n",
        attributes);
}

// A new database in a directory of its own, filled by `fill`, held as the
// open one, and a shown page on it, settled; `failure` says what could not
// be made (empty when all was).
struct ShownPrefixPage
{
    ShownPrefixPage(const std::string& file, const std::function<std::string()>& fill)
    {
        failure = make(file, fill);
    }

    // The toolkit destroys a frame left when it cleans up, before this runs.
    ~ShownPrefixPage()
    {
        if (!directory.empty())
            std::filesystem::remove_all(directory);
    }

    std::string directory;
    std::string failure;
    wxFrame* frame = nullptr;
    kx_prefixCreator* page = nullptr;
    wxDataViewListCtrl* list = nullptr;
    kx_prefixDetail* form = nullptr;

private:
    std::string make(const std::string& file, const std::function<std::string()>& fill)
    {
        char pattern[] = "/tmp/zenna-bench-XXXXXX";
        if (!mkdtemp(pattern))
            return "no temporary directory";
        directory = pattern;
        if (!wxResource::init(wxString::FromUTF8(BENCH_RESOURCE_DB)))
            return "no resource store at " BENCH_RESOURCE_DB;
        if (!kx_sqlite::createNewSqlite(directory + "/" + file))
            return "the database cannot be created";
        if (std::string filled = fill(); !filled.empty())
            return filled;
        frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1400, 900));
        page = new kx_prefixCreator(frame, MATERIAL, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                                    wxPanelNameStr);
        frame->Show();
        page->reloadDataIntoList();
        list = findWindow<wxDataViewListCtrl>(page, prefixListId);
        form = findWindow<kx_prefixDetail>(page);
        if (!list || !form)
            return "the page has no list or no form";
        if (list->GetItemCount() == 0)
            return "the page lists no prefix";
        if (!settle())
            return "the toolkit did not settle";
        return std::string();
    }
};

// The catalogue, made once for the whole run.
struct Catalogue : ShownPrefixPage
{
    Catalogue() : ShownPrefixPage("catalogue.db", fillCatalogue), tables(kx_catalogueOf(MATERIAL))
    {
        if (failure.empty() && !tables)
            failure = "no material catalogue";
    }

    const kx_catalogue* tables;
};

Catalogue& catalogue()
{
    static Catalogue made;
    return made;
}

// The list query alone, as SQLite gives it: every row stepped and its
// columns read. The rows read; -1 when the query failed.
int stepListQuery(const kx_catalogue& tables)
{
    kx_statement query(kx_sqlite::getDatabase(), tables.prefixListQuery);
    int rows = 0;
    int result;
    while ((result = query.step()) == SQLITE_ROW)
    {
        for (unsigned c = 0; c < PrefixListRows::COLUMN_COUNT; ++c)
            benchmark::DoNotOptimize(query.columnText(static_cast<int>(c)));
        ++rows;
    }
    return result == SQLITE_DONE ? rows : -1;
}

// One reload of the shown page, its 10,000 rows replaced by 10,000 read
// afresh, against the list query alone, side by side on the same warm
// cache: the time is the reload's; "query_ms" and "reload_ms" are the means,
// "reload_per_query" the ratio of their sums.
void BM_ReloadAgainstQuery(benchmark::State& state)
{
    Catalogue& made = catalogue();
    BenchRun run(state, made.failure);
    if (!run.ok())
        return;
    double query = 0;
    double reload = 0;
    for (auto _ : state)
    {
        if (!run.settle())
            break;
        const auto start = Clock::now();
        const int rows = stepListQuery(*made.tables);
        const auto queried = Clock::now();
        made.page->reloadDataIntoList();
        const auto reloaded = Clock::now();
        if (rows != prefixCount || made.list->GetItemCount() != prefixCount)
        {
            run.fail("the query and the list do not give the 10,000 prefixes");
            break;
        }
        query += millisecondsBetween(start, queried);
        reload += millisecondsBetween(queried, reloaded);
        state.SetIterationTime(millisecondsBetween(queried, reloaded) / 1000);
    }
    run.settle();
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["query_ms"] = query / iterations;
    state.counters["reload_ms"] = reload / iterations;
    state.counters["reload_per_query"] = reload / query;
}
BENCHMARK(BM_ReloadAgainstQuery)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The list query with the rows made by the page's own code, each handed to
// `take`.
template <class Take>
void makeListRows(const kx_catalogue& tables, Take take)
{
    kx_statement query(kx_sqlite::getDatabase(), tables.prefixListQuery);
    while (query.step() == SQLITE_ROW)
        take(PrefixListRows::rowOf(query, tables).cells);
}

void BM_ListRowsMade(benchmark::State& state)
{
    Catalogue& made = catalogue();
    const BenchRun run(state, made.failure);
    if (!run.ok())
        return;
    for (auto _ : state)
        makeListRows(*made.tables, [](const wxVector<wxVariant>& row) { benchmark::DoNotOptimize(row); });
}
BENCHMARK(BM_ListRowsMade)->Unit(benchmark::kMillisecond)->UseRealTime();

// ... and appended to a detached store, which is then thrown away.
void BM_ListRowsIntoStore(benchmark::State& state)
{
    Catalogue& made = catalogue();
    const BenchRun run(state, made.failure);
    if (!run.ok())
        return;
    for (auto _ : state)
    {
        const wxObjectDataPtr<wxDataViewListStore> store = PrefixListRows::newStore();
        makeListRows(*made.tables, [&store](const wxVector<wxVariant>& row) { store->AppendItem(row); });
    }
}
BENCHMARK(BM_ListRowsIntoStore)->Unit(benchmark::kMillisecond)->UseRealTime();

// The shown list taking over a store filled beforehand, in place of its own
// store of 10,000 rows (which goes with it).
void BM_StoreTakenOver(benchmark::State& state)
{
    Catalogue& made = catalogue();
    BenchRun run(state, made.failure);
    if (!run.ok())
        return;
    for (auto _ : state)
    {
        state.PauseTiming();
        const wxObjectDataPtr<wxDataViewListStore> store = PrefixListRows::newStore();
        makeListRows(*made.tables, [&store](const wxVector<wxVariant>& row) { store->AppendItem(row); });
        if (!run.settle())
            break;
        state.ResumeTiming();
        made.list->AssociateModel(store.get());
    }
    run.settle();
}
BENCHMARK(BM_StoreTakenOver)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// For comparison: the same rows appended to the shown list one by one.
void BM_RowsAppendedOneByOne(benchmark::State& state)
{
    Catalogue& made = catalogue();
    BenchRun run(state, made.failure);
    if (!run.ok())
        return;
    for (auto _ : state)
    {
        state.PauseTiming();
        if (!run.settle())
            break;
        state.ResumeTiming();
        made.list->DeleteAllItems();
        makeListRows(*made.tables, [&made](const wxVector<wxVariant>& row) { made.list->AppendItem(row); });
    }
    run.settle();
}
BENCHMARK(BM_RowsAppendedOneByOne)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// What the toolkit does in idle time after a reload (the automatic column
// widths are measured over every row), timed apart from the reload.
void BM_IdleWorkAfterReload(benchmark::State& state)
{
    Catalogue& made = catalogue();
    BenchRun run(state, made.failure);
    if (!run.ok())
        return;
    for (auto _ : state)
    {
        state.PauseTiming();
        made.page->reloadDataIntoList();
        state.ResumeTiming();
        const std::optional<int> dispatched = run.settle();
        if (!dispatched)
            break;
        state.counters["dispatches"] = *dispatched;
    }
}
BENCHMARK(BM_IdleWorkAfterReload)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The form's fields, to type a new entry into.
struct EntryFields : PrefixFormFields
{
    using PrefixFormFields::PrefixFormFields;

    // Whether every field is there, with a kind to choose.
    bool ready() const { return found() && kind->GetCount() > 0; }

    // A new entry typed in, with the two attributes.
    void type(kx_prefixDetail* form, const wxString& prefixText, const wxString& nameText, const wxString& remarkText)
    {
        prefix->SetValue(prefixText);
        name->SetValue(nameText);
        kind->SetSelection(0);
        remark->SetValue(remarkText);
        sample->SetValue("s");
        form->fillJson(wxString::FromUTF8(attributes));
    }
};

// An insert alone, through the form, of a new entry opened with New, each
// time another remark; the entry is then aborted, so the page is left
// browsing, as it was found.
void BM_InsertItemIntoDb(benchmark::State& state)
{
    Catalogue& made = catalogue();
    BenchRun run(state, made.failure);
    if (!run.ok())
        return;
    auto* newButton = findWindow<wxBitmapButton>(made.page, wxID_NEW);
    EntryFields fields(made.form);
    if (!run.clicked(newButton, "New"))
        return;
    if (!fields.ready())
    {
        run.fail("the form lacks a field or the kinds");
        return;
    }
    fields.type(made.form, "INSERT", wxS("插入"), "r");
    static long n = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        fields.remark->SetValue(wxString::Format("r%ld", n++));
        state.ResumeTiming();
        if (!made.form->insertItemIntoDb())
        {
            run.fail("the insert failed");
            break;
        }
    }
    const AnsweredBoxes yes(wxID_YES);
    const bool aborted = run.clicked(findWindow<wxButton>(made.page, wxID_NO), "Abort");
    if (aborted && (yes.count() != 1 || !canBeClicked(newButton)))
        run.fail("the new entry was not aborted");
    run.settle();
}
BENCHMARK(BM_InsertItemIntoDb)->Unit(benchmark::kMillisecond)->UseRealTime();

// The stored versions of `prefix`; -1 when they cannot be counted.
int storedVersions(const wxString& prefix)
{
    kx_statement count(kx_sqlite::getDatabase(), "SELECT count(*) FROM tbl_mat_prefix WHERE prefix = @prefix");
    if (count.bindText("@prefix", prefix.utf8_string()) != SQLITE_OK || count.step() != SQLITE_ROW)
        return -1;
    return static_cast<int>(count.columnInt64(0));
}

// A save as the user makes it and waits for it, of a new entry typed in
// beforehand: the save button's handler (rules, the duplicate walk over the
// list, the insert, the reload), then the toolkit's idle work after the
// reload until it has settled. "handler_ms" is the handler alone.
void BM_SaveHandler(benchmark::State& state)
{
    Catalogue& made = catalogue();
    BenchRun run(state, made.failure);
    if (!run.ok())
        return;
    auto* save = findWindow<wxButton>(made.page, wxID_SAVE);
    auto* newButton = findWindow<wxBitmapButton>(made.page, wxID_NEW);
    EntryFields fields(made.form);
    double handler = 0;
    static long n = 0;
    for (auto _ : state)
    {
        const wxString prefix = wxString::Format("S%06ld", n++);
        if (!run.clicked(newButton, "New"))
            break;
        if (!fields.ready())
        {
            run.fail("the form lacks a field or the kinds");
            break;
        }
        fields.type(made.form, prefix, wxS("保存"), "r");
        if (!run.settle())
            break;
        const auto start = Clock::now();
        if (!run.clicked(save, "Save"))
            break;
        const auto handled = Clock::now();
        if (!run.settle())
            break;
        const auto settled = Clock::now();
        if (!canBeClicked(newButton) || storedVersions(prefix) != 1)
        {
            run.fail("the entry was not stored, or the page is not browsing after the save");
            break;
        }
        handler += millisecondsBetween(start, handled);
        state.SetIterationTime(millisecondsBetween(start, settled) / 1000);
    }
    state.counters["handler_ms"] = handler / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SaveHandler)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// `count` attributes, kinds in turn: text input, number choice, boolean;
// 278 bytes apiece, as the largest stored prefix met.
std::string attributesOf(int count)
{
    std::string text = "[";
    for (int i = 0; i < count; ++i)
    {
        const std::string name = R"("name":"紧固件的特有属性)" + std::to_string(100000 + i) + "\"";
        text += i == 0 ? "" : ",";
        switch (i % 3)
        {
        case 0:
            text += R"({"allow_null":true,"candidate_item":null,"multi_value":false,)" + name +
                    R"(,"regular_expression":null,"remark":"外形尺寸，单位毫米，按图纸标注填写","type":16,"value":"M3x8"})";
            break;
        case 1:
            text += R"({"allow_null":false,"candidate_item":[5,12,16],"multi_value":false,)" + name +
                    R"(,"regular_expression":null,"remark":"长度档位，单位毫米，按标准件选用","type":2,"value":12})";
            break;
        default:
            text += R"({"allow_null":false,"candidate_item":null,"multi_value":false,)" + name +
                    R"(,"regular_expression":null,"remark":"表面是否镀锌，按采购要求填写","type":32,"value":true})";
        }
    }
    return text + "]";
}

// The preview as the page shows it, of args(0) attributes, each time after
// the same attributes were shown, until the toolkit has drawn it.
void BM_PreviewShown(benchmark::State& state)
{
    Catalogue& made = catalogue();
    BenchRun run(state, made.failure);
    if (!run.ok())
        return;
    auto* preview = new dlg_show_uniqueAttribute(made.page, wxID_ANY, wxS("特有属性"), wxDefaultPosition,
                                                 wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER |
                                                 wxMAXIMIZE_BOX, wxDialogNameStr);
    const wxString text = wxString::FromUTF8(attributesOf(static_cast<int>(state.range(0))));
    if (!preview->setJson(text))
        run.fail("the preview cannot read the attributes");
    for (auto _ : state)
    {
        if (!run.ok())
            break;
        preview->setJson(text);
        preview->Show();
        if (!run.settle())
            break;
        state.PauseTiming();
        preview->Hide();
        if (!run.settle())
            break;
        state.ResumeTiming();
    }
    preview->Destroy();
    run.settle();
}
BENCHMARK(BM_PreviewShown)->Arg(30)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The largest stored prefix met: 45,000 attributes in a page of its own,
// on a database of its own (which the catalogue's page then holds as well:
// these run last).
struct LargePrefix : ShownPrefixPage
{
    LargePrefix()
        : ShownPrefixPage("large.db", [] {
              return storeWithAttributes("INSERT INTO tbl_mat_prefix(prefix, name, template, remark, sample, "
                                         "unique_attribute) VALUES('BIG', '大', 'P', 'r', 's', @attributes)",
                                         attributesOf(45000));
          })
    {
    }
    ~LargePrefix()
    {
        if (frame)
            frame->Destroy();
        settle();
    }
};

// The row selected: its 45,000 attributes in the form's list, until the
// toolkit has measured and drawn them; "handler_ms" is the page's own
// share, "attributes" what the list holds.
void BM_LargePrefixSelected(benchmark::State& state)
{
    LargePrefix large;
    BenchRun run(state, large.failure);
    if (!run.ok())
        return;
    auto* attributeList = findWindow<wxDataViewListCtrl>(large.form, attributeListId);
    if (!attributeList)
    {
        run.fail("the form has no attribute list");
        return;
    }
    double handler = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        selectRow(large.list, 0);
        handler += millisecondsBetween(start, Clock::now());
        if (!run.settle())
            break;
        state.PauseTiming();
        selectRow(large.list, -1);
        if (!run.settle())
            break;
        state.ResumeTiming();
    }
    state.counters["handler_ms"] = handler / static_cast<double>(state.iterations());
    selectRow(large.list, 0);
    state.counters["attributes"] = attributeList->GetItemCount();
    if (attributeList->GetItemCount() != 45000)
        run.fail("the form does not list the 45,000 attributes");
}
BENCHMARK(BM_LargePrefixSelected)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The row double-clicked: the box that refuses the preview, answered at once.
void BM_LargePrefixPreviewRefused(benchmark::State& state)
{
    LargePrefix large;
    BenchRun run(state, large.failure);
    if (!run.ok())
        return;
    selectRow(large.list, 0);
    if (!run.settle())
        return;
    const AnsweredBoxes boxes;
    for (auto _ : state)
    {
        activateSelection(large.list);
        if (!run.settle())
            break;
    }
    if (boxes.count() != static_cast<int>(state.iterations()))
        run.fail("the preview was not refused");
}
BENCHMARK(BM_LargePrefixPreviewRefused)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
} // namespace

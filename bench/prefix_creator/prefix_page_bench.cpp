// The prefix page on a catalogue of 10,000 prefixes of 3 versions each, two
// attributes apiece: the list query alone, the steps a reload adds to it,
// a reload of the page, the toolkit's idle work after it, and a save. Then
// the preview of many attributes, and a prefix of 45,000 attributes (12.5
// MB) selected and refused a preview.
// Run by hand: xvfb-run -a build/bench/prefix_page_bench
#include "answered_boxes.h"
#include "dlg_show_uniqueAttribute.h"
#include "find_window.h"
#include "kx_prefixCreator.h"
#include "kx_prefixDetail.h"
#include "kx_sqlPool.h"
#include "kx_sqlite.h"
#include "kx_statement.h"
#include "lc_materialTemplate.h"
#include "wxResource.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dataview.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace
{
constexpr int prefixCount = 10000;
constexpr int versionCount = 3;

const char* const attributes =
    R"([{"allow_null":true,"candidate_item":null,"multi_value":false,"name":"尺寸","regular_expression":null,)"
    R"("remark":"外形尺寸","type":16,"value":null},)"
    R"({"allow_null":false,"candidate_item":[5,12],"multi_value":false,"name":"长度","regular_expression":null,)"
    R"("remark":"长度档位","type":2,"value":null}])";

// Each version of a prefix a day apart, so the list shows one row per prefix.
void fillCatalogue()
{
    kx_statement insert(kx_sqlite::getDatabase(),
                        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                            std::to_string(prefixCount * versionCount - 1) +
                            ")\n"
                            "INSERT INTO tbl_mat_prefix(prefix, name, template, remark, sample, unique_attribute, "
                            "log_time)\n"
                            "SELECT printf('P%05d', i / 3), '紧固件' || (i / 3), substr('PSWEM', (i / 3) % 5 + 1, 1), "
                            "'螺钉与螺母，第' || (i % 3) || '版', 'M3x' || (i / 3), @attributes, "
                            "printf('2024-01-0%d 12:00:00', i % 3 + 1) FROM n");
    insert.bindText("@attributes", attributes);
    if (insert.step() != SQLITE_DONE)
        std::fprintf(stderr, "The catalogue cannot be filled: %s\n", insert.errorMessage().c_str());
}

// A new database in a directory of its own, filled by `fill`, held as the
// open one, and a shown page on it.
struct ShownPrefixPage
{
    ShownPrefixPage(const std::string& file, const std::function<void()>& fill)
    {
        char pattern[] = "/tmp/zenna-bench-XXXXXX";
        directory = mkdtemp(pattern);
        wxResource::init(wxString::FromUTF8(BENCH_RESOURCE_DB));
        kx_sqlite::createNewSqlite(directory + "/" + file);
        fill();
        frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1400, 900));
        page = new kx_prefixCreator(frame, MATERIAL, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                                    wxPanelNameStr);
        frame->Show();
        page->reloadDataIntoList();
        waitForIdleWork();
    }

    // The toolkit destroys a frame left when it cleans up, before this runs.
    ~ShownPrefixPage() { std::filesystem::remove_all(directory); }

    // Runs the event loop until the toolkit has nothing left to do, which
    // includes measuring the rows for the automatic column widths.
    static int waitForIdleWork()
    {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        int dispatched = 0;
        wxGUIEventLoop loop;
        const wxEventLoopActivator active(&loop);
        while (loop.Pending() && std::chrono::steady_clock::now() < limit)
        {
            loop.Dispatch();
            ++dispatched;
        }
        wxTheApp->ProcessIdle();
        return dispatched;
    }

    std::string directory;
    wxFrame* frame = nullptr;
    kx_prefixCreator* page = nullptr;
};

// The catalogue, made once for the whole run.
struct Catalogue : ShownPrefixPage
{
    Catalogue() : ShownPrefixPage("catalogue.db", fillCatalogue) {}
};

Catalogue& catalogue()
{
    static Catalogue made;
    return made;
}

template <class T>
T* fieldBeside(wxWindow* form, const wxString& label)
{
    bool next = false;
    for (wxSizerItem* item : form->GetSizer()->GetChildren())
    {
        if (next)
            return dynamic_cast<T*>(item->GetWindow());
        auto* text = dynamic_cast<wxStaticText*>(item->GetWindow());
        next = text && text->GetLabel() == label;
    }
    return nullptr;
}

void click(wxWindow* button)
{
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

// The list query alone: every row stepped and its six columns read.
void BM_ListQuery(benchmark::State& state)
{
    catalogue();
    for (auto _ : state)
    {
        kx_statement query(kx_sqlite::getDatabase(), db_tbl_mat_prefix::m_sql_queryAllItem);
        int rows = 0;
        while (query.step() == SQLITE_ROW)
        {
            for (int c = 0; c < 6; ++c)
                benchmark::DoNotOptimize(query.columnText(c));
            ++rows;
        }
        state.counters["rows"] = rows;
    }
}
BENCHMARK(BM_ListQuery)->Unit(benchmark::kMillisecond)->UseRealTime();

// The query with the rows made as the page makes them (texts from UTF-8,
// the kind letter by name), each handed to `take`.
template <class Take>
void makeListRows(Take take)
{
    kx_statement query(kx_sqlite::getDatabase(), db_tbl_mat_prefix::m_sql_queryAllItem);
    while (query.step() == SQLITE_ROW)
    {
        wxVector<wxVariant> row;
        row.reserve(6);
        for (int c = 0; c < 6; ++c)
        {
            const std::string text = query.columnText(c);
            row.push_back(c == 2 ? wxVariant(lc_materialTemplate::getText(text.empty() ? '\0' : text[0]))
                                 : wxVariant(wxString::FromUTF8(text)));
        }
        take(row);
    }
}

wxDataViewListStore* newStore()
{
    auto* store = new wxDataViewListStore;
    for (int c = 0; c < 6; ++c)
        store->AppendColumn("string");
    return store;
}

void BM_ListRowsMade(benchmark::State& state)
{
    catalogue();
    for (auto _ : state)
        makeListRows([](const wxVector<wxVariant>& row) { benchmark::DoNotOptimize(row); });
}
BENCHMARK(BM_ListRowsMade)->Unit(benchmark::kMillisecond)->UseRealTime();

// ... and appended to a detached store, which is then thrown away.
void BM_ListRowsIntoStore(benchmark::State& state)
{
    catalogue();
    for (auto _ : state)
    {
        wxDataViewListStore* store = newStore();
        makeListRows([store](const wxVector<wxVariant>& row) { store->AppendItem(row); });
        store->DecRef();
    }
}
BENCHMARK(BM_ListRowsIntoStore)->Unit(benchmark::kMillisecond)->UseRealTime();

// The shown list taking over a store filled beforehand, in place of its own
// store of 10,000 rows (which goes with it).
void BM_StoreTakenOver(benchmark::State& state)
{
    auto* list = findWindow<wxDataViewListCtrl>(catalogue().page, 20);
    for (auto _ : state)
    {
        state.PauseTiming();
        wxDataViewListStore* store = newStore();
        makeListRows([store](const wxVector<wxVariant>& row) { store->AppendItem(row); });
        state.ResumeTiming();
        list->AssociateModel(store);
        store->DecRef();
    }
    Catalogue::waitForIdleWork();
}
BENCHMARK(BM_StoreTakenOver)->Unit(benchmark::kMillisecond)->UseRealTime();

// For comparison: the same rows appended to the shown list one by one.
void BM_RowsAppendedOneByOne(benchmark::State& state)
{
    auto* list = findWindow<wxDataViewListCtrl>(catalogue().page, 20);
    for (auto _ : state)
    {
        list->DeleteAllItems();
        makeListRows([list](const wxVector<wxVariant>& row) { list->AppendItem(row); });
    }
    Catalogue::waitForIdleWork();
}
BENCHMARK(BM_RowsAppendedOneByOne)->Unit(benchmark::kMillisecond)->UseRealTime();

// One reload of the shown page, its 10,000 rows replaced by 10,000 read afresh.
void BM_ReloadDataIntoList(benchmark::State& state)
{
    Catalogue& made = catalogue();
    for (auto _ : state)
        made.page->reloadDataIntoList();
    state.counters["rows"] = findWindow<wxDataViewListCtrl>(made.page, 20)->GetItemCount();
    Catalogue::waitForIdleWork();
}
BENCHMARK(BM_ReloadDataIntoList)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the toolkit does in idle time after a reload (the automatic column
// widths are measured over every row), timed apart from the reload.
void BM_IdleWorkAfterReload(benchmark::State& state)
{
    Catalogue& made = catalogue();
    for (auto _ : state)
    {
        state.PauseTiming();
        made.page->reloadDataIntoList();
        state.ResumeTiming();
        state.counters["dispatches"] = Catalogue::waitForIdleWork();
    }
}
BENCHMARK(BM_IdleWorkAfterReload)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// A save: the insert alone, through the form, each time another remark.
void BM_InsertItemIntoDb(benchmark::State& state)
{
    Catalogue& made = catalogue();
    auto* form = findWindow<kx_prefixDetail>(made.page);
    click(findWindow<wxBitmapButton>(made.page, wxID_NEW));
    fieldBeside<wxTextCtrl>(form, wxS("编码前缀"))->SetValue("INSERT");
    fieldBeside<wxTextCtrl>(form, wxS("编码名称"))->SetValue(wxS("插入"));
    auto* kind = fieldBeside<wxComboBox>(form, wxS("模板"));
    kind->SetSelection(0);
    fieldBeside<wxTextCtrl>(form, wxS("示例"))->SetValue("s");
    form->fillJson(wxString::FromUTF8(attributes));
    auto* remark = fieldBeside<wxTextCtrl>(form, wxS("备注"));
    static long n = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        remark->SetValue(wxString::Format("r%ld", n++));
        state.ResumeTiming();
        if (!form->insertItemIntoDb())
            state.SkipWithError("the insert failed");
    }
}
BENCHMARK(BM_InsertItemIntoDb)->Unit(benchmark::kMillisecond)->UseRealTime();

// A save as the user makes it: the save button's whole handler on a new
// entry (rules, the duplicate walk over the list, the insert, the reload).
void BM_SaveHandler(benchmark::State& state)
{
    Catalogue& made = catalogue();
    auto* form = findWindow<kx_prefixDetail>(made.page);
    auto* save = findWindow<wxButton>(made.page, wxID_SAVE);
    auto* newButton = findWindow<wxBitmapButton>(made.page, wxID_NEW);
    static long n = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        click(newButton);
        fieldBeside<wxTextCtrl>(form, wxS("编码前缀"))->SetValue(wxString::Format("S%06ld", n++));
        fieldBeside<wxTextCtrl>(form, wxS("编码名称"))->SetValue(wxS("保存"));
        fieldBeside<wxComboBox>(form, wxS("模板"))->SetSelection(0);
        fieldBeside<wxTextCtrl>(form, wxS("备注"))->SetValue("r");
        fieldBeside<wxTextCtrl>(form, wxS("示例"))->SetValue("s");
        form->fillJson(wxString::FromUTF8(attributes));
        state.ResumeTiming();
        click(save);
    }
    Catalogue::waitForIdleWork();
}
BENCHMARK(BM_SaveHandler)->Unit(benchmark::kMillisecond)->UseRealTime();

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
    auto* preview = new dlg_show_uniqueAttribute(made.page, wxID_ANY, wxS("特有属性"), wxDefaultPosition,
                                                 wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER |
                                                 wxMAXIMIZE_BOX, wxDialogNameStr);
    const wxString text = wxString::FromUTF8(attributesOf(static_cast<int>(state.range(0))));
    preview->setJson(text);
    for (auto _ : state)
    {
        preview->setJson(text);
        preview->Show();
        Catalogue::waitForIdleWork();
        state.PauseTiming();
        preview->Hide();
        Catalogue::waitForIdleWork();
        state.ResumeTiming();
    }
    preview->Destroy();
    Catalogue::waitForIdleWork();
}
BENCHMARK(BM_PreviewShown)->Arg(30)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The largest stored prefix met: 45,000 attributes in a page of its own,
// on a database of its own (which the catalogue's page then holds as well:
// these run last).
struct LargePrefix : ShownPrefixPage
{
    LargePrefix()
        : ShownPrefixPage("large.db", [] {
              kx_statement insert(kx_sqlite::getDatabase(),
                                  "INSERT INTO tbl_mat_prefix(prefix, name, template, remark, sample, "
                                  "unique_attribute) VALUES('BIG', '大', 'P', 'r', 's', @attributes)");
              insert.bindText("@attributes", attributesOf(45000));
              if (insert.step() != SQLITE_DONE)
                  std::fprintf(stderr, "The prefix cannot be stored: %s\n", insert.errorMessage().c_str());
          }),
          list(findWindow<wxDataViewListCtrl>(page, 20))
    {
    }
    ~LargePrefix()
    {
        frame->Destroy();
        waitForIdleWork();
    }

    // What a click on the row does (the toolkit sends nothing for a
    // selection made by code), or a double click on it.
    void send(wxEventType type, bool selected)
    {
        if (selected)
            list->SelectRow(0);
        else
            list->UnselectAll();
        wxDataViewEvent event(type, list, list->GetSelection());
        list->ProcessWindowEvent(event);
    }

    wxDataViewListCtrl* list;
};

// The row selected: its 45,000 attributes in the form's list, until the
// toolkit has measured and drawn them; "handler_ms" is the page's own
// share, "attributes" what the list holds.
void BM_LargePrefixSelected(benchmark::State& state)
{
    LargePrefix large;
    double handler = 0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        large.send(wxEVT_DATAVIEW_SELECTION_CHANGED, true);
        handler += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        Catalogue::waitForIdleWork();
        state.PauseTiming();
        large.send(wxEVT_DATAVIEW_SELECTION_CHANGED, false);
        Catalogue::waitForIdleWork();
        state.ResumeTiming();
    }
    state.counters["handler_ms"] = handler / static_cast<double>(state.iterations());
    large.send(wxEVT_DATAVIEW_SELECTION_CHANGED, true);
    state.counters["attributes"] = findWindow<wxDataViewListCtrl>(findWindow<kx_prefixDetail>(large.page), 10)
                                       ->GetItemCount();
}
BENCHMARK(BM_LargePrefixSelected)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The row double-clicked: the box that refuses the preview, answered at once.
void BM_LargePrefixPreviewRefused(benchmark::State& state)
{
    LargePrefix large;
    large.send(wxEVT_DATAVIEW_SELECTION_CHANGED, true);
    Catalogue::waitForIdleWork();
    AnsweredBoxes boxes;
    for (auto _ : state)
    {
        large.send(wxEVT_DATAVIEW_ITEM_ACTIVATED, true);
        Catalogue::waitForIdleWork();
    }
    if (boxes.count() != static_cast<int>(state.iterations()))
        state.SkipWithError("the preview was not refused");
}
BENCHMARK(BM_LargePrefixPreviewRefused)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
} // namespace

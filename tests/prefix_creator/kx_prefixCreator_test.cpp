// The prefix page: its states, its list and what saving and deleting do to
// the database held.
#include "ctUniqueAttributeManager.h"
#include "dialog_script.h"
#include "dlg_show_uniqueAttribute.h"
#include "find_window.h"
#include "kx_prefixCreator.h"
#include "kx_prefixDetail.h"
#include "kx_sqlPool.h"
#include "kx_sqlite.h"
#include "list_event.h"
#include "log_capture.h"
#include "prefix_creator_log.h"
#include "prefix_test_support.h"
#include "query_rows.h"
#include "sizer_placing.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dataview.h>
#include <wx/frame.h>
#include <wx/splitter.h>
#include <wx/textctrl.h>

#include <memory>

using spdlog::level::critical;
using spdlog::level::err;
using Rows = std::vector<std::vector<std::string>>;
using Names = std::vector<std::string>;

namespace
{
// The style of the boxes that ask before data is lost or overwritten. It is held as long, like the
// recorded style it is compared with.
const long question = wxYES_NO | wxICON_EXCLAMATION | wxCENTRE;
// The style of the boxes that report a failed read, write or delete.
const long error = wxOK | wxICON_ERROR | wxCENTRE;

// Stored versions: (prefix, name, letter, remark, sample, attributes, time).
const char* const fixtureRows =
    "insert into tbl_mat_prefix(prefix, name, template, remark, sample, unique_attribute, log_time) values"
    "('A1', '甲', 'S', 'old', 's', '', '2024-01-01 00:00:00'),"
    "('A1', '甲', 'E', 'r', 's', '[{\"name\":\"L\",\"type\":4}]', '2024-01-02 00:00:00'),"
    "('B2', '乙', 'Q', NULL, 's', NULL, '2024-01-01 00:00:00'),"
    "('C3', '丙', '', 'r', 's', '', '2024-01-01 00:00:00')";

// Opens a material page on a database with four stored rows for three prefixes. The page reads
// nothing when it is built, so a test has to call reloadDataIntoList first. The pointers to the
// form's fields are inherited and refer to the current page only.
class PrefixPage : public PrefixDatabaseTest
{
protected:
    void SetUp() override
    {
        PrefixDatabaseTest::SetUp();
        // The base class has to run first, because it provides the open database these rows go
        // into.
        execute(kx_sqlite::getDatabase(), fixtureRows);
        makePage(MATERIAL);
    }

    // May be called again within a test to get a page for another part type. The assignment
    // destroys the previous frame with its page, so every pointer taken from it is invalid until
    // the lookups below have run.
    void makePage(tp_partType partType)
    {
        m_frame = std::make_unique<wxFrame>(nullptr, wxID_ANY, "page", wxDefaultPosition, wxSize(1200, 800));
        m_page = new kx_prefixCreator(m_frame.get(), partType, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxTAB_TRAVERSAL, wxPanelNameStr);
        showFrame();
        m_new = findWindow<wxBitmapButton>(m_page, wxID_NEW);
        m_copy = findWindow<wxBitmapButton>(m_page, wxID_COPY);
        m_edit = findWindow<wxBitmapButton>(m_page, wxID_EDIT);
        // The id 10 occurs twice on the page: here for the delete button, and inside the form for
        // the attribute list. The lookup is told the type, and for the attribute list it starts at
        // the form.
        m_delete = findWindow<wxBitmapButton>(m_page, 10);
        m_save = findWindow<wxButton>(m_page, wxID_SAVE);
        m_abort = findWindow<wxButton>(m_page, wxID_NO);
        m_list = findWindow<wxDataViewListCtrl>(m_page, 20);
        m_form = findWindow<kx_prefixDetail>(m_page);
        // A fatal failure leaves only this function. When makePage is called from a test body, the
        // test goes on afterwards.
        ASSERT_TRUE(m_new && m_copy && m_edit && m_delete && m_save && m_abort && m_list && m_form);
        // Each page has its own form, so the field pointers have to be looked up again for it.
        findFormFields(m_form);
    }

    Names listed() const { return cellsInColumn(m_list, 0); }
    // Compares the whole text with regard to case. An unlisted prefix gives -1, which selectRow
    // takes as no row, so selecting a missing prefix clears the selection instead of failing.
    int rowOf(const std::string& prefix) const
    {
        const Names names = listed();
        const auto found = std::find(names.begin(), names.end(), prefix);
        return found == names.end() ? -1 : static_cast<int>(found - names.begin());
    }
    void select(const std::string& prefix) { selectRow(m_list, rowOf(prefix)); }

    // The enabled state of new, copy, edit and delete.
    std::vector<bool> toolbar() const
    {
        // The order matters to every caller: {true, false, false, false} means that only a new
        // entry can be started.
        return {m_new->IsEnabled(), m_copy->IsEnabled(), m_edit->IsEnabled(), m_delete->IsEnabled()};
    }

    // The button states are passed in because browsing has two of them. Without a shown row only
    // new is enabled; with a row, or after a save or delete, all four are.
    void expectBrowsing(std::vector<bool> buttons, bool formShown) const
    {
        EXPECT_EQ(toolbar(), buttons);
        EXPECT_EQ(m_form->IsShown(), formShown);
        EXPECT_FALSE(m_save->IsShown());
        EXPECT_FALSE(m_abort->IsShown());
        EXPECT_FALSE(m_prefix->IsEditable()) << "a shown row is read-only";
    }

    // The state shared by a new entry, a copy and an edit. The whole toolbar is locked, so one
    // entry has to be saved or aborted before another begins.
    void expectEditing() const
    {
        EXPECT_EQ(toolbar(), std::vector<bool>(4, false));
        EXPECT_TRUE(m_form->IsShown());
        EXPECT_TRUE(m_save->IsShown());
        EXPECT_TRUE(m_abort->IsShown());
        EXPECT_TRUE(m_prefix->IsEditable());
        EXPECT_FALSE(findWindow<wxBitmapButton>(m_form, wxID_EDIT)->IsEnabled());
        EXPECT_FALSE(findWindow<wxBitmapButton>(m_form, wxID_DELETE)->IsEnabled());
    }

    // Fills every field with acceptable values but does not open the entry, so new has to be
    // clicked first. The kind picked here is stored as the letter M.
    void fillNewEntry(const wxString& prefix)
    {
        m_prefix->SetValue(prefix);
        m_name->SetValue(wxS("新"));
        m_kind->SetSelection(m_kind->FindString(wxS("组装件")));
        m_remark->SetValue("r");
        m_sample->SetValue("s");
    }

    Rows stored(const std::string& prefix) const
    {
        // The prefix is pasted into the statement, so it must not contain a quote. Sorting by time
        // puts the newest version last, where the tests read it with back().
        return rowsOf("select name, template, remark from tbl_mat_prefix where prefix = '" + prefix +
                      "' order by log_time");
    }

    // These pointers are not owned: the windows belong to the frame, and makePage replaces them
    // all.
    kx_prefixCreator* m_page = nullptr;
    wxBitmapButton* m_new = nullptr;
    wxBitmapButton* m_copy = nullptr;
    wxBitmapButton* m_edit = nullptr;
    wxBitmapButton* m_delete = nullptr;
    wxButton* m_save = nullptr;
    wxButton* m_abort = nullptr;
    wxDataViewListCtrl* m_list = nullptr;
    kx_prefixDetail* m_form = nullptr;
};
} // namespace

TEST_F(PrefixPage, StartsWithItsToolbarAndAnEmptyListTheFormHidden)
{
    const struct
    {
        wxWindow* button;
        const wchar_t* tooltip;
    } buttons[] = {
        {m_new, L"创建一个新条目"},
        {m_copy, L"复制选中的条目到编辑区，根据已有的条目快速创建新条目"},
        {m_edit, L"编辑选中的条目"},
        {m_delete, L"删除选中的条目"},
    };
    for (const auto& b : buttons)
    {
        EXPECT_EQ(b.button->GetToolTipText(), b.tooltip);
        EXPECT_EQ(static_cast<wxBitmapButton*>(b.button)->GetBitmap().GetHeight(), 32);
    }
    // With nothing selected there is nothing to copy, edit or delete.
    expectBrowsing({true, false, false, false}, false);
    EXPECT_EQ(m_save->GetLabel(), wxS("保存"));
    EXPECT_EQ(m_abort->GetLabel(), wxS("放弃"));
    EXPECT_EQ(m_list->GetItemCount(), 0) << "nothing is read at construction";

    std::vector<wxString> headers;
    for (unsigned c = 0; c < m_list->GetColumnCount(); ++c)
    {
        const wxDataViewColumn* column = m_list->GetColumn(c);
        headers.push_back(column->GetTitle());
        EXPECT_TRUE(column->IsResizeable());
        // Only the prefix column can be sorted; c == 0 singles it out.
        EXPECT_EQ(column->IsSortable(), c == 0) << c;
    }
    EXPECT_EQ(headers, (std::vector<wxString>{wxS("前缀"), wxS("名称"), wxS("模板"), wxS("备注"), wxS("示例"),
                                              wxS("特有属性")}));

    auto* splitter = findWindow<wxSplitterWindow>(m_page);
    ASSERT_NE(splitter, nullptr);
    EXPECT_EQ(splitter->GetName(), "splitter");
    EXPECT_EQ(splitter->GetMinimumPaneSize(), 300);
    EXPECT_EQ(splitter->GetSplitMode(), wxSPLIT_VERTICAL);
    EXPECT_EQ(splitter->GetWindow1(), m_list);
    // At 0.5 a change of width is shared equally between the list and the form.
    EXPECT_EQ(splitter->GetSashGravity(), 0.5);
    EXPECT_TRUE(splitter->HasFlag(wxSP_3D));
    EXPECT_TRUE(m_list->HasFlag(wxDV_ROW_LINES));

    // The toolbar above the splitter, which takes the rest of the page; the
    // form above its button row, at the right.
    const int border = m_page->FromDIP(5);
    // The second entry has proportion 1 and the toolbar 0, so the splitter alone grows with the
    // page. The border is scaled for the display, as the expected value is.
    EXPECT_EQ(placingsOf(m_page->GetSizer()), (std::vector<Placing>{{0, wxTOP | wxLEFT, border}, {1, wxEXPAND, 0}}));
    EXPECT_EQ(placingsOf(m_new->GetParent()->GetSizer()), std::vector<Placing>(4, Placing{0, 0, 0}));
    EXPECT_EQ(placingsOf(m_form->GetParent()->GetSizer()),
              (std::vector<Placing>{{1, wxEXPAND, 0}, {0, wxALIGN_RIGHT | wxTOP | wxBOTTOM, border}}));

    EXPECT_EQ(findWindow<dlg_show_uniqueAttribute>(m_page), nullptr) << "the preview is made when it is used";
}

TEST_F(PrefixPage, ListsTheNewestVersionOfEveryPrefixWithTheNameOfItsKind)
{
    m_page->reloadDataIntoList();
    // The rows are sorted before comparing, so the test does not fix the order in which the page
    // lists them.
    Rows rows = cellsOf(m_list);
    std::sort(rows.begin(), rows.end());
    // A1 is stored twice and appears once, with the letter E of January 2 and not the S of January
    // 1. Q in B2 and the empty template in C3 both show the kind that is otherwise stored as P.
    // The NULL remark and attributes of B2 become empty cells.
    EXPECT_EQ(rows, (Rows{{"A1", "甲", "半成品组装件", "r", "s", R"([{"name":"L","type":4}])"},
                          {"B2", "乙", "外购件", "", "s", ""},
                          {"C3", "丙", "外购件", "r", "s", ""}}));
    EXPECT_EQ(m_kind->GetCount(), 5u) << "the kind choices are refilled";

    const struct
    {
        tp_partType partType;
        const char* table;
        const char* letters;
        std::vector<std::string> names;
    } catalogues[] = {
        {DOCUMENT, "tbl_doc_prefix", "WIY", {"PCB Layout文件", "需求规格书", "标准规范"}},
        {SUPPLIER, "tbl_sup_prefix", "CSP", {"咨询型", "贸易型", "来料加工型"}},
    };
    for (const auto& catalogue : catalogues)
    {
        // The running number becomes the prefix, so after sorting row i has to carry the i-th
        // name. The part type decides which table is read.
        for (int i = 0; i < 3; ++i)
            execute(kx_sqlite::getDatabase(), std::string("insert into ") + catalogue.table +
                                                  "(prefix, name, template) values('" + std::to_string(i) +
                                                  "', 'n', '" + catalogue.letters[i] + "')");
        // The part type is fixed when a page is built, so each catalogue needs a page of its own.
        makePage(catalogue.partType);
        m_page->reloadDataIntoList();
        std::vector<std::pair<std::string, std::string>> kinds;
        // Column 0 is the prefix and column 2 the name of the kind; the other columns play no part
        // here.
        for (const auto& row : cellsOf(m_list))
            kinds.emplace_back(row[0], row[2]);
        std::sort(kinds.begin(), kinds.end());
        EXPECT_EQ(kinds, (std::vector<std::pair<std::string, std::string>>{
                             {"0", catalogue.names[0]}, {"1", catalogue.names[1]}, {"2", catalogue.names[2]}}))
            << catalogue.table;
    }
}

TEST_F(PrefixPage, AnEmptyTableGivesAnEmptyListAndStillTheKindChoices)
{
    execute(kx_sqlite::getDatabase(), "delete from tbl_mat_prefix");
    m_page->reloadDataIntoList();
    EXPECT_EQ(m_list->GetItemCount(), 0);
    EXPECT_EQ(m_kind->GetCount(), 5u);

    // Clearing and filling are called directly to show that filling works from an empty control
    // and gives the same five choices.
    m_page->clearTemplateCtrl();
    EXPECT_EQ(m_kind->GetCount(), 0u);
    m_page->fillTemplateCtrl();
    EXPECT_EQ(m_kind->GetCount(), 5u);
}

TEST_F(PrefixPage, ShowsASelectedRowReadOnlyWhileBrowsing)
{
    m_page->reloadDataIntoList();
    select("A1");
    expectBrowsing({true, true, true, true}, true);
    EXPECT_EQ(m_prefix->GetValue(), "A1");
    EXPECT_EQ(m_name->GetValue(), wxS("甲"));
    EXPECT_EQ(m_kind->GetStringSelection(), wxS("半成品组装件"));
    EXPECT_EQ(m_remark->GetValue(), "r");
    EXPECT_FALSE(m_kind->IsEnabled());
    EXPECT_EQ(cellsInColumn(findWindow<wxDataViewListCtrl>(m_form, 10), 0), Names{"L"});

    // B2 has no attributes, so L from the row before must disappear. Otherwise the form would mix
    // two rows.
    select("B2");
    EXPECT_EQ(m_prefix->GetValue(), "B2");
    EXPECT_EQ(findWindow<wxDataViewListCtrl>(m_form, 10)->GetItemCount(), 0);

    // Removing the selection returns the page to its starting state, including an emptied form.
    selectRow(m_list, -1);
    expectBrowsing({true, false, false, false}, false);
    EXPECT_TRUE(m_prefix->IsEmpty());
}

TEST_F(PrefixPage, ANewEntryIsOpenUntilItIsAbortedAfterAYes)
{
    m_page->reloadDataIntoList();
    select("A1");
    // The click starts from a shown row on purpose. The old prefix and attributes have to go,
    // while the chosen kind remains.
    click(m_new);
    expectEditing();
    EXPECT_TRUE(m_prefix->IsEmpty());
    EXPECT_EQ(findWindow<wxDataViewListCtrl>(m_form, 10)->GetItemCount(), 0);
    EXPECT_EQ(m_kind->GetStringSelection(), wxS("半成品组装件")) << "the kind of the row shown stays chosen";

    // Another row chosen meanwhile leaves the entry alone.
    m_prefix->SetValue("N1");
    // The list still accepts selections during an entry, but the handler must not load the row
    // over what was typed.
    select("B2");
    expectEditing();
    EXPECT_EQ(m_prefix->GetValue(), "N1");
    selectRow(m_list, -1);
    expectEditing();

    {
        DialogScript script;
        // Answering no must leave both the state and the text. The second attempt, answered yes,
        // then finds the same entry still open.
        script.answerMessage(wxID_NO);
        click(m_abort);
        expectBox(script.only(), wxS("本操作会清除表单区的数据，是否继续?"), wxS("警告"), question, m_frame.get());
    }
    expectEditing();
    EXPECT_EQ(m_prefix->GetValue(), "N1");
    {
        DialogScript script;
        script.answerMessage(wxID_YES);
        click(m_abort);
    }
    expectBrowsing({true, false, false, false}, false);
    EXPECT_TRUE(m_prefix->IsEmpty());

    click(m_abort);  // browsing: no question
    expectBrowsing({true, false, false, false}, false);
}

TEST_F(PrefixPage, CopyAndEditOpenTheSelectedRowAndDoNothingWithoutOne)
{
    m_page->reloadDataIntoList();
    // Both buttons open the row in the same way, so one loop covers them. The difference shows
    // only when saving, where a copy asks about its own prefix and an edit does not.
    for (wxWindow* button : {m_copy, m_edit})
    {
        select("A1");
        click(button);
        expectEditing();
        EXPECT_EQ(m_prefix->GetValue(), "A1") << "a copy keeps the prefix too";
        EXPECT_EQ(m_kind->GetStringSelection(), wxS("半成品组装件"));
        EXPECT_EQ(cellsInColumn(findWindow<wxDataViewListCtrl>(m_form, 10), 0), Names{"L"});
        // Aborting asks first, so the answer has to be queued before the click. Without the abort
        // the next round would start with a locked toolbar.
        DialogScript script;
        script.answerMessage(wxID_YES);
        click(m_abort);
    }

    // After a save every button is enabled although nothing is selected.
    click(m_new);
    fillNewEntry("N1");
    click(m_save);
    // Asserted because the clicks below mean nothing on a disabled button. The handlers themselves
    // have to cope with an absent selection.
    ASSERT_EQ(toolbar(), std::vector<bool>(4, true));
    for (wxWindow* button : {m_copy, m_edit})
    {
        click(button);
        expectBrowsing({true, true, true, true}, false);
    }
    DialogScript script;
    script.answerMessage(wxID_YES);
    click(m_delete);
    // Four prefixes are listed: the three stored at the start and N1, saved above.
    EXPECT_EQ(listed().size(), 4u) << "nothing selected, nothing deleted";
}

TEST_F(PrefixPage, SavesANewPrefixAndReturnsToBrowsing)
{
    m_page->reloadDataIntoList();
    click(m_new);
    fillNewEntry("N1");
    // Gives only a name and a type. Saving writes the attribute in full, with false or null for
    // whatever was missing, as the stored text below shows.
    m_form->fillJson(R"([{"name":"A","type":32}])");
    click(m_save);

    expectBrowsing({true, true, true, true}, false);
    // Nothing is selected although copy, edit and delete are enabled. This is the state in which
    // those buttons have to do nothing.
    EXPECT_EQ(m_list->GetSelectedItemsCount(), 0);
    EXPECT_NE(rowOf("N1"), -1);
    EXPECT_TRUE(m_prefix->IsEmpty()) << "the form is cleared";
    // The kind is stored as its letter M, not as its name. The keys come out in alphabetical
    // order, as nlohmann's default object type sorts them.
    EXPECT_EQ(rowsOf("select template, unique_attribute from tbl_mat_prefix where prefix = 'N1'"),
              (Rows{{"M", R"([{"allow_null":false,"candidate_item":null,"multi_value":false,"name":"A",)"
                          R"("regular_expression":null,"remark":null,"type":32,"value":null}])"}}));
}

TEST_F(PrefixPage, AsksBeforeAListedPrefixGetsANewVersion)
{
    m_page->reloadDataIntoList();
    select("A1");
    // A copy keeps the prefix A1, so saving it unchanged always meets a listed prefix.
    click(m_copy);
    m_remark->SetValue("copied");
    {
        DialogScript script;
        script.answerMessage(wxID_NO);
        click(m_save);
        expectBox(script.only(), wxS("新建的编码前缀A1已经存在，请确认是否覆盖既有前缀信息"), wxS("前缀已存在"),
                  question, parentless());
    }
    expectEditing();
    // Two versions existed before, and refusing must not add a third.
    EXPECT_EQ(stored("A1").size(), 2u) << "nothing saved";

    {
        DialogScript script;
        script.answerMessage(wxID_YES);
        click(m_save);
    }
    expectBrowsing({true, true, true, true}, false);
    // Overwriting adds a version with the new remark; name and letter come from the copied row.
    EXPECT_EQ(stored("A1").back(), (std::vector<std::string>{"甲", "E", "copied"}));
    EXPECT_EQ(cellsOf(m_list)[static_cast<size_t>(rowOf("A1"))][3], "copied") << "the newer version is listed";

    // Letter case counts: "a1" is no listed prefix (the rules refuse it anyway).
    click(m_new);
    fillNewEntry("a1");
    DialogScript script;
    // Only one answer is queued. If a1 were taken for A1, the question about overwriting would
    // come up instead, and its caption would differ.
    script.answerMessage(wxID_OK);
    click(m_save);
    EXPECT_EQ(script.only().caption, wxS("数据有效性校验失败"));
}

TEST_F(PrefixPage, AnEditAsksOnlyWhenItTakesAnotherListedPrefix)
{
    m_page->reloadDataIntoList();
    select("A1");
    click(m_edit);
    m_remark->SetValue("edited");
    click(m_save);  // its own prefix: no question
    // Two stored versions become three: an edit adds a row and leaves the older ones.
    EXPECT_EQ(stored("A1").size(), 3u);
    EXPECT_EQ(cellsOf(m_list)[static_cast<size_t>(rowOf("A1"))][3], "edited");

    select("A1");
    click(m_edit);
    // Turns the edit into a takeover of another listed prefix, which has to be confirmed like a
    // new entry with that prefix.
    m_prefix->SetValue("B2");
    {
        DialogScript script;
        script.answerMessage(wxID_NO);
        click(m_save);
        expectBox(script.only(), wxS("新建的编码前缀B2已经存在，请确认是否覆盖既有前缀信息"), wxS("前缀已存在"),
                  question, parentless());
    }
    expectEditing();
    EXPECT_EQ(stored("B2").size(), 1u);

    m_prefix->SetValue("D4");  // no listed prefix: no question
    // The entry is still open after the refusal, so only the prefix had to be changed before
    // saving again.
    click(m_save);
    expectBrowsing({true, true, true, true}, false);
    EXPECT_EQ(stored("D4").size(), 1u);
    // Saving under another prefix is no renaming: D4 is added and A1 keeps its versions.
    EXPECT_NE(rowOf("A1"), -1) << "the old prefix stays";
    EXPECT_NE(rowOf("D4"), -1);
}

TEST_F(PrefixPage, AFailedSaveKeepsTheEntryAsItWasTyped)
{
    m_page->reloadDataIntoList();
    // Called with the prefix expected in the form. The remark is r in all its uses, since both
    // fillNewEntry and the stored C3 row hold that value.
    const auto expectKept = [&](const char* prefix) {
        expectEditing();
        EXPECT_EQ(m_prefix->GetValue(), prefix);
        EXPECT_EQ(m_remark->GetValue(), "r");
    };

    // The rules refuse it.
    click(m_new);
    fillNewEntry("N1");
    // An empty sample is enough for the rules to refuse the entry. It is put back afterwards, so
    // the later failures come from the database alone.
    m_sample->Clear();
    {
        DialogScript script;
        script.answerMessage(wxID_OK);
        click(m_save);
    }
    expectEditing();
    m_sample->SetValue("s");

    // The database refuses it.
    const std::string before = readFile(m_path);
    // Makes SQLite refuse every write on this connection while reading still works.
    execute(kx_sqlite::getDatabase(), "PRAGMA query_only = 1");
    {
        DialogScript script;
        script.answerMessage(wxID_OK);
        click(m_save);
        expectBox(script.only(), wxS("无法写入数据到文件，请检查后重试"), wxS("错误"), error, m_frame.get());
    }
    expectKept("N1");
    execute(kx_sqlite::getDatabase(), "PRAGMA query_only = 0");
    {
        // The second connection holds an exclusive lock, so writing fails as busy. Leaving the
        // block closes it, which rolls its transaction back and releases the lock for the steps
        // after.
        const Connection other = secondConnection(m_path);
        execute(other.get(), "BEGIN EXCLUSIVE");
        DialogScript script;
        script.answerMessage(wxID_OK);
        click(m_save);
        expectBox(script.only(), wxS("无法写入数据到文件，请检查后重试"), wxS("错误"), error, m_frame.get());
    }
    expectKept("N1");
    EXPECT_EQ(readFile(m_path), before);

    // An edit saved unchanged repeats the stored version.
    {
        // The open entry has to be given up before a row can be selected for editing.
        DialogScript abort;
        abort.answerMessage(wxID_YES);
        click(m_abort);
    }
    select("C3");
    click(m_edit);
    // C3 is stored with an empty template, so its first save with a chosen kind differs from the
    // stored row and succeeds. The second save then has nothing new and is refused.
    m_kind->SetSelection(m_kind->FindString(wxS("外购件")));
    click(m_save);  // a first version with the letter P
    select("C3");
    click(m_edit);
    DialogScript script;
    script.answerMessage(wxID_OK);
    click(m_save);
    EXPECT_EQ(script.only().caption, wxS("写入数据失败"));
    expectKept("C3");
    // The original row and the version with the letter P; the repeated save added none.
    EXPECT_EQ(stored("C3").size(), 2u);
}

TEST_F(PrefixPage, DeletesEveryVersionOfTheSelectedPrefixAfterAYes)
{
    m_page->reloadDataIntoList();
    select("A1");
    {
        DialogScript script;
        script.answerMessage(wxID_NO);
        click(m_delete);
        expectBox(script.only(), wxS("删除后无法恢复，请确认是否删除"), wxS("警告"), question, m_frame.get());
    }
    // Both versions are still stored after the no.
    EXPECT_EQ(stored("A1").size(), 2u);

    select("A1");
    {
        DialogScript script;
        script.answerMessage(wxID_YES);
        click(m_delete);
    }
    // A1 had two versions. If only the newest were deleted, the older one would come back into the
    // list.
    EXPECT_TRUE(stored("A1").empty());
    Names names = listed();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (Names{"B2", "C3"}));
    // The buttons are enabled as after a save, although the deleted row took the selection with
    // it.
    expectBrowsing({true, true, true, true}, false);
}

TEST_F(PrefixPage, AFailedDeleteIsShownAndRemovesNothing)
{
    // The bytes are D, 4 and 0xff, and the last is not valid UTF-8. The cast stores them as text
    // unchanged, and the list shows the bad byte as the octal escape \377.
    execute(kx_sqlite::getDatabase(), "insert into tbl_mat_prefix(prefix, name, template) "
                                      "values(CAST(X'4434ff' AS TEXT), 'n', 'P')");
    m_page->reloadDataIntoList();
    // `listedAfter`: a delete that ran reads the list again.
    const auto expectRefused = [&](const std::string& prefix, const std::string& line, const Names& listedAfter) {
        select(prefix);
        LogCapture log(prefixCreatorLogger());
        DialogScript script;
        // The first answer is for the question, the second closes the error box that follows.
        script.answerMessage(wxID_YES).answerMessage(wxID_OK);
        click(m_delete);
        ASSERT_EQ(script.shown().size(), 2u);
        expectBox(script.shown()[1], wxS("遇到未知错误"), wxS("写入数据失败"), error, m_frame.get());
        EXPECT_EQ(log.lines(), (std::vector<LogLine>{{err, line}}));
        // Sorted because only the set of listed prefixes matters, not their order.
        Names names = listed();
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, listedAfter);
    };
    const Names all{"A1", "B2", "C3", "D4\\377"};

    execute(kx_sqlite::getDatabase(), "PRAGMA query_only = 1");
    // The statement is prepared but fails when run, so the list is not read again and stays
    // complete.
    expectRefused("A1", "Fail to step:attempt to write a readonly database", all);
    execute(kx_sqlite::getDatabase(), "PRAGMA query_only = 0");
    {
        // With the lock held even reading would fail, so a reload here would open another box than
        // the two expected.
        const Connection other = secondConnection(m_path);
        execute(other.get(), "BEGIN EXCLUSIVE");
        expectRefused("A1", "Fail to step:database is locked", all);
    }
    EXPECT_EQ(stored("A1").size(), 2u);

    // Deleting matched no row: the listed text is not the stored bytes, or
    // another program deleted the rows first.
    expectRefused("D4\\377", "Fail to delete:no stored row has the prefix D4\\377", all);
    EXPECT_EQ(rowsOf("select count(*) from tbl_mat_prefix where prefix = CAST(X'4434ff' AS TEXT)"), Rows{{"1"}});
    // The temporary connection closes at the end of the statement. The page still lists B2, which
    // is the situation when another program was faster.
    execute(secondConnection(m_path).get(), "delete from tbl_mat_prefix where prefix = 'B2'");
    // The statement ran without deleting anything, and the reload that follows drops the outdated
    // B2.
    expectRefused("B2", "Fail to delete:no stored row has the prefix B2", Names{"A1", "C3", "D4\\377"});

    makeDatabase(file("bare.db"), "create table other(x)");
    ASSERT_TRUE(kx_sqlite::openSqlite(file("bare.db")));
    // Here not even the statement can be prepared. The list still shows the rows of the database
    // before, because nothing was reloaded.
    expectRefused("A1", "Fail to prepare:no such table: tbl_mat_prefix", Names{"A1", "C3", "D4\\377"});
}

TEST_F(PrefixPage, APrefixTheDatabaseCannotBindIsShownAndNothingIsDeleted)
{
    // One byte longer than the limit of 200 set below, so this prefix is the smallest that can no
    // longer be bound.
    const std::string longPrefix(201, 'A');
    execute(kx_sqlite::getDatabase(),
            "insert into tbl_mat_prefix(prefix, name, template) values('" + longPrefix + "', 'n', 'P')");
    m_page->reloadDataIntoList();
    // Returns the previous limit, which is needed to restore it. It is lowered only after the
    // reload, since reading a value of 201 bytes would exceed it as well.
    const int unlimited = sqlite3_limit(kx_sqlite::getDatabase(), SQLITE_LIMIT_LENGTH, 200);
    select(longPrefix);

    LogCapture log(prefixCreatorLogger());
    DialogScript script;
    script.answerMessage(wxID_YES).answerMessage(wxID_OK);
    click(m_delete);
    ASSERT_EQ(script.shown().size(), 2u);
    expectBox(script.shown()[1], wxS("绑定编码前缀失败"), wxS("数据有效性校验失败"), error, m_frame.get());
    EXPECT_EQ(log.lines(), (std::vector<LogLine>{{err, "Fail to bind prefix:string or blob too big"}}));
    // The three fixture prefixes and the long one.
    EXPECT_EQ(listed().size(), 4u) << "the list is not reloaded";
    // Restored before the row is read back, because the lowered limit also applies to values that
    // a query returns.
    sqlite3_limit(kx_sqlite::getDatabase(), SQLITE_LIMIT_LENGTH, unlimited);
    EXPECT_EQ(stored(longPrefix).size(), 1u);
}

TEST_F(PrefixPage, AReloadWhileBrowsingEmptiesAndHidesTheForm)
{
    m_page->reloadDataIntoList();
    select("A1");
    ASSERT_TRUE(m_form->IsShown());

    // Creating a database makes it the current one, so the next reload reads an empty prefix table
    // while the form still shows a row of the old one.
    ASSERT_TRUE(kx_sqlite::createNewSqlite(file("other.db")));
    m_page->reloadDataIntoList();
    EXPECT_EQ(m_list->GetItemCount(), 0);
    EXPECT_FALSE(m_form->IsShown());
    EXPECT_TRUE(m_prefix->IsEmpty()) << "no row of the database before stays";
}

TEST_F(PrefixPage, AReloadWhileAnEntryIsOpenKeepsItButDropsTheKindChoice)
{
    m_page->reloadDataIntoList();
    click(m_new);
    fillNewEntry("N1");
    m_page->reloadDataIntoList();
    expectEditing();
    EXPECT_EQ(m_prefix->GetValue(), "N1");
    // Reloading replaces the entries of the kind control, and the choice goes with them. The typed
    // fields are not touched, but a kind has to be chosen again before saving.
    EXPECT_EQ(m_kind->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(m_kind->GetCount(), 5u);
}

TEST_F(PrefixPage, ReportsAListItCannotRead)
{
    // One box and log line per failed read. A list read cut short still
    // refreshes the kind choices; one that cannot be prepared leaves them.
    const auto expectReported = [&](const std::vector<std::string>& lines, const Names& kinds) {
        LogCapture log(prefixCreatorLogger());
        DialogScript script;
        for (size_t i = 0; i < lines.size(); ++i)
            script.answerMessage(wxID_OK);
        m_page->reloadDataIntoList();
        // Fatal, because the loop below uses the index to reach every box.
        ASSERT_EQ(script.shown().size(), lines.size());
        std::vector<LogLine> logged;
        for (size_t i = 0; i < lines.size(); ++i)
        {
            expectBox(script.shown()[i], wxS("读取编码信息失败"), wxS("读取失败"), error, m_frame.get());
            logged.push_back({err, lines[i]});
        }
        EXPECT_EQ(log.lines(), logged);
        EXPECT_EQ(m_list->GetItemCount(), 0);
        Names choices;
        for (const wxString& choice : m_kind->GetStrings())
            choices.push_back(choice.utf8_string());
        EXPECT_EQ(choices, kinds);
    };
    m_page->reloadDataIntoList();
    // The choices have to be there first; otherwise their absence after the locked read would
    // prove nothing.
    ASSERT_EQ(m_kind->GetCount(), 5u);
    {
        // Locked, the kind list cannot be read either: the choices are emptied.
        const Connection other = secondConnection(m_path);
        execute(other.get(), "BEGIN EXCLUSIVE");
        // Two lines, one for the prefix list and one for the kind list, which is read separately.
        expectReported({"Fail to step:database is locked", "Fail to step:database is locked"}, {});
    }

    // A file whose prefix rows break off: the overflow pages of a long row
    // are zeroed. Its own kind list stays readable.
    const std::string damaged = file("damaged.db");
    ASSERT_TRUE(kx_sqlite::createNewSqlite(damaged));
    // The attribute text of Z9 has 20000 characters, far more than a page of 4096 bytes, so SQLite
    // moves the rest into overflow pages. The kind list gets a time in the year 2999, which makes
    // it the newest version.
    execute(kx_sqlite::getDatabase(),
            "insert into tbl_mat_prefix(prefix, name, template, unique_attribute) values"
            "('A1', 'n', 'P', ''), ('Z9', 'n', 'P', printf('%.*c', 20000, 'x'));"
            "insert into tbl_mat_template(template, log_time) values"
            "('[{\"name\":\"损坏库的种类\",\"id\":80}]', '2999-01-01 00:00:00')");
    // Closes the connection before the file is changed underneath it, so its cached pages can
    // neither hide nor overwrite the damage.
    kx_sqlite::m_sqlite.reset();
    // SQLite's dbstat table gives the number of each page and what it is used for. The query
    // returns only the overflow pages of the prefix table, so the rest of the file stays intact.
    const Names overflow = columnOf("select pageno from dbstat where name = 'tbl_mat_prefix' and pagetype = 'overflow'",
                                    secondConnection(damaged).get());
    ASSERT_FALSE(overflow.empty());
    std::string bytes = readFile(damaged);
    const size_t pageSize = 4096;
    // Page numbers start at 1, so page 3 begins at byte (3 - 1) * 4096 = 8192. An overflow page
    // starts with the number of the next one; zeroed, the chain ends before the text is complete.
    for (const std::string& page : overflow)
        bytes.replace((std::stoul(page) - 1) * pageSize, pageSize, pageSize, '\0');
    writeFile(damaged, bytes);
    ASSERT_TRUE(kx_sqlite::openSqlite(damaged));
    // Reading breaks off at Z9. A1 would have been readable, but a list cut short is not shown.
    expectReported({"Fail to step:database disk image is malformed"}, {"损坏库的种类"});

    makeDatabase(file("bare.db"), "create table other(x)");
    ASSERT_TRUE(kx_sqlite::openSqlite(file("bare.db")));
    // The read fails before it starts, so the kind choices of the damaged database remain.
    expectReported({"Fail to prepare sql:" + db_tbl_mat_prefix::m_sql_queryAllItem}, {"损坏库的种类"});

    writeFile(file("notes.db"), "no database, only text\n");
    // SQLite does not look at the content when it opens a file, so opening succeeds. The first
    // prepared statement is what fails.
    ASSERT_TRUE(kx_sqlite::openSqlite(file("notes.db")));
    expectReported({"Fail to prepare sql:" + db_tbl_mat_prefix::m_sql_queryAllItem}, {"损坏库的种类"});

}

TEST_F(PrefixPage, APageOfNoCatalogueReadsAndDeletesNothing)
{
    makePage(NOTHING);
    LogCapture log(prefixCreatorLogger());
    m_page->reloadDataIntoList();
    EXPECT_EQ(m_list->GetItemCount(), 0);
    EXPECT_EQ(log.lines(), (std::vector<LogLine>{{critical, "The part type can not be NOTHING"}}));

    // Nothing can be loaded on this page, so a row is put in by hand, with one value for each of
    // the six columns. It names a prefix that really exists in the material table.
    wxVector<wxVariant> row(6, wxVariant(wxString()));
    row[0] = wxVariant("A1");
    m_list->AppendItem(row);
    select("A1");
    // Removes the line from the reload, so that only the message of the deletion is compared.
    log.clear();
    DialogScript script;
    script.answerMessage(wxID_YES);
    click(m_delete);
    EXPECT_EQ(log.lines(), (std::vector<LogLine>{{critical, "The part type can not be nothing"}}));
    // Both versions of A1 are still stored: a page of no part type must not fall back to a table.
    EXPECT_EQ(stored("A1").size(), 2u);
}

TEST_F(PrefixPage, ShowsWhatItCanReadOfUnreadableAttributesAndOpensNoEntryWithThem)
{
    // The first attribute can be read, the second has a number as its name. The reader therefore
    // fails halfway, with L already taken over.
    execute(kx_sqlite::getDatabase(), R"(update tbl_mat_prefix set unique_attribute = '[{"name":"L"},{"name":7}]' )"
                                      R"(where prefix = 'A1')");
    m_page->reloadDataIntoList();
    {
        DialogScript script;
        script.answerMessage(wxID_OK);
        select("A1");
        expectBox(script.only(), wxS("读取特有属性时发生类型错误"), wxS("解析错误"), wxOK | wxCENTRE | wxICON_NONE,
                  parentless());
    }
    // The row is shown despite the error, and the buttons stay enabled so that it can still be
    // deleted.
    expectBrowsing({true, true, true, true}, true);
    EXPECT_EQ(cellsInColumn(findWindow<wxDataViewListCtrl>(m_form, 10), 0), Names{"L"});

    // A partial list saved would become the newest version.
    for (wxWindow* button : {m_copy, m_edit})
    {
        DialogScript script;
        script.answerMessage(wxID_OK);
        click(button);
        EXPECT_EQ(script.only().message, wxS("读取特有属性时发生类型错误"));
        // The button ends in browsing with the same row, and the fault is reported anew on each
        // attempt.
        expectBrowsing({true, true, true, true}, true);
        EXPECT_EQ(m_prefix->GetValue(), "A1");
    }
}

TEST_F(PrefixPage, ARowOfStoredBytesThatAreNoTextShowsThemEscapedAndOpensNoEntry)
{
    const struct
    {
        const char* values;  // prefix, name, template, remark, sample, unique_attribute
        // Bytes that are no text appear as octal escapes. In U2 the bytes e7 94 b2 form a
        // character, while the cut pair e7 94 becomes \347\224. The blob X'72' shows as r and
        // looks normal, yet it counts as unreadable, because saving would turn it into text.
        Names cells;
        // The columns the log names; none for a readable row.
        const char* unreadable;
        // Escaped attributes are no JSON: selecting the row reports them too.
        bool attributesReported;
    } cases[] = {
        {R"('U1', 'n', 'P', 'r', 's', CAST(X'5b7b226e616d65223a22ff227d5d' AS TEXT))",
         {"U1", "n", "外购件", "r", "s", R"([{"name":"\377"}])"}, "unique_attribute", true},
        // A name cut inside its last character; a blob, even of plain ASCII.
        {"'U2', CAST(X'e794b2e794' AS TEXT), 'P', X'72', 's', ''", {"U2", "甲\\347\\224", "外购件", "r", "s", ""},
         "name, remark", false},
        {"CAST(X'5533ff' AS TEXT), 'n', X'45', 'r', 's', ''", {"U3\\377", "n", "半成品组装件", "r", "s", ""},
         "prefix, template", false},
        // NULL and an empty blob hold no bytes to read.
        {"'U4', 'n', 'P', NULL, 's', X''", {"U4", "n", "外购件", "", "s", ""}, "", false},
    };
    for (const auto& c : cases)
        execute(kx_sqlite::getDatabase(),
                std::string("insert into tbl_mat_prefix(prefix, name, template, remark, sample, unique_attribute) "
                            "values(") +
                    c.values + ")");
    // Counts all rows, so the final comparison would reveal a version saved by any of the clicks
    // below.
    const Rows storedBefore = rowsOf("select count(*) from tbl_mat_prefix");
    m_page->reloadDataIntoList();

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.cells[0]);
        const int row = rowOf(c.cells[0]);
        ASSERT_NE(row, -1);
        EXPECT_EQ(cellsOf(m_list)[static_cast<size_t>(row)], c.cells);
        {
            DialogScript script;
            // Only U1 opens a box when it is selected; an answer left over in the other cases
            // would be for a box that does not come.
            if (c.attributesReported)
                script.answerMessage(wxID_OK);
            select(c.cells[0]);
        }
        expectBrowsing({true, true, true, true}, true);
        EXPECT_EQ(m_name->GetValue().utf8_string(), c.cells[1]);
        // An empty column list marks the row that can be edited normally. It is opened and
        // aborted, and the checks for refused rows are skipped.
        if (!*c.unreadable)
        {
            click(m_edit);
            expectEditing();
            DialogScript abort;
            abort.answerMessage(wxID_YES);
            click(m_abort);
            continue;
        }
        // Saved, the escapes would replace the stored bytes as the newest version.
        for (wxWindow* button : {m_copy, m_edit})
        {
            // Made new for each button, so exactly one line per click is compared. It names the
            // prefix and the affected columns, separated by commas.
            LogCapture log(prefixCreatorLogger());
            DialogScript script;
            script.answerMessage(wxID_OK);
            click(button);
            expectBox(script.only(), wxS("特有属性解析错误"), wxS("解析错误"), wxOK | wxCENTRE | wxICON_NONE,
                      parentless());
            EXPECT_EQ(log.lines(), (std::vector<LogLine>{{err, "Unreadable stored text in the row of prefix " +
                                                                   c.cells[0] + ": " + c.unreadable}}));
            expectBrowsing({true, true, true, true}, true);
            EXPECT_EQ(m_prefix->GetValue().utf8_string(), c.cells[0]) << "the row stays on show";
        }
    }
    EXPECT_EQ(rowsOf("select count(*) from tbl_mat_prefix"), storedBefore);
}

TEST_F(PrefixPage, ActivatingARowOpensNoPreviewWithoutAttributesOrWhileEditing)
{
    m_page->reloadDataIntoList();
    DialogScript script;  // answers nothing: a preview or a box would be refused
    select("B2");
    activateSelection(m_list);
    EXPECT_TRUE(script.shown().empty()) << "a row without attributes opens nothing";
    expectBrowsing({true, true, true, true}, true);
    EXPECT_EQ(m_prefix->GetValue(), "B2");

    // A1's attributes would be shown, or refused with a box, while browsing.
    select("A1");
    // While an entry is open, activating the row must do nothing, although the same row has
    // attributes to show.
    click(m_edit);
    activateSelection(m_list);
    EXPECT_TRUE(script.shown().empty()) << "a row being edited opens nothing";
    expectEditing();
    EXPECT_EQ(m_prefix->GetValue(), "A1");
}

TEST_F(PrefixPage, ActivatingABrowsedRowShowsItsAttributesInThePreview)
{
    // Written with all the keys an attribute has, because the preview needs more than the form
    // does. A1, with only name and type, serves as the counterexample below.
    const std::string stored = R"([{"allow_null":false,"candidate_item":null,"multi_value":false,"name":"L",)"
                               R"("regular_expression":null,"remark":"r","type":4,"value":null}])";
    execute(kx_sqlite::getDatabase(), "update tbl_mat_prefix set unique_attribute = '" + stored + "' where prefix = 'B2'");
    m_page->reloadDataIntoList();
    select("B2");
    wxString shownText;
    DialogScript script;
    // The text is copied out while the preview is open, since the window no longer exists after
    // the click returns.
    script.answerWith([&](wxDialog* dialog) {
        EXPECT_NE(dynamic_cast<dlg_show_uniqueAttribute*>(dialog), nullptr);
        for (wxWindow* child : dialog->GetChildren())
            if (auto* text = dynamic_cast<wxTextCtrl*>(child); text && text->IsMultiLine())
                shownText = text->GetValue();
        return wxID_CANCEL;
    });
    activateSelection(m_list);
    expectDialog(script.only(), wxS("特有属性"), m_page, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX);
    // The preview shows the stored JSON indented by four blanks, so the expected text is made by
    // parsing and writing it again.
    EXPECT_EQ(shownText.utf8_string(), nlohmann::json::parse(stored).dump(4));
    EXPECT_EQ(findWindow<dlg_show_uniqueAttribute>(m_page), nullptr) << "the preview goes once closed";
    expectBrowsing({true, true, true, true}, true);

    // A stored text the preview cannot read is reported, and no preview opens.
    select("A1");
    DialogScript fault;
    fault.answerMessage(wxID_OK);
    activateSelection(m_list);
    EXPECT_EQ(fault.only().caption, wxS("解析错误"));
}


TEST_F(PrefixPage, AttributesTooManyToPreviewAreRefusedWithTheirCountAndKeptWhole)
{
    // Attributes of a kind the value form shows by name only: the cheapest rows.
    const auto attributesOf = [](int count) {
        nlohmann::json list = nlohmann::json::array();
        for (int i = 0; i < count; ++i)
            list.push_back({{"allow_null", true},   {"candidate_item", nullptr}, {"multi_value", false},
                            {"name", std::to_string(i)}, {"regular_expression", nullptr}, {"remark", ""},
                            {"type", 64},           {"value", nullptr}});
        return list.dump();
    };
    const auto rowsInPreview = [](wxDialog* dialog) {
        auto* form = findWindow<ctUniqueAttributeManager>(dialog);
        // Counts the child windows of the value form, which come to one for each of these
        // attributes. Without a form it gives 0, so a missing preview fails the comparison.
        return form ? form->GetChildren().size() : 0u;
    };
    LogCapture log(prefixCreatorLogger());
    const struct
    {
        // The two counts lie on either side of the limit: 1000 are still shown, 1001 are not.
        int attributes;
        bool previewed;
    } cases[] = {{1000, true}, {1001, false}};
    for (const auto& c : cases)
    {
        execute(kx_sqlite::getDatabase(), "update tbl_mat_prefix set unique_attribute = '" +
                                              attributesOf(c.attributes) + "' where prefix = 'B2'");
        m_page->reloadDataIntoList();
        select("B2");
        log.clear();
        DialogScript script;
        // Starts at 0, so a callback that did not run cannot pass for a complete preview.
        std::size_t previewRows = 0;
        if (c.previewed)
            script.answerWith([&](wxDialog* dialog) {
                previewRows = rowsInPreview(dialog);
                return wxID_CANCEL;
            });
        else
            script.answerMessage(wxID_OK);
        activateSelection(m_list);
        // One dialog in both cases, either the preview or the refusal; never both.
        ASSERT_EQ(script.shown().size(), 1u) << c.attributes;
        if (c.previewed)
        {
            EXPECT_EQ(previewRows, 1000u);
            EXPECT_TRUE(log.lines().empty());
            continue;
        }
        expectBox(script.only(), wxS("特有属性过多，无法预览：共1001个属性，最多可预览1000个"), wxS("预览失败"), error,
                  m_frame.get());
        // Logged as a warning, since the stored data is in order and only the preview is refused.
        EXPECT_EQ(log.lines(), (std::vector<LogLine>{{spdlog::level::warn, "The prefix B2 holds 1001 unique "
                                                                            "attributes, more than the 1000 the "
                                                                            "preview shows"}}));
        EXPECT_EQ(findWindow<dlg_show_uniqueAttribute>(m_page), nullptr) << "no preview was made";
    }

    // The form shows all of them, and a copy saves all of them.
    expectBrowsing({true, true, true, true}, true);
    EXPECT_EQ(findWindow<wxDataViewListCtrl>(m_form, 10)->GetItemCount(), 1001);
    click(m_copy);
    // An unlisted prefix, so saving asks no question. The remark is filled in because B2 has none
    // stored.
    m_prefix->SetValue("B3");
    m_remark->SetValue("r");
    click(m_save);
    // SQLite counts the elements of the stored array itself, so the result does not depend on how
    // the page reads it.
    EXPECT_EQ(rowsOf("select json_array_length(unique_attribute) from tbl_mat_prefix where prefix = 'B3'"),
              Rows{{"1001"}});
}

#include "button_event.h"
#include "deletion_watch.h"
#include "dialog_script.h"
#include "dlg_template.h"
#include "kind_list_fixture.h"
#include "kx_sqlite.h"
#include "kx_tplCreator.h"
#include "same_picture.h"
#include "templateItemInfo.h"
#include "template_event.h"
#include "wxResource.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/dataview.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>
#include <optional>

using spdlog::level::err;

namespace
{
const std::string materialTable = "tbl_mat_template";

// Material-only tests. They run against the first catalogue, whose lists live in the table that
// storeMaterialList rewrites.
class KindListTest : public TemplateTest
{
protected:
    // Replaces the stored material lists by one row holding `sqlValue`
    // (an SQL literal), or by none.
    void storeMaterialList(const char* sqlValue)
    {
        // Rows already present go first, the default list of a new database included, so that a
        // reload can only find the row given here. A null pointer leaves the table empty, while
        // the text "NULL" inserts a row whose template is SQL NULL; the reload treats these two
        // differently.
        execute("delete from tbl_mat_template");
        if (sqlValue)
            execute(std::string("insert into tbl_mat_template(template) values(") + sqlValue + ")");
    }

    kx_tplCreator* materialPanel() { return catalogues()[0].make(m_frame.get()); }
};

class KindListPanel : public KindListTest, public testing::WithParamInterface<int>
{
protected:
    const Catalogue& catalogue() const { return catalogues().at(static_cast<std::size_t>(GetParam())); }
    kx_tplCreator* makePanel() { return catalogue().make(m_frame.get()); }

    std::vector<KindRow> presetsShown(kx_tplCreator* panel)
    {
        click(panel->FindWindow(kx_tplCreator::m_id_btn_fill));
        return rowsShown(panel);
    }

    // The item dialog is found as a direct child of the panel, and the first match wins. The
    // result is null when the panel has no such child.
    dlg_template* dialogOf(const wxWindow* panel)
    {
        for (wxWindow* child : panel->GetChildren())
            if (auto* dialog = dynamic_cast<dlg_template*>(child))
                return dialog;
        return nullptr;
    }

    // Answers the next item dialog with the two texts and OK.
    static std::function<int(wxDialog*)> confirming(const std::string& name, const std::string& value,
                                                    std::vector<std::string>* offered = nullptr)
    {
        return [=](wxDialog* dialog) {
            const std::vector<wxTextCtrl*> fields = fieldsOf(dialog);
            if (offered)
                *offered = {fields.at(0)->GetValue().utf8_string(), fields.at(1)->GetValue().utf8_string()};
            fields.at(0)->SetValue(wxString::FromUTF8(name));
            fields.at(1)->SetValue(wxString::FromUTF8(value));
            click(dialog->FindWindow(dlg_template::m_id_btn_ok));
            return wxID_OK;
        };
    }

    // Queues an item event as the dialog would. wxPostEvent copies the event but the client data
    // is a bare pointer, so the record must come from `new` and is the panel's to delete once the
    // event has been handled.
    void post(wxWindow* panel, const wxEventType& type, templateItemInfo* item)
    {
        wxCommandEvent event(type, 0);
        event.SetClientData(item);
        wxPostEvent(panel, event);
    }

    // Some catalogues log one error-level line for each item event they receive, refused and empty
    // ones included; the others log nothing. `items` is thus the number of events handled, not the
    // number of rows changed.
    std::vector<LogLine> receivedLines(std::size_t items) const
    {
        return catalogue().logsReceivedItems ? std::vector<LogLine>(items, {err, "recv_templateInfo"})
                                             : std::vector<LogLine>();
    }
};

// The upper bound of Range is exclusive, so the parameters are 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Catalogues, KindListPanel, testing::Range(0, 3), catalogueName);

// Takes the code point as a number because a C++ literal cannot name a lone surrogate such as
// U+D800 by a universal character name.
wxString character(std::uint32_t code)
{
    return wxString(wxUniChar(code));
}
} // namespace

TEST_P(KindListPanel, ShowsItsHeadingTheFillButtonAndTwoEditableColumns)
{
    kx_tplCreator* panel = makePanel();

    // The heading has to be the first child the panel creates, since it is looked up by position
    // and not by id.
    auto* heading = dynamic_cast<wxStaticText*>(panel->GetChildren().GetFirst()->GetData());
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->GetLabel().utf8_string(), catalogue().heading);

    // Entries stand in the order the buttons have in the bar, which is not the order of their ids.
    // Only the fill button starts enabled, as the others need a list that has been loaded or a
    // selected row.
    const struct
    {
        int id;
        const char* icon;
        const char* tooltip;
        bool enabled;
    } buttons[] = {{3, "YTEU007", "使用预设内容填充", true},
                   {0, "YTEU006", "添加一个条目", false},
                   {2, "YTEU004", "编辑选中条目", false},
                   {1, "YTEU003", "删除选中条目", false}};
    auto* first = dynamic_cast<wxBitmapButton*>(panel->FindWindow(buttons[0].id));
    ASSERT_NE(first, nullptr);
    const wxWindow* bar = first->GetParent();
    EXPECT_NE(bar, panel);
    EXPECT_EQ(bar->GetWindowStyleFlag() & wxBORDER_MASK, wxBORDER_THEME);
    // This has to be an ASSERT: the loop below indexes `buttons` by the child's place and would
    // run past its end if the bar held a fifth child.
    ASSERT_EQ(bar->GetChildren().GetCount(), std::size(buttons));
    std::size_t place = 0;
    for (const wxWindow* child : bar->GetChildren())
    {
        const auto& expected = buttons[place++];
        auto* button = dynamic_cast<const wxBitmapButton*>(child);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetId(), expected.id);
        EXPECT_EQ(button->GetToolTipText().utf8_string(), expected.tooltip);
        EXPECT_EQ(button->IsEnabled(), expected.enabled) << expected.id;
        EXPECT_TRUE(samePicture(button->GetBitmapLabel(), wxResource::loadSvgBaseHeight(expected.icon, 32)))
            << expected.id;
    }

    wxDataViewListCtrl* list = listOf(panel);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetParent(), panel);
    EXPECT_NE(list->GetWindowStyleFlag() & wxDV_ROW_LINES, 0);
    ASSERT_EQ(list->GetColumnCount(), 2u);
    const char* titles[] = {"模板名称", "模板ID"};
    for (unsigned c = 0; c < 2; ++c)
    {
        const wxDataViewColumn* column = list->GetColumn(c);
        EXPECT_EQ(column->GetTitle().utf8_string(), titles[c]);
        EXPECT_EQ(column->GetRenderer()->GetMode(), wxDATAVIEW_CELL_EDITABLE);
        EXPECT_EQ(column->GetAlignment(), wxALIGN_LEFT);
        EXPECT_TRUE(column->IsResizeable());
    }
    // The list takes the panel's room below the heading and the bar.
    expectPlacing(panel->GetSizer()->GetItem(list), {1, wxEXPAND, 0});
    EXPECT_EQ(list->GetItemCount(), 0) << "nothing is read before a reload";
}

TEST_P(KindListPanel, FillShowsThePresetKindsOnceHoweverOftenItRuns)
{
    kx_tplCreator* panel = makePanel();
    // A row from before must disappear. If Fill appended to the list, the count below would be one
    // too high, and the second run would double it.
    showRows(panel, {{"旧的", "Z"}});
    const std::vector<KindRow> once = presetsShown(panel);
    ASSERT_EQ(once.size(), catalogue().presetCount);
    EXPECT_EQ(once.front(), catalogue().firstPreset);
    EXPECT_EQ(once.back(), catalogue().lastPreset);
    EXPECT_EQ(presetsShown(panel), once);
}

// Compares three sources of the same kinds: the default row of a new database, the Fill button,
// and the panel's own saved text after a reload.
TEST_P(KindListPanel, StoresThePresetsAsCompactJsonAsNewsDefaultListReadsBackToThem)
{
    holdNewDatabase();
    kx_tplCreator* panel = makePanel();
    panel->reloadDataIntoList();
    const std::vector<KindRow> defaults = rowsShown(panel);
    EXPECT_EQ(presetsShown(panel), defaults);

    // The default list was stored tab-indented; saved again it is compact.
    showRows(panel, defaults);
    EXPECT_TRUE(panel->save());
    const std::vector<std::string> rows = stored(catalogue().table);
    // Saving inserts a row and leaves the default one in place, hence two rows, with the panel's
    // text second.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], catalogue().filledJson);

    // Emptying the list first means the rows checked below can only come from the reload. Both
    // stored rows may carry the same second, but they describe the same kinds, so either one gives
    // this result.
    showRows(panel, {});
    panel->reloadDataIntoList();
    EXPECT_EQ(rowsShown(panel), defaults);
    EXPECT_TRUE(m_log.lines().empty());
}

// An id is the first UTF-8 byte of the id text, stored as a signed 8-bit number. "12" gives the
// byte of "1", 49; an empty text gives 0; "中" begins with 0xE4, which is 228 - 256 = -28; "é"
// begins with 0xC3, which is 195 - 256 = -61.
TEST_F(KindListTest, StoresTheFirstByteOfEachIdTextAndEscapesNames)
{
    holdNewDatabase();
    storeMaterialList(nullptr);
    kx_tplCreator* panel = materialPanel();
    showRows(panel, {{"外购件", "P"},
                     {"twelve", "12"},
                     {"none", ""},
                     {"中间件", "中"},
                     {"accent", "é"},
                     {"say \"so\"", "\\"},
                     {"back\\slash", "\t"},
                     {"tab\there", "P"},
                     {std::string("control\x01", 8), "P"},
                     {"lone", "P"}});
    // A name that has no UTF-8 form: wx keeps a lone surrogate.
    listOf(panel)->SetTextValue(wxS("lone ") + character(0xD800), 9, 0);

    ASSERT_TRUE(panel->save());
    // Quotes, backslashes, tabs and control characters in names are escaped, other characters stay
    // as UTF-8, and the name with the lone surrogate is stored as an empty text.
    const std::string expected =
        R"([{"id":80,"name":"外购件"},{"id":49,"name":"twelve"},{"id":0,"name":"none"},)"
        R"({"id":-28,"name":"中间件"},{"id":-61,"name":"accent"},{"id":92,"name":"say \"so\""},)"
        R"({"id":9,"name":"back\\slash"},{"id":80,"name":"tab\there"},{"id":80,"name":"control\u0001"},)"
        R"({"id":80,"name":""}])";
    ASSERT_EQ(stored(materialTable).back(), expected);

    // Read back and saved again, the list stores the same text.
    panel->reloadDataIntoList();
    // The id texts themselves may change on the way: "12" comes back as "1" and "中" as another
    // character beginning with 0xE4. Their first bytes stay the same, so the second save must give
    // identical JSON.
    ASSERT_TRUE(panel->save());
    EXPECT_EQ(stored(materialTable).back(), expected);
    EXPECT_TRUE(m_log.lines().empty());
}

TEST_F(KindListTest, AnEmptyListIsStoredAsAnEmptyArrayAndEverySaveAddsARow)
{
    holdNewDatabase();
    kx_tplCreator* panel = materialPanel();
    // Without the default row, the two saves below account for every row in the table.
    storeMaterialList(nullptr);
    EXPECT_TRUE(panel->save());
    EXPECT_TRUE(panel->save());
    EXPECT_EQ(stored(materialTable), (std::vector<std::string>{"[]", "[]"}));

    // A row is put on screen so that the empty result proves the reload cleared the list instead
    // of leaving it alone.
    showRows(panel, {{"外购件", "P"}});
    panel->reloadDataIntoList();
    EXPECT_TRUE(rowsShown(panel).empty());
    EXPECT_TRUE(m_log.lines().empty());
}

TEST_F(KindListTest, ReloadShowsTheNewestStoredListOrLogsWhyItCannot)
{
    // Nesting in a member nobody reads still counts.
    const std::string deep =
        R"('[{"name":"a","id":80,"x":)" + std::string(31, '[') + std::string(31, ']') + "}]'";
    const struct
    {
        const char* label;
        const char* stored;  // an SQL literal; null: no row
        std::vector<KindRow> rows;
        const char* failure;  // what the parse line names; null: no line
    } cases[] = {
        {"no row", nullptr, {}, nullptr},
        {"an empty array", "'[]'", {}, nullptr},
        {"null", "'null'", {}, nullptr},
        {"an array", R"('[{"id":83,"name":"自制件"},{"name":"外购件","id":80}]')", {{"自制件", "S"}, {"外购件", "P"}},
         nullptr},
        {"an object, in key order", R"('{"b":{"id":83,"name":"自制件"},"a":{"id":80,"name":"外购件"}}')",
         {{"外购件", "P"}, {"自制件", "S"}}, nullptr},
        {"ids by their low 8 bits",
         R"('[{"id":336,"name":"a"},{"id":80.9,"name":"b"},{"id":-28.7,"name":"c"},{"id":-28,"name":"d"}]')",
         {{"a", "P"}, {"b", "P"}, {"c", "䀀"}, {"d", "䀀"}}, nullptr},
        {"NULL", "NULL", {}, "[json.exception.parse_error.101]"},
        {"no JSON", "'no list'", {}, "[json.exception.parse_error.101]"},
        {"a number beyond a double", "'[{\"id\":1e999,\"name\":\"a\"}]'", {},
         "[json.exception.parse_error.101] parse error at byte 12: number overflow parsing '1e999'"},
        {"a string document", "'\"外购件\"'", {}, "the document is a string"},
        {"a number document", "'80'", {}, "the document is a number"},
        {"a bad element after good ones", R"('[{"id":80,"name":"外购件"},{"id":83,"name":"自制件"},7]')", {},
         "element 2 is not an object"},
        {"no name", R"('[{"id":80}]')", {}, "element 0 has no string \"name\""},
        {"a numeric name", R"('[{"id":80,"name":80}]')", {}, "element 0 has no string \"name\""},
        {"no id", R"('[{"name":"外购件"}]')", {}, "element 0 has no numeric \"id\""},
        {"a string id", R"('[{"id":"P","name":"外购件"}]')", {}, "element 0 has no numeric \"id\""},
        {"a true id", R"('[{"id":80,"name":"外购件"},{"id":true,"name":"d"}]')", {},
         "element 1 has no numeric \"id\""},
        {"a false id", R"('[{"id":false,"name":"e"}]')", {}, "element 0 has no numeric \"id\""},
        {"an id too large for 64 bits", R"('[{"id":1e300,"name":"g"}]')", {},
         "element 0 has an \"id\" beyond 64 bits"},
        {"an id of 1e19", R"('[{"id":1e19,"name":"g"}]')", {}, "element 0 has an \"id\" beyond 64 bits"},
        {"an id of -1e19", R"('[{"id":-1e19,"name":"g"}]')", {}, "element 0 has an \"id\" beyond 64 bits"},
        {"nesting deeper than 32 levels", deep.c_str(), {},
         "[json.exception.parse_error.101] parse error at byte 56: syntax error - nesting deeper than 32 levels"},
    };
    holdNewDatabase();
    kx_tplCreator* panel = materialPanel();
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.label);
        storeMaterialList(test.stored);
        click(panel->FindWindow(kx_tplCreator::m_id_btn_fill));
        m_log.clear();
        panel->reloadDataIntoList();

        EXPECT_EQ(rowsShown(panel), test.rows);
        const std::vector<LogLine> lines = m_log.lines();
        if (!test.failure)
        {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, err);
        const std::string start = std::string("Fail to parse material template:") + test.failure;
        EXPECT_EQ(lines[0].text.substr(0, start.size()), start);
    }
}

// Goes through all 256 id bytes. A byte that can begin a UTF-8 character is shown as the smallest
// character that begins with it, and saving takes the first byte again. Bytes that begin none are
// shown as an empty text and come back as 0.
TEST_F(KindListTest, ShowsEveryStoredByteAsAnIdTextThatSavesTheSameId)
{
    holdNewDatabase();
    nlohmann::json list = nlohmann::json::array();
    // Codes from 128 up are written as negative ids, the form in which the panel saves them: 228
    // becomes -28.
    for (int code = 0; code < 256; ++code)
        list.push_back({{"id", code < 128 ? code : code - 256}, {"name", std::to_string(code)}});
    execute("delete from tbl_mat_template");
    // The dumped JSON contains no single quote, so it can stand inside the SQL literal as it is.
    execute("insert into tbl_mat_template(template) values('" + list.dump() + "')");

    kx_tplCreator* panel = materialPanel();
    panel->reloadDataIntoList();
    wxDataViewListCtrl* shown = listOf(panel);
    ASSERT_EQ(shown->GetItemCount(), 256);
    // Samples on both sides of each boundary. 0xC1 (193) begins no character, while 0xC2 (194)
    // does, first of all U+0080. 0xE0 (224) starts at U+0800 and 0xF0 (240) at U+10000, because
    // lower values would be overlong forms. 0xF4 (244) is the last lead byte, so 245 gives an
    // empty text.
    const struct
    {
        unsigned code;
        wxString text;
    } examples[] = {{0, ""},
                    {80, "P"},
                    {127, character(0x7F)},
                    {128, ""},
                    {193, ""},
                    {194, character(0x80)},
                    {195, character(0xC0)},
                    {224, character(0x800)},
                    {228, character(0x4000)},
                    {237, character(0xD000)},
                    {240, character(0x10000)},
                    {244, character(0x100000)},
                    {245, ""},
                    {255, ""}};
    for (const auto& example : examples)
        EXPECT_EQ(shown->GetTextValue(example.code, 1), example.text) << example.code;

    ASSERT_TRUE(panel->save());
    const nlohmann::json saved = nlohmann::json::parse(stored(materialTable).back());
    ASSERT_EQ(saved.size(), 256u);
    for (int code = 0; code < 256; ++code)
    {
        // These are the bytes that may begin a character in UTF-8: ASCII, and 0xC2 to 0xF4. 0x80
        // to 0xBF only continue one, and 0xC0 and 0xC1 would begin overlong forms.
        const bool beginsACharacter = code < 128 || (code >= 0xC2 && code <= 0xF4);
        const int id = code < 128 ? code : code - 256;
        EXPECT_EQ(saved[static_cast<std::size_t>(code)]["id"], beginsACharacter ? id : 0) << code;
    }
}

// Whatever stops the read, the user gets one error box with the catalogue's text, the log gets one
// line with SQLite's reason, and rows shown earlier are removed.
TEST_P(KindListPanel, AReadFailureShowsItsBoxAndLeavesTheListEmpty)
{
    const std::string table = catalogue().table;
    // `arrange` breaks the database only after a first good reload. It returns a second connection
    // if the failure lasts only as long as that connection is open, and null otherwise.
    const struct
    {
        const char* label;
        std::function<std::unique_ptr<OtherConnection>(const std::string& path)> arrange;
        std::optional<std::string> error;  // SQLite's message; none: whatever it gives
    } cases[] = {
        {"the table is missing",
         [&](const std::string&) {
             execute("drop table " + table);
             return nullptr;
         },
         "no such table: " + table},
        {"another connection holds the database",
         [](const std::string& path) { return std::make_unique<OtherConnection>(path, "BEGIN EXCLUSIVE"); },
         "database is locked"},
        {"no database is held",
         [](const std::string&) {
             kx_sqlite::m_sqlite.reset();
             return nullptr;
         },
         std::nullopt},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.label);
        // Each case gets a database file of its own, since the one before may have lost its table
        // or its connection.
        const std::string path = file(std::string(test.label) + ".db");
        holdNewDatabase(path);
        kx_tplCreator* panel = makePanel();
        // The statement's schema is known before the lock is taken.
        panel->reloadDataIntoList();
        // Kept in a variable on purpose: the other connection, and with it the exclusive lock, has
        // to last until the reload below has failed.
        const auto lock = test.arrange(path);
        m_log.clear();

        DialogScript script;
        script.answerMessage(wxID_OK);
        panel->reloadDataIntoList();

        // The first reload had filled the list with the defaults, so an empty list means that the
        // failed reload cleared it.
        EXPECT_TRUE(rowsShown(panel).empty());
        const ShownDialog& box = script.only();
        EXPECT_EQ(box.message.utf8_string(), catalogue().readFailureBox);
        EXPECT_EQ(box.caption, wxS("读取失败"));
        EXPECT_EQ(box.style, wxOK | wxICON_ERROR | wxCENTRE);
        EXPECT_EQ(box.parent, m_frame.get()) << "the panel's top-level window";
        const std::vector<LogLine> lines = m_log.lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, err);
        // The start of the line is checked in every case; the whole line only where the message is
        // known beforehand.
        const std::string start = catalogue().readFailureLine;
        EXPECT_EQ(lines[0].text.substr(0, start.size()), start);
        if (test.error)
        {
            EXPECT_EQ(lines[0].text, start + *test.error);
        }
    }
}

// A list that can be read from the database but not understood counts as a different failure from
// a read error: it gives a log line with the catalogue's own beginning and no message for the
// user.
TEST_P(KindListPanel, AMalformedStoredListIsLoggedUnderItsCatalogueWithoutABox)
{
    holdNewDatabase();
    // Rows of one second tie: the default row must not be the one read.
    execute(std::string("delete from ") + catalogue().table);
    execute(std::string("insert into ") + catalogue().table + "(template) values('[7]')");
    kx_tplCreator* panel = makePanel();
    panel->reloadDataIntoList();
    EXPECT_TRUE(rowsShown(panel).empty());
    EXPECT_EQ(m_log.lines(),
              (std::vector<LogLine>{{err, std::string(catalogue().parseFailureLine) + "element 0 is not an object"}}));
}

// The add and edit buttons stay disabled in the program; their handlers are
// reached through the buttons' events.
TEST_P(KindListPanel, AnItemFromTheDialogIsAppendedOrReplacesExactlyItsRow)
{
    kx_tplCreator* panel = makePanel();
    std::vector<KindRow> rows = presetsShown(panel);
    wxDataViewListCtrl* list = listOf(panel);

    // A new item goes to the end, whatever row is selected.
    list->SelectRow(1);
    {
        DialogScript script;
        std::vector<std::string> offered;
        script.answerWith(confirming("新类型", "Z", &offered));
        sendButtonEvent(panel->FindWindow(kx_tplCreator::m_id_btn_add));
        EXPECT_EQ(offered, (std::vector<std::string>{"", ""})) << "a new item starts empty";
    }
    EXPECT_EQ(rowsShown(panel), rows) << "queued: the row comes from the event loop";
    wxTheApp->ProcessPendingEvents();
    rows.push_back({"新类型", "Z"});
    EXPECT_EQ(rowsShown(panel), rows);

    // An edited item replaces the selected row in place.
    list->SelectRow(1);
    {
        DialogScript script;
        std::vector<std::string> offered;
        script.answerWith(confirming("改过的", "Q", &offered));
        sendButtonEvent(panel->FindWindow(kx_tplCreator::m_id_btn_edit));
        EXPECT_EQ(offered, (std::vector<std::string>{rows[1].name, rows[1].id}));
    }
    wxTheApp->ProcessPendingEvents();
    rows[1] = {"改过的", "Q"};
    EXPECT_EQ(rowsShown(panel), rows);
    EXPECT_EQ(m_log.lines(), receivedLines(2));
}

TEST_P(KindListPanel, AnItemThatNamesNoRowOrCarriesNoRecordChangesNothing)
{
    kx_tplCreator* panel = makePanel();
    // A fresh dialog edits row 0 of a list that has none.
    click(dialogOf(panel)->FindWindow(dlg_template::m_id_btn_ok));
    wxTheApp->ProcessPendingEvents();
    EXPECT_TRUE(rowsShown(panel).empty());

    const std::vector<KindRow> rows = presetsShown(panel);
    const auto count = static_cast<std::uint32_t>(rows.size());
    post(panel, catalogue().editItem, new templateItemInfo{count, "past the end", "X"});
    post(panel, catalogue().editItem, new templateItemInfo{templateNewItemIndex, "new as edit", "X"});
    post(panel, catalogue().editItem, nullptr);
    post(panel, catalogue().newItem, nullptr);
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(rowsShown(panel), rows);
    EXPECT_EQ(m_log.lines(), receivedLines(5));
}

// The record belongs to the panel on every path, a refused one included.
TEST_P(KindListPanel, DeletesEveryRecordItReceives)
{
    kx_tplCreator* panel = makePanel();
    const auto count = static_cast<std::uint32_t>(presetsShown(panel).size());
    // The first two records are refused, one for an index past the end and one for the new-item
    // index in an edit event. The third replaces row 0 and the fourth is appended.
    const struct
    {
        const wxEventType& type;
        std::uint32_t index;
    } items[] = {{catalogue().editItem, count},
                 {catalogue().editItem, templateNewItemIndex},
                 {catalogue().editItem, 0},
                 {catalogue().newItem, templateNewItemIndex}};
    DeletionWatch watch;
    std::vector<const templateItemInfo*> records;
    for (const auto& item : items)
    {
        auto* record = new templateItemInfo{item.index, "kind", "K"};
        // The watch has to know the record before it is posted, since from then on the panel may
        // delete it.
        watch.watch(record);
        records.push_back(record);
        post(panel, item.type, record);
    }
    // Afterwards the pointers in `records` may dangle. They are only handed to the watch as
    // identities and must not be followed.
    wxTheApp->ProcessPendingEvents();
    for (std::size_t i = 0; i < records.size(); ++i)
        EXPECT_TRUE(watch.deleted(records[i])) << "item " << i;
}

// The edit and delete buttons stay disabled in the program; their handlers
// are reached through the buttons' events.
TEST_P(KindListPanel, EditAndDeleteActOnlyOnASelectedRow)
{
    kx_tplCreator* panel = makePanel();
    std::vector<KindRow> rows = presetsShown(panel);
    listOf(panel)->UnselectAll();
    sendButtonEvent(panel->FindWindow(kx_tplCreator::m_id_btn_edit));  // no dialog
    sendButtonEvent(panel->FindWindow(kx_tplCreator::m_id_btn_delete));
    EXPECT_EQ(rowsShown(panel), rows);

    listOf(panel)->SelectRow(0);
    sendButtonEvent(panel->FindWindow(kx_tplCreator::m_id_btn_delete));
    rows.erase(rows.begin());
    EXPECT_EQ(rowsShown(panel), rows);
    EXPECT_FALSE(panel->FindWindow(kx_tplCreator::m_id_btn_edit)->IsEnabled());
    EXPECT_FALSE(panel->FindWindow(kx_tplCreator::m_id_btn_delete)->IsEnabled());
}

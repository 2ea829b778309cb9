// The prefix form's attribute list: its stored JSON, the records the
// definition dialog sends back, and moving rows by drag and drop.
#include "dialog_script.h"
#include "dlg_uniqueAttribute.h"
#include "find_window.h"
#include "kx_prefixDetail.h"
#include "kx_prefixInfo.h"
#include "kx_uniqueAttribute.h"
#include "list_event.h"
#include "log_capture.h"
#include "other_top_window.h"
#include "prefix_creator_log.h"
#include "prefix_test_support.h"
#include "wxResource.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/dataobj.h>
#include <wx/dataview.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>
#include <tuple>

using nlohmann::json;
using Rows = std::vector<std::vector<std::string>>;

namespace
{
// Texts the form puts in its cells: the first five are the kinds shown in column 1, the last two
// the null rule in column 5. They are UTF-8, as are the cell texts they are compared with.
const std::string boolean = "布尔型";
const std::string numberSelect = "数字选择型";
const std::string numberInput = "数字输入型";
const std::string textSelect = "文字选择型";
const std::string textInput = "文字输入型";
const std::string allowNull = "允许为空";
const std::string notAllowNull = "不能为空";

// The record goes to receive() by pointer and the tests never delete it. Members without a
// parameter here, such as m_regularExpression, are set by the caller before the record is handed
// over.
kx_uniqueAttribute* newAttribute(const wxString& name, tp_unique_attribute_type type,
                                 std::initializer_list<const char*> candidates = {}, const wxString& remark = "R",
                                 bool nullAllowed = false)
{
    auto* attribute = new kx_uniqueAttribute;
    attribute->m_name = name;
    attribute->m_type = type;
    for (const char* candidate : candidates)
        attribute->m_candidateItems.push_back(wxString::FromUTF8(candidate));
    attribute->m_remark = remark;
    attribute->m_allowNull = nullAllowed;
    return attribute;
}

class AttributeList : public testing::Test
{
protected:
    // Runs once, before the first test of the suite, so the form is not built until the resources
    // are loaded.
    static void SetUpTestSuite() { ASSERT_TRUE(wxResource::init(wxString::FromUTF8(TEST_RESOURCE_DB))); }

    void SetUp() override
    {
        m_frame = std::make_unique<wxFrame>(nullptr, wxID_ANY, "attributes");
        m_frame->Show();
        // A second top-level window tells two sorts of message box apart: expectBox is given this
        // window for boxes opened without a parent, and m_frame for those that name the frame as
        // theirs.
        m_otherWindow = std::make_unique<OtherTopWindow>();
        // The form is a child of the frame, which destroys it along with its controls. That is why
        // m_form, m_list and the buttons are plain pointers, valid only while m_frame lives.
        m_form = new kx_prefixDetail(m_frame.get(), MATERIAL, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxTAB_TRAVERSAL, wxPanelNameStr);
        m_list = findWindow<wxDataViewListCtrl>(m_form, 10);
        m_edit = findWindow<wxBitmapButton>(m_form, wxID_EDIT);
        m_delete = findWindow<wxBitmapButton>(m_form, wxID_DELETE);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use these
        // three pointers without checking them.
        ASSERT_NE(m_list, nullptr);
        ASSERT_NE(m_edit, nullptr);
        ASSERT_NE(m_delete, nullptr);
    }

    // The dialog's answer arrives as a queued event.
    void receive(wxEventType type, kx_uniqueAttribute* record = nullptr)
    {
        // wxPostEvent only queues a copy of the event. Processing the pending events here means
        // the form has handled the record by the time receive() returns, and the caller can look
        // at the rows at once. A box raised by the handler also opens within this call, so its
        // DialogScript must be set up before it.
        wxCommandEvent event(type, 0);
        event.SetClientData(record);
        wxPostEvent(m_form, event);
        wxTheApp->ProcessPendingEvents();
    }

    // Exceptions from fillJson pass through to the test. Tests that fill a list already holding
    // rows call clearFormArea() first.
    void fill(const std::string& text) { m_form->fillJson(wxString::FromUTF8(text)); }
    std::string written() const { return m_form->generateUniqueAttributeJson(); }
    Rows rows() const { return cellsOf(m_list); }
    std::vector<std::string> names() const { return cellsInColumn(m_list, 0); }

    // Switches both buttons on without a selection, so that a later check that they are disabled
    // shows the work of the handler and not the state the form started in.
    void enableRowButtons()
    {
        m_form->enableBtnEditAttribute(true);
        m_form->enableBtnDeleteAttribute(true);
    }

    // Opens row `row` for editing and hands the definition dialog, as the
    // user sees it, to `use`, which leaves it by one of its buttons.
    void openForEditing(int row, const std::function<void(dlg_uniqueAttribute*)>& use = leaveWithCancel)
    {
        selectRow(m_list, row);
        // The script has to exist before the click, because the dialog opens and is answered while
        // click(m_edit) is still running.
        DialogScript script;
        script.answerWith([&](wxDialog* dialog) {
            auto* definition = dynamic_cast<dlg_uniqueAttribute*>(dialog);
            EXPECT_NE(definition, nullptr);
            if (definition)
                use(definition);
            // The id returned does not undo what `use` did: when `use` clicks OK, the row is
            // replaced although wxID_CANCEL is returned here.
            return wxID_CANCEL;
        });
        click(m_edit);
        // The dialog's answer is a queued event, so it has to be delivered before the caller
        // checks the rows.
        wxTheApp->ProcessPendingEvents();
    }

    static void leaveWithCancel(dlg_uniqueAttribute* dialog) { click(dialog->FindWindow(wxID_CANCEL)); }

    // Where a box without a parent window goes.
    const wxWindow* parentless() const { return m_otherWindow->get(); }

    std::unique_ptr<wxFrame> m_frame;
    std::unique_ptr<OtherTopWindow> m_otherWindow;
    kx_prefixDetail* m_form = nullptr;
    wxDataViewListCtrl* m_list = nullptr;
    wxBitmapButton* m_edit = nullptr;
    wxBitmapButton* m_delete = nullptr;
};

// One JSON array in three literals. The rows differ in kind (16 is text input, 8 text selection, 2
// number selection) and in which members they leave out, so a row can be recognised by its cells
// as well as by its name.
const char* const threeRows = R"([{"name":"A","type":16,"remark":"a"},)"
                              R"({"name":"B","type":8,"candidate_item":["x"],"allow_null":true},)"
                              R"({"name":"C","type":2,"candidate_item":[1,2.5]}])";
} // namespace

// The members come out in alphabetical order because nlohmann::json keeps object keys sorted. The
// expected text is compared whole, so a change of spacing, order or members shows up here.
TEST_F(AttributeList, WritesOneCompactObjectPerRowWithItsMembersInKeyOrder)
{
    EXPECT_EQ(written(), "") << "no attributes are stored as the empty text";

    receive(EVENT_NEW_UNIQUE_ATTRIBUTE, newAttribute("A", UA_TEXT_SELECT, {"x", "y"}));
    EXPECT_EQ(written(), R"([{"allow_null":false,"candidate_item":["x","y"],"multi_value":false,"name":"A",)"
                         R"("regular_expression":null,"remark":"R","type":8,"value":null}])");
    // For this form the general generateJson() must give the same text as the attribute method.
    EXPECT_EQ(m_form->generateJson(), written());
}

// Only types 4 and 16, the number and text input kinds, keep their expression. The others are
// written with null, even though the same "r.*" was read in for them.
TEST_F(AttributeList, WritesTheRegularExpressionOfTheInputKindsOnly)
{
    const struct
    {
        const char* type;
        const char* written;
    } cases[] = {
        {"2", "null"}, {"4", R"("r.*")"}, {"8", "null"}, {"16", R"("r.*")"}, {"32", "null"}, {"null", "null"},
        {"64", "null"},
    };
    for (const auto& c : cases)
    {
        m_form->clearFormArea();
        fill(std::string(R"([{"name":"A","regular_expression":"r.*","type":)") + c.type + "}]");
        // dump() gives JSON text, so a real null reads null while a string would carry its quotes.
        // The expected values are therefore JSON texts too.
        EXPECT_EQ(json::parse(written())[0]["regular_expression"].dump(), c.written) << c.type;
    }
}

TEST_F(AttributeList, ReadsNoRowsFromAnEmptyText)
{
    // None of these texts adds a row, so the list needs no clearing between the rounds.
    for (const char* text : {"", "[]", "null", "{}", "[ ]", "[   ]"})
    {
        fill(text);
        EXPECT_TRUE(rows().empty()) << text;
    }
}

TEST_F(AttributeList, ReadsEveryCellOfAStoredAttribute)
{
    fill(R"([{"allow_null":true,"candidate_item":[1,2.5,"w"],"multi_value":true,"name":"长度",)"
         R"("regular_expression":"\\d+","remark":"备注 \"x\"","type":2,"value":"ignored"}])");
    // Fixes the order of the six columns: name, kind, expression, candidates, remark, null rule.
    // "multi_value" and "value" have no cell. The backslash is doubled once for JSON and once for
    // C++, and both sides mean \d+.
    EXPECT_EQ(rows(), (Rows{{"长度", numberSelect, "\\d+", R"([1,2.5,"w"])", "备注 \"x\"", allowNull}}));
}

TEST_F(AttributeList, ReadsMissingAndNullMembersAsEmptyCellsAndWritesThemAsNull)
{
    fill("[null,{}]");
    // Two rows of six empty cells: a null element counts as a row, just like an empty object. A
    // missing type leaves the kind cell empty instead of showing boolean, which is why it is
    // written back as null below.
    EXPECT_EQ(rows(), (Rows(2, std::vector<std::string>(6))));
    const std::string empty = R"({"allow_null":false,"candidate_item":null,"multi_value":false,"name":null,)"
                              R"("regular_expression":null,"remark":null,"type":null,"value":null})";
    EXPECT_EQ(written(), "[" + empty + "," + empty + "]");
}

// The large values catch a type cut down to 32 bits: 4294967304 is 2^32 + 8 and -4294967288 is
// -2^32 + 8, so both would turn into 8 and show as text selection. 18446744073709551615 is the
// largest unsigned 64-bit number, and 1e20 is beyond it. A fraction is dropped before the
// comparison, so 2.9 counts as 2.
TEST_F(AttributeList, ShowsEveryTypeOutsideTheFiveKindsAsBooleanAndWritesItSo)
{
    const struct
    {
        const char* type;
        std::string shown;
    } cases[] = {
        {"7", boolean},          {"0", boolean},          {"true", boolean},      {"2.9", numberSelect},
        {"16", textInput},       {"-8", boolean},         {"1e20", boolean},      {"4294967304", boolean},
        {"-4294967288", boolean}, {"18446744073709551615", boolean},
    };
    for (const auto& c : cases)
    {
        m_form->clearFormArea();
        fill(std::string(R"([{"name":"A","type":)") + c.type + "}]");
        ASSERT_EQ(rows().size(), 1u) << c.type;
        EXPECT_EQ(rows()[0][1], c.shown) << c.type;
    }
    // The stored number is not kept: 7 is shown as boolean and so written as 32, the code of that
    // kind.
    m_form->clearFormArea();
    fill(R"([{"name":"A","type":7}])");
    EXPECT_EQ(json::parse(written())[0]["type"], 32);
}

// A candidate value need not be an array: the cell holds the JSON text of whatever was stored,
// without spaces and with object keys sorted. When writing, a cell of fewer than three characters
// gives null, so "[]" with its two is shown but not written back.
TEST_F(AttributeList, KeepsAStoredCandidateValueAsItsCompactTextAndWritesItBack)
{
    const struct
    {
        const char* stored;
        const char* cell;
        const char* written;
    } cases[] = {
        {"[]", "[]", "null"},
        {R"("")", R"("")", "null"},
        {"7", "7", "null"},  // shorter than three characters
        {"[ 1 , 2 ]", "[1,2]", "[1,2]"},
        {R"({"b":1,"a":"α"})", R"({"a":"α","b":1})", R"({"a":"α","b":1})"},
        {"null", "", "null"},
    };
    for (const auto& c : cases)
    {
        m_form->clearFormArea();
        fill(std::string(R"([{"name":"A","type":8,"candidate_item":)") + c.stored + "}]");
        ASSERT_EQ(rows().size(), 1u) << c.stored;
        EXPECT_EQ(rows()[0][3], c.cell) << c.stored;
        EXPECT_EQ(json::parse(written())[0]["candidate_item"].dump(), c.written) << c.stored;
    }
}

// Whatever the form writes must survive a reading unchanged, both in the cells and as text. The
// four records cover selections of text and numbers, an input kind with an expression, and a
// boolean.
TEST_F(AttributeList, WritesAgainExactlyWhatItWroteAndReadBack)
{
    receive(EVENT_NEW_UNIQUE_ATTRIBUTE, newAttribute(wxS("材质"), UA_TEXT_SELECT, {"钢", "铝"}, wxS("说明"), true));
    receive(EVENT_NEW_UNIQUE_ATTRIBUTE, newAttribute("W", UA_NUMBER_SELECT, {"5", "12", "2.5", "1e20"}));
    auto* input = newAttribute("L", UA_NUMBER_INPUT);
    input->m_regularExpression = "[0-9]+";
    receive(EVENT_NEW_UNIQUE_ATTRIBUTE, input);
    receive(EVENT_NEW_UNIQUE_ATTRIBUTE, newAttribute("B", UA_BOOLEAN));
    // Text and cells are both taken before the form is cleared, since clearing removes the rows
    // they come from.
    const std::string first = written();
    const Rows before = rows();

    m_form->clearFormArea();
    fill(first);
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(written(), first);
}

TEST_F(AttributeList, RefusesStoredTextItCannotReadKeepingTheRowsBeforeTheFault)
{
    // The nesting limit counts the outer array and the object too: 2 + 31 brackets make 33 levels,
    // which is refused, while the 30 brackets at the end of this test make 32 and are read.
    std::string deep(31, '[');
    deep = R"([{"name":"deep","candidate_item":)" + deep + std::string(31, ']') + "}]";
    // A parse fault is found before any row is made, so no names remain. A type fault is found row
    // by row: the rows before it stay, but the faulty one is not added, even when its own name
    // could be read.
    const struct
    {
        std::string text;
        const char* error;  // "parse", "type" or "other"
        std::vector<std::string> namesRead;
    } cases[] = {
        {R"([{"a")", "parse", {}},
        {"not json", "parse", {}},
        {"[" + std::string(40, '{'), "parse", {}},
        {deep, "parse", {}},
        {R"([{"name":"A"},{"name":5}])", "type", {"A"}},
        {R"([{"name":"A"},7])", "type", {"A"}},
        {R"([{"name":"A","type":"8"}])", "type", {}},
        {R"([{"name":"A","allow_null":"yes"}])", "type", {}},
        {R"([{"name":"A","remark":[]}])", "type", {}},
        {R"([{"name":"A","regular_expression":1}])", "type", {}},
        {R"([{"name":"A","type":1e999}])", "parse", {}},
    };
    for (const auto& c : cases)
    {
        m_form->clearFormArea();
        // Stays "none" when fill() throws nothing, which matches no expected value. The two json
        // exceptions are caught before std::exception, their common base, or they would be
        // reported as "other". The overflowing 1e999 must also arrive as a parse_error; an
        // out_of_range would end up as "other".
        std::string caught = "none";
        try
        {
            fill(c.text);
        }
        catch (const json::parse_error&)
        {
            caught = "parse";
        }
        catch (const json::type_error&)
        {
            caught = "type";
        }
        catch (const std::exception&)
        {
            caught = "other";
        }
        EXPECT_EQ(caught, c.error) << c.text;
        EXPECT_EQ(names(), c.namesRead) << c.text;
    }

    // One level less than refused is read.
    m_form->clearFormArea();
    fill(R"([{"name":"deep","candidate_item":)" + std::string(30, '[') + std::string(30, ']') + "}]");
    EXPECT_EQ(names(), std::vector<std::string>{"deep"});
}

// Unlike fillJson, which throws, fillItem reports the fault itself with a box and one log line,
// and returns false. Positions count from 1: [{"a" has five characters and the parser fails on the
// end after them, at 6. In the overflow case position 14 is the last digit of 1e999.
TEST_F(AttributeList, ShowsAndLogsAStoredTextItCannotReadWhenItFillsThePrefix)
{
    const struct
    {
        const char* text;
        const char* message;
        std::string lineStart;
        std::string lineEnd;
    } cases[] = {
        {R"([{"a")", "特有属性解析错误", "Parse error:[json.exception.parse_error.101] ", ".Error at position:6"},
        {R"([{"name":5}])", "读取特有属性时发生类型错误", "Type error:[json.exception.type_error.302] ", ""},
        {R"([{"type":1e999}])", "特有属性解析错误", "Parse error:[json.exception.parse_error.101] ",
         "number overflow parsing '1e999'.Error at position:14"},
    };
    for (const auto& c : cases)
    {
        // Log and script are new for each case, so the single line and the single box checked
        // below belong to this text alone.
        LogCapture log(prefixCreatorLogger());
        DialogScript script;
        script.answerMessage(wxID_OK);
        kx_prefixInfo info;
        info.m_prefix = "P1";
        info.m_uniqueAttribute = wxString::FromUTF8(c.text);
        EXPECT_FALSE(m_form->fillItem(info)) << c.text;
        expectBox(script.only(), wxString::FromUTF8(c.message), wxS("解析错误"), wxOK | wxCENTRE | wxICON_NONE,
                  parentless());
        ASSERT_EQ(log.lines().size(), 1u) << c.text;
        EXPECT_EQ(log.lines()[0].level, spdlog::level::err);
        const std::string line = log.lines()[0].text;
        // Searching backwards from index 0 can match only at the start of the line, so this is a
        // test for a prefix.
        EXPECT_EQ(line.rfind(c.lineStart, 0), 0u) << line;
        // A test for a suffix: the distance from the last match to the end must equal the suffix's
        // length. ".Error at position:6" has 20 characters, so in a line of 90 it must be found at
        // 70.
        EXPECT_EQ(line.size() - line.rfind(c.lineEnd), c.lineEnd.size()) << line;
        EXPECT_EQ(m_form->getPrefix(), "P1") << "the other fields are shown";
    }
}

TEST_F(AttributeList, AppendsANewAttributeUnlessItsNameIsListed)
{
    enableRowButtons();
    // Candidates of a number kind are turned into JSON numbers: "1" stays a whole number, and "w",
    // which is no number, becomes 0.0.
    receive(EVENT_NEW_UNIQUE_ATTRIBUTE, newAttribute("A", UA_NUMBER_SELECT, {"1", "2.5", "w"}));
    EXPECT_EQ(rows(), (Rows{{"A", numberSelect, "", "[1,2.5,0.0]", "R", notAllowNull}}));
    EXPECT_FALSE(m_edit->IsEnabled());
    EXPECT_FALSE(m_delete->IsEnabled());

    // Names compare exactly: "a" is another name.
    receive(EVENT_NEW_UNIQUE_ATTRIBUTE, newAttribute("a", UA_BOOLEAN));
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "a"}));

    // Accepting a record switches the buttons off, so they are switched on again to show that a
    // refusal leaves them alone.
    enableRowButtons();
    DialogScript script;
    script.answerMessage(wxID_OK);
    receive(EVENT_NEW_UNIQUE_ATTRIBUTE, newAttribute("A", UA_TEXT_INPUT));
    expectBox(script.only(), wxS("正在创建一个与已有条目的名称重复的条目"), wxS("错误"), wxOK | wxICON_ERROR | wxCENTRE,
              m_frame.get());
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "a"}));
    // The kind is still that of the first record, so the refused one did not overwrite the row
    // with its name.
    EXPECT_EQ(rows()[0][1], numberSelect);
    EXPECT_TRUE(m_edit->IsEnabled()) << "a refused attribute leaves the buttons";
    EXPECT_TRUE(m_delete->IsEnabled());
}

TEST_F(AttributeList, AnUpdateReplacesTheRowOpenedForEditingKeepingNamesUnique)
{
    fill(threeRows);
    // Leaves the dialog by Cancel, yet row 1 stays the target of updates. Both the update to "B"
    // and the later one to "B2" land on it without opening it again.
    openForEditing(1);
    enableRowButtons();
    // Keeping the name "B" is no duplicate, because the row being replaced is left out of the
    // comparison. "C" further down belongs to another row and is refused.
    receive(EVENT_UPDATE_UNIQUE_ATTRIBUTE, newAttribute("B", UA_TEXT_INPUT, {}, "new"));
    EXPECT_EQ(rows()[1], (std::vector<std::string>{"B", textInput, "", "", "new", notAllowNull}));
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_FALSE(m_edit->IsEnabled());
    EXPECT_FALSE(m_delete->IsEnabled());

    receive(EVENT_UPDATE_UNIQUE_ATTRIBUTE, newAttribute("B2", UA_BOOLEAN));
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B2", "C"})) << "the row may be renamed";

    const Rows before = rows();
    DialogScript script;
    script.answerMessage(wxID_OK);
    receive(EVENT_UPDATE_UNIQUE_ATTRIBUTE, newAttribute("C", UA_BOOLEAN));
    expectBox(script.only(), wxS("正在创建一个与已有条目的名称重复的条目"), wxS("错误"), wxOK | wxICON_ERROR | wxCENTRE,
              m_frame.get());
    EXPECT_EQ(rows(), before);
}

TEST_F(AttributeList, AnUpdateWithoutItsRowChangesNothing)
{
    fill(threeRows);
    const Rows before = rows();
    receive(EVENT_UPDATE_UNIQUE_ATTRIBUTE, newAttribute("X", UA_BOOLEAN));
    EXPECT_EQ(rows(), before) << "no row was opened";

    // Row 2 is opened and then cleared away, so the update finds no row to replace and must not
    // append one either.
    openForEditing(2);
    m_form->clearFormArea();
    receive(EVENT_UPDATE_UNIQUE_ATTRIBUTE, newAttribute("X", UA_BOOLEAN));
    EXPECT_TRUE(rows().empty()) << "the row opened is gone";

    // The list has a row 2 again, but the update must not reach it just because a row at that
    // place was opened earlier.
    fill(threeRows);
    selectRow(m_list, -1);
    // Clearing the selection disables the button, so it is enabled by hand to let the click reach
    // the handler with nothing selected.
    m_form->enableBtnEditAttribute(true);
    click(m_edit);  // nothing selected: no dialog, no row opened
    receive(EVENT_UPDATE_UNIQUE_ATTRIBUTE, newAttribute("X", UA_BOOLEAN));
    EXPECT_EQ(rows(), before);
}

TEST_F(AttributeList, ACancelledDefinitionDisablesTheRowButtons)
{
    enableRowButtons();
    receive(EVENT_QUIT_EDIT_UNIQUE_ATTRIBUTE);
    EXPECT_FALSE(m_edit->IsEnabled());
    EXPECT_FALSE(m_delete->IsEnabled());
}

TEST_F(AttributeList, TheRowButtonsFollowTheSelectionWhileTheFormIsEdited)
{
    fill(threeRows);
    selectRow(m_list, 1);
    EXPECT_TRUE(m_edit->IsEnabled());
    EXPECT_TRUE(m_delete->IsEnabled());
    selectRow(m_list, -1);
    EXPECT_FALSE(m_edit->IsEnabled());
    EXPECT_FALSE(m_delete->IsEnabled());

    // Selecting the same row that enabled both buttons above must leave them disabled once the
    // form is only browsed.
    m_form->setOperationStatus(OS_BROWSE);
    selectRow(m_list, 1);
    EXPECT_FALSE(m_edit->IsEnabled());
    EXPECT_FALSE(m_delete->IsEnabled());
}

TEST_F(AttributeList, DeletesTheSelectedRowOnlyAfterAYes)
{
    fill(threeRows);
    selectRow(m_list, 1);
    {
        // The inner blocks end one script before the next begins, so the No and the Yes are each
        // answered by their own.
        DialogScript script;
        script.answerMessage(wxID_NO);
        click(m_delete);
        expectBox(script.only(), wxS("删除后无法恢复，请确认是否删除"), wxS("警告"), wxYES_NO | wxICON_EXCLAMATION | wxCENTRE,
                  m_frame.get());
    }
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C"}));
    {
        DialogScript script;
        script.answerMessage(wxID_YES);
        click(m_delete);
    }
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "C"}));
    EXPECT_FALSE(m_delete->IsEnabled());
}

namespace
{
// Drops the text as another window's drag would hand it over.
bool drop(wxDataViewListCtrl* list, const wxString& text, int ontoRow, int proposedIndex,
          const wxDataFormat& format = wxDataFormat(wxDF_UNICODETEXT))
{
    // With the pointer on one of the list's rows a drop goes where it
    // points; elsewhere the event's fields say where, as they do here.
    EXPECT_FALSE(list->GetScreenRect().Contains(wxGetMousePosition())) << "the pointer is on the list";
    // The bytes are Unicode text whatever `format` says. A drop announced as a bitmap is therefore
    // refused for its format alone, not for its content.
    wxTextDataObject dragged(text);
    std::vector<char> buffer(dragged.GetDataSize(wxDF_UNICODETEXT));
    dragged.GetDataHere(wxDF_UNICODETEXT, buffer.data());
    wxDataViewEvent event(wxEVT_DATAVIEW_ITEM_DROP, list,
                          ontoRow >= 0 ? list->RowToItem(ontoRow) : wxDataViewItem());
    event.SetDataFormat(format);
    event.SetDataSize(buffer.size());
    // The event keeps only a pointer to the bytes, so the buffer has to live until
    // ProcessWindowEvent returns.
    event.SetDataBuffer(buffer.data());
    event.SetProposedDropIndex(proposedIndex);
    list->ProcessWindowEvent(event);
    // An event is allowed until a handler vetoes it. True therefore means the drop was not
    // refused, not that a row moved: text that names no row is accepted and changes nothing.
    return event.IsAllowed();
}
} // namespace

TEST_F(AttributeList, MovesADroppedRowAfterTheRowItIsDroppedOnOrBeforeTheProposedOne)
{
    // The proposed index counts the rows as they are before the move. For A at 2 in A, B, C it
    // means "before C"; with A taken out, C stands at 1, so A goes in there and the result is B,
    // A, C. Taking 2 as the index after removal would give B, C, A.
    const struct
    {
        const char* dropped;
        int onto;
        int proposed;
        std::vector<std::string> names;
    } cases[] = {
        {"A", 2, -1, {"B", "C", "A"}},
        {"C", 0, -1, {"A", "C", "B"}},
        {"A", 0, -1, {"A", "B", "C"}},   // onto itself
        {"A", 1, 5, {"B", "A", "C"}},    // a row named takes precedence
        {"A", -1, 2, {"B", "A", "C"}},   // before C
        {"C", -1, 0, {"C", "A", "B"}},
        {"A", -1, 0, {"A", "B", "C"}},   // before itself
        {"B", -1, 1, {"A", "B", "C"}},
        {"B", -1, -1, {"A", "C", "B"}},  // no place proposed: the end
        {"A", -1, 3, {"B", "C", "A"}},   // past the last row
        {"A", -1, 99, {"B", "C", "A"}},
        {"X", 1, -1, {"A", "B", "C"}},   // another program's text
        {"", -1, -1, {"A", "B", "C"}},
    };
    for (const auto& c : cases)
    {
        m_form->clearFormArea();
        fill(threeRows);
        const Rows before = rows();
        EXPECT_TRUE(drop(m_list, c.dropped, c.onto, c.proposed));
        EXPECT_EQ(names(), c.names) << c.dropped << " onto " << c.onto << " at " << c.proposed;
        for (const auto& row : before)
            EXPECT_NE(std::find(rows().begin(), rows().end(), row), rows().end()) << "cells travel with the row";
    }
}

TEST_F(AttributeList, RefusesADropOfAnythingButText)
{
    fill(threeRows);
    // Row 2 is a target that would move A to the end if the data were text, so unchanged names
    // show that the refusal took effect.
    EXPECT_FALSE(drop(m_list, "A", 2, -1, wxDataFormat(wxDF_BITMAP)));
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C"}));

    for (const wxDataFormat& format : {wxDataFormat(wxDF_UNICODETEXT), wxDataFormat(wxDF_BITMAP)})
    {
        // While the pointer is still moving, the list is asked whether a drop is possible. The
        // answer must agree with what the drop itself does, and for text it must also ask for a
        // move.
        wxDataViewEvent possible(wxEVT_DATAVIEW_ITEM_DROP_POSSIBLE, m_list, m_list->RowToItem(0));
        possible.SetDataFormat(format);
        m_list->ProcessWindowEvent(possible);
        const bool text = format == wxDataFormat(wxDF_UNICODETEXT);
        EXPECT_EQ(possible.IsAllowed(), text);
        if (text)
        {
            EXPECT_EQ(possible.GetDropEffect(), wxDragMove);
        }
    }
}

TEST_F(AttributeList, DragsTheNameOfTheSelectedRowOrElseOfTheRowUnderThePointer)
{
    // The selected row wins over the one under the pointer: with row 1 selected and row 2 under
    // it, "B" is dragged. With neither there is nothing to name, so the drag is vetoed and no data
    // object is made.
    fill(threeRows);
    const struct
    {
        int selected;
        int under;
        const char* dragged;  // null: refused
    } cases[] = {{1, 2, "B"}, {-1, 2, "C"}, {-1, -1, nullptr}};
    for (const auto& c : cases)
    {
        selectRow(m_list, c.selected);
        wxDataViewEvent begin(wxEVT_DATAVIEW_ITEM_BEGIN_DRAG, m_list,
                              c.under >= 0 ? m_list->RowToItem(c.under) : wxDataViewItem());
        m_list->ProcessWindowEvent(begin);
        // The toolkit takes the data object over; here the test does.
        const std::unique_ptr<wxDataObject> data(begin.GetDataObject());
        if (!c.dragged)
        {
            EXPECT_FALSE(begin.IsAllowed());
            EXPECT_EQ(data, nullptr);
            continue;
        }
        auto* text = dynamic_cast<wxTextDataObject*>(data.get());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetText(), c.dragged);
        EXPECT_EQ(begin.GetDragFlags(), wxDrag_AllowMove);
    }
}

namespace
{
// What the definition dialog shows, read from its controls.
struct Shown
{
    std::string name;
    std::string kind;
    std::string expression;
    std::vector<std::string> candidates;
    std::string remark;
    std::string nullRule;  // "允许为空", "不能为空" or "" for none chosen
    // Whether the dialog offers its OK button; false when a row is only being browsed.
    bool okShown = false;

    bool operator==(const Shown& other) const
    {
        // Both lists must name the same members in the same order. A member added to Shown but not
        // here would differ without failing a test.
        return std::tie(name, kind, expression, candidates, remark, nullRule, okShown) ==
               std::tie(other.name, other.kind, other.expression, other.candidates, other.remark, other.nullRule,
                        other.okShown);
    }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Shown.
// It makes a failed comparison readable.
void PrintTo(const Shown& shown, std::ostream* os)
{
    *os << shown.name << " | " << shown.kind << " | " << shown.expression << " | " << testing::PrintToString(shown.candidates)
        << " | " << shown.remark << " | " << shown.nullRule << " | ok " << shown.okShown;
}

// Must be called while the dialog is still open, since it reads the live controls. Only direct
// children are searched for text fields and radio buttons, so one moved into a nested panel would
// go unnoticed.
Shown shownIn(dlg_uniqueAttribute* dialog)
{
    std::vector<wxTextCtrl*> texts;
    std::vector<wxRadioButton*> radios;
    for (wxWindow* child : dialog->GetChildren())
    {
        if (auto* text = dynamic_cast<wxTextCtrl*>(child))
            texts.push_back(text);
        // Hidden radio buttons are left out, so that a chosen one the user cannot see does not set
        // the null rule.
        if (auto* radio = dynamic_cast<wxRadioButton*>(child); radio && radio->IsShown())
            radios.push_back(radio);
    }
    Shown shown;
    for (wxTextCtrl* text : texts)
    {
        // The text fields are told apart by their look: the multi-line one is the remark, a hidden
        // single-line one the expression, a visible single-line one the name. A further field of
        // one of these sorts would overwrite the value read before it.
        std::string& field = text->IsMultiLine() ? shown.remark : !text->IsShown() ? shown.expression : shown.name;
        field = text->GetValue().utf8_string();
    }
    shown.kind = findWindow<wxComboBox>(dialog, 10)->GetValue().utf8_string();
    for (const wxString& item : findWindow<wxListBox>(dialog, 40)->GetStrings())
        shown.candidates.push_back(item.utf8_string());
    for (wxRadioButton* radio : radios)
        if (radio->GetValue())
            shown.nullRule = radio->GetLabel().utf8_string();
    shown.okShown = dialog->FindWindow(wxID_OK)->IsShown();
    return shown;
}
} // namespace

TEST_F(AttributeList, PutsTheEditedRowIntoTheDefinitionDialog)
{
    fill(R"([{"name":"N","type":2,"candidate_item":[2.5,3,1.5e20,0.1,100.0,123456789.125],"remark":"R","allow_null":true},)"
         R"({"name":"T","type":8,"candidate_item":["x","&y",""],"remark":"t","allow_null":false},)"
         R"({"name":"I","type":4,"regular_expression":"[0-9]+","remark":"i","allow_null":false},)"
         R"({"name":"B","type":32,"candidate_item":["q"],"remark":"b","allow_null":true}])");
    const Shown expected[] = {
        {"N", numberSelect, "", {"2.5", "3", "1.5e+20", "0.1", "100", "123456789.125"}, "R", allowNull, true},
        {"T", textSelect, "", {"x", "&y", ""}, "t", notAllowNull, true},
        {"I", numberInput, "[0-9]+", {}, "i", notAllowNull, true},
        {"B", boolean, "", {}, "b", allowNull, true},
    };
    for (int row = 0; row < 4; ++row)
    {
        Shown shown;
        // The controls are read before the dialog is left. Passing a function of its own replaces
        // the default Cancel, so it has to leave the dialog itself.
        openForEditing(row, [&](dlg_uniqueAttribute* dialog) {
            shown = shownIn(dialog);
            leaveWithCancel(dialog);
        });
        EXPECT_EQ(shown, expected[row]) << row;
    }
}

TEST_F(AttributeList, AnEditConfirmedInTheDialogReplacesItsRowAndAnAddAppendsAfterIt)
{
    fill(threeRows);
    // Only the remark is changed, so the check that follows also shows that name, kind and
    // candidates pass through the dialog unharmed.
    openForEditing(2, [](dlg_uniqueAttribute* dialog) {
        dialog->setAttributeRemark("changed");
        click(dialog->FindWindow(wxID_OK));
    });
    EXPECT_EQ(rows()[2], (std::vector<std::string>{"C", numberSelect, "", "[1,2.5]", "changed", notAllowNull}));

    DialogScript script;
    script.answerWith([](wxDialog* dialog) {
        auto* definition = static_cast<dlg_uniqueAttribute*>(dialog);
        const Shown shown = shownIn(definition);
        EXPECT_EQ(shown.name, "") << "a new definition starts empty";
        EXPECT_EQ(shown.kind, numberSelect) << "but with the kind of the one before";
        EXPECT_EQ(shown.nullRule, notAllowNull) << "and its null rule";
        definition->setAttributeName("D");
        definition->setAttributeType(wxString::FromUTF8(boolean));
        definition->setAttributeRemark("d");
        click(dialog->FindWindow(wxID_OK));
        return wxID_OK;
    });
    click(findWindow<wxBitmapButton>(m_form, wxID_ADD));
    wxTheApp->ProcessPendingEvents();
    // Row 2 was the target of the edit just before. Adding must drop that target, or D would
    // replace C instead of following it.
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C", "D"})) << "the add is no update of the row edited";
}

TEST_F(AttributeList, ShowsARowWhileBrowsingWithoutAWayToChangeIt)
{
    fill(threeRows);
    m_form->setOperationStatus(OS_BROWSE);
    const Rows before = rows();
    Shown shown;
    selectRow(m_list, 1);
    DialogScript script;
    script.answerWith([&](wxDialog* dialog) {
        shown = shownIn(static_cast<dlg_uniqueAttribute*>(dialog));
        dialog->Close();
        return wxID_CANCEL;
    });
    // The edit button is disabled while browsing, so the row is opened by activating it, as a
    // double click does.
    wxDataViewEvent activated(wxEVT_DATAVIEW_ITEM_ACTIVATED, m_list, m_list->RowToItem(1));
    m_list->ProcessWindowEvent(activated);
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(shown, (Shown{"B", textSelect, "", {"x"}, "", allowNull, false}));
    EXPECT_EQ(rows(), before);
}

TEST_F(AttributeList, ShowsCandidatesThatDoNotFitTheKindAsAFaultAndNoDialog)
{
    // Reading the list does not compare candidates with the kind, so both rows load. The fault
    // appears only when a row is opened: "a" is no number for type 2, and 1 is no text for type 8.
    fill(R"([{"name":"N","type":2,"candidate_item":[1,"a"]},{"name":"T","type":8,"candidate_item":[1]}])");
    for (int row : {0, 1})
    {
        selectRow(m_list, row);
        LogCapture log(prefixCreatorLogger());
        DialogScript script;
        script.answerMessage(wxID_OK);
        click(m_edit);
        expectBox(script.only(), wxS("读取特有属性时发生类型错误"), wxS("解析错误"), wxOK | wxCENTRE | wxICON_NONE,
                  parentless());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].text.rfind("Type error:", 0), 0u);
        EXPECT_EQ(findWindow<dlg_uniqueAttribute>(m_form), nullptr) << "no dialog stays behind";
    }
    // Nothing of the row read before the fault reaches the next definition.
    Shown next;
    // Starts as true so that the test fails if no dialog opens; an untouched `next` would pass the
    // checks on name and candidates. A dialog left frozen by the interrupted filling would not
    // repaint.
    bool frozen = true;
    DialogScript script;
    script.answerWith([&](wxDialog* dialog) {
        next = shownIn(static_cast<dlg_uniqueAttribute*>(dialog));
        frozen = dialog->IsFrozen();
        dialog->Close();
        return wxID_CANCEL;
    });
    click(findWindow<wxBitmapButton>(m_form, wxID_ADD));
    EXPECT_EQ(next.name, "");
    EXPECT_TRUE(next.candidates.empty());
    EXPECT_FALSE(frozen);
}

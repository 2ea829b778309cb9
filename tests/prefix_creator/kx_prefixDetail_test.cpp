// The prefix detail form: its layout and modes, its validity rules, the kind
// choices read from the kind lists, and the row it stores.
#include "dialog_script.h"
#include "dlg_uniqueAttribute.h"
#include "find_window.h"
#include "kx_prefixDetail.h"
#include "kx_prefixInfo.h"
#include "kx_sqlite.h"
#include "kx_statement.h"
#include "kx_uniqueAttribute.h"
#include "lc_documentTemplate.h"
#include "lc_materialTemplate.h"
#include "lc_supplyerTemplate.h"
#include "log_capture.h"
#include "prefix_creator_log.h"
#include "prefix_test_support.h"
#include "query_rows.h"
#include "sizer_placing.h"
#include "temp_dir.h"
#include "wx_log_capture.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/combobox.h>
#include <wx/dataview.h>
#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>

using spdlog::level::err;
using Rows = std::vector<std::vector<std::string>>;

namespace
{
// The two styles differ in the icon. The validity tests expect the first where an entry is missing
// and the second where the prefix is too long or has a wrong character; a failed read or write
// expects the second too.
const long hint = wxOK | wxICON_EXCLAMATION | wxCENTRE;
const long error = wxOK | wxICON_ERROR | wxCENTRE;

// Holds one prefix detail form for a chosen part type. m_form is a plain pointer because the frame
// owns the form as its child window, so it is valid only as long as the m_frame it was made with.
class PrefixForm : public PrefixDatabaseTest
{
protected:
    void SetUp() override
    {
        // The base class opens the new database first, so the form is built with a database
        // already in place.
        PrefixDatabaseTest::SetUp();
        makeForm(MATERIAL);
    }

    // May be called again within a test to change the part type, which the form takes only in its
    // constructor. Assigning m_frame destroys the former frame with its form, so pointers a test
    // took from the old form are dead afterwards; m_form and the five field pointers are set anew
    // here.
    void makeForm(tp_partType partType)
    {
        m_frame = std::make_unique<wxFrame>(nullptr, wxID_ANY, "form");
        m_form = new kx_prefixDetail(m_frame.get(), partType, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxTAB_TRAVERSAL, wxPanelNameStr);
        showFrame();
        findFormFields(m_form);
    }

    // The choices in the order of the control, so that comparing two results also catches a
    // doubled or moved entry. An empty control gives an empty vector.
    std::vector<wxString> kindChoices() const
    {
        std::vector<wxString> choices;
        for (unsigned i = 0; i < m_kind->GetCount(); ++i)
            choices.push_back(m_kind->GetString(i));
        return choices;
    }

    // A form that passes every rule, with the material kind "自制件".
    void fillValid(const wxString& prefix = "AB12")
    {
        // Filling appends to the choices already there, so a second call without the clearing
        // would list the kinds twice.
        m_form->clearTemplateCtrl();
        m_form->fillTemplateCtrl();
        m_prefix->SetValue(prefix);
        m_name->SetValue(wxS("螺钉"));
        // FindString gives wxNOT_FOUND for a name that is not offered, and selecting that leaves
        // no kind chosen. The choices must therefore be filled before this line.
        m_kind->SetSelection(m_kind->FindString(wxS("自制件")));
        m_remark->SetValue(wxS("备注"));
        m_sample->SetValue(wxS("示例"));
    }

    Rows storedRows(sqlite3* db = nullptr) const
    {
        // The typeof column tells an empty text from a NULL in unique_attribute. The rowid settles
        // the order of rows that carry the same log_time, so versions saved in quick succession
        // come back in the order they were inserted.
        return rowsOf("select prefix, name, template, remark, sample, unique_attribute, typeof(unique_attribute) "
                      "from tbl_mat_prefix order by log_time, rowid",
                      db);
    }

    kx_prefixDetail* m_form = nullptr;
};
} // namespace

TEST_F(PrefixForm, LaysOutSixLabelledRowsAndTheAttributeListWithItsButtons)
{
    std::vector<wxString> labels;
    // An item that holds a nested sizer or a spacer has no window; the cast of its null pointer
    // gives null again and the item is skipped. Only labels placed directly in the form's own
    // sizer are collected.
    for (wxSizerItem* item : m_form->GetSizer()->GetChildren())
        if (auto* label = dynamic_cast<wxStaticText*>(item->GetWindow()))
            labels.push_back(label->GetLabel());
    EXPECT_EQ(labels, (std::vector<wxString>{wxS("编码前缀"), wxS("编码名称"), wxS("模板"), wxS("备注"), wxS("示例"),
                                             wxS("特有属性列表")}));
    EXPECT_TRUE(m_kind->HasFlag(wxCB_READONLY));
    EXPECT_TRUE(m_remark->IsMultiLine());
    EXPECT_TRUE(m_sample->IsMultiLine());
    EXPECT_FALSE(m_prefix->IsMultiLine());

    // Labels at the right of their column, the first three centred on their
    // control; the texts and the attribute list take the width.
    const int gap = m_form->FromDIP(5);
    const Placing centred{0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT | wxLEFT, gap};
    const Placing label{0, wxALIGN_RIGHT | wxLEFT, gap};
    const Placing control{0, 0, 0};
    const Placing area{0, wxEXPAND, 0};
    // Twelve items in two columns make six rows, each a label followed by its control. Three
    // controls keep their size, two text areas expand in their cell, and the last item alone has a
    // proportion and a right border.
    EXPECT_EQ(placingsOf(m_form->GetSizer()), (std::vector<Placing>{centred, control, centred, control, centred,
                                                                      control, label, area, label, area, label,
                                                                      {1, wxEXPAND | wxRIGHT, gap}}));
    auto* grid = dynamic_cast<wxFlexGridSizer*>(m_form->GetSizer());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetCols(), 2);
    EXPECT_EQ(grid->GetVGap(), gap);
    EXPECT_EQ(grid->GetHGap(), gap);
    EXPECT_TRUE(grid->IsColGrowable(1));
    EXPECT_FALSE(grid->IsColGrowable(0));
    // Rows count from zero, so row 5 is the sixth, the one with the attribute list.
    EXPECT_TRUE(grid->IsRowGrowable(5));
    // Sizes follow the pixel height of the system font and are then scaled from DIP. With a height
    // of 16 the text area is 480 by 64 before scaling, and the name field has the same width of
    // 480.
    const int h = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetPixelSize().GetHeight();
    const wxSize textArea = m_form->FromDIP(wxSize(30 * h, 4 * h));
    EXPECT_EQ(m_form->GetMinSize(), textArea);
    EXPECT_EQ(m_remark->GetMinSize(), textArea);
    EXPECT_EQ(m_sample->GetMinSize(), textArea);
    EXPECT_EQ(m_name->GetMinSize().GetWidth(), m_form->FromDIP(30 * h));

    // Edit and delete act on a selected attribute, as their tooltips say, so a fresh form enables
    // only the add button.
    const struct
    {
        int id;
        const wchar_t* tooltip;
        bool enabled;
    } buttons[] = {{wxID_ADD, L"为编码添加一条特有属性", true},
                   {wxID_EDIT, L"编辑选中的特有属性条目", false},
                   {wxID_DELETE, L"删除选中的特有属性条目", false}};
    for (const auto& b : buttons)
    {
        auto* button = findWindow<wxBitmapButton>(m_form, b.id);
        ASSERT_NE(button, nullptr) << b.id;
        EXPECT_EQ(button->GetToolTipText(), b.tooltip);
        EXPECT_EQ(button->IsEnabled(), b.enabled) << b.id;
        EXPECT_EQ(button->GetBitmap().GetHeight(), m_form->FromDIP(32));
    }

    auto* list = findWindow<wxDataViewListCtrl>(m_form, 10);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->HasFlag(wxDV_ROW_LINES));
    // The attribute buttons above the list, which takes the panel's room.
    wxSizer* panel = list->GetParent()->GetSizer();
    EXPECT_EQ(placingsOf(panel), (std::vector<Placing>{{0, wxTOP | wxLEFT, m_form->FromDIP(5)},
                                                        {1, wxEXPAND | wxBOTTOM | wxRIGHT | wxLEFT, m_form->FromDIP(5)}}));
    // The typed zero picks the overload of GetItem that takes an index; a bare 0 could also be a
    // null window or sizer pointer and would not compile. The nested sizer must hold exactly three
    // items, one per button, without proportion, flags or border.
    EXPECT_EQ(placingsOf(panel->GetItem(size_t{0})->GetSizer()), std::vector<Placing>(3, Placing{0, 0, 0}));
    std::vector<wxString> headers;
    for (unsigned c = 0; c < list->GetColumnCount(); ++c)
    {
        headers.push_back(list->GetColumn(c)->GetTitle());
        EXPECT_TRUE(list->GetColumn(c)->IsResizeable());
    }
    EXPECT_EQ(headers, (std::vector<wxString>{wxS("特有属性名称"), wxS("特有属性类型"), wxS("正则表达式"),
                                              wxS("候选项"), wxS("备注"), wxS("允许为空")}));

    // The definition dialog exists only while it is used.
    EXPECT_EQ(findWindow<dlg_uniqueAttribute>(m_form), nullptr);
    DialogScript script;
    // The answer is set up before the click, because the dialog is opened and answered while the
    // click is being handled. The cast inside the answer checks the dialog's class while the
    // dialog still exists.
    script.answerWith([&](wxDialog* dialog) {
        EXPECT_NE(dynamic_cast<dlg_uniqueAttribute*>(dialog), nullptr);
        dialog->Close();
        return wxID_CANCEL;
    });
    click(findWindow<wxBitmapButton>(m_form, wxID_ADD));
    expectDialog(script.only(), wxS("编码特有属性"), m_form, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX);
    EXPECT_EQ(findWindow<dlg_uniqueAttribute>(m_form), nullptr);
}

TEST_F(PrefixForm, IsEditableOnlyForANewOrEditedEntry)
{
    auto* add = findWindow<wxBitmapButton>(m_form, wxID_ADD);
    auto* edit = findWindow<wxBitmapButton>(m_form, wxID_EDIT);
    auto* remove = findWindow<wxBitmapButton>(m_form, wxID_DELETE);
    auto* list = findWindow<wxDataViewListCtrl>(m_form, 10);
    // The text fields are judged by IsEditable and the kind and buttons by IsEnabled. The list is
    // expected to stay enabled in every mode, so its rows remain within reach while browsing.
    const auto expectEditable = [&](bool editable, const char* when) {
        for (wxTextCtrl* field : {m_prefix, m_name, m_remark, m_sample})
            EXPECT_EQ(field->IsEditable(), editable) << when;
        EXPECT_EQ(m_kind->IsEnabled(), editable) << when;
        for (wxWindow* button : {add, edit, remove})
            EXPECT_EQ(button->IsEnabled(), editable) << when;
        EXPECT_TRUE(list->IsEnabled()) << when;
    };

    m_form->setOperationStatus(OS_BROWSE);
    expectEditable(false, "browse");
    m_form->setOperationStatus(OS_EDIT);
    expectEditable(true, "edit");
    m_form->setOperationStatus(static_cast<tp_operationStatus>(2));
    // The edit button is switched off by hand as a marker. Edit mode had enabled it, so if the
    // second call with mode 2 applied the rules of an editable mode, the button would come back on
    // and the check below would fail.
    m_form->enableBtnEditAttribute(false);
    m_form->setOperationStatus(static_cast<tp_operationStatus>(2));
    EXPECT_FALSE(edit->IsEnabled()) << "the unused mode 2 changes nothing";
    m_form->setOperationStatus(OS_BROWSE);
    expectEditable(false, "browse again");
    m_form->setOperationStatus(OS_NEW);
    expectEditable(true, "new");
    // The same marker for a repeated mode: new mode enables the delete button when it is entered,
    // so the button staying off shows that the second call did no work.
    m_form->enableBtnDeleteAttribute(false);
    m_form->setOperationStatus(OS_NEW);
    EXPECT_FALSE(remove->IsEnabled()) << "the same mode again changes nothing";

    // Read-only acts on the panel as a whole and is apart from the mode: the form is still in new
    // mode here, yet IsEnabled turns false.
    m_form->setReadOnly(true);
    EXPECT_FALSE(m_form->IsEnabled());
    m_form->setReadOnly(false);
    EXPECT_TRUE(m_form->IsEnabled());
}

TEST_F(PrefixForm, ChecksItsRulesInOrderAndShowsTheFirstThatFails)
{
    const wxString caption = wxS("数据有效性校验失败");
    const wxString alphabet = wxS("编码前缀必须是数字或大写字母，且排除了易混淆字母，详情请阅读帮助文档");
    const wxString tooLong = wxS("编码前缀不能超过8位");
    // Many cases break several rules at once to fix their order. "123456789" also lacks a name and
    // a kind, yet the length is reported; with eight characters the missing name is next;
    // "0123456" lacks kind, remark and sample, and the kind is named. The length counts UTF-8
    // bytes: three Chinese characters are 9 bytes and too long, two are 6 and reach the alphabet
    // rule. Only an empty text counts as missing, so a blank or a line break passes.
    const struct
    {
        wxString prefix;
        wxString name;
        bool kindChosen;
        wxString remark;
        wxString sample;
        wxString message;  // empty: the form passes
        long style;
    } cases[] = {
        {"", "", false, "", "", wxS("前缀不能为空"), hint},
        {"123456789", "", false, "", "", tooLong, error},
        {"12345678", "", false, "", "", wxS("名称不能为空"), hint},
        {wxS("编码前"), "n", true, "r", "s", tooLong, error},  // nine bytes
        {wxS("编码"), "n", true, "r", "s", alphabet, error},
        {"abc", "n", true, "r", "s", alphabet, error},
        {"A1I", "n", true, "r", "s", alphabet, error},
        {"O", "n", true, "r", "s", alphabet, error},
        {"Z9", "n", true, "r", "s", alphabet, error},
        {"A B", "n", true, "r", "s", alphabet, error},
        {"A-1", "n", true, "r", "s", alphabet, error},
        {"0123456", "n", false, "", "", wxS("必须选择一个编码模板"), hint},
        {"XY", "n", true, "", "", wxS("备注不能为空，你可以备注上该编码的使用范围和注意事项！"), hint},
        {"XY", "n", true, " ", "", wxS("示例不能为空，你可以举例哪些物料属于该编码！"), hint},
        {"XY", " ", true, " ", "\n", "", 0},
        {"ABCDEFGH", "n", true, "r", "s", "", 0},
    };
    // The choices must be there before the loop, which selects the first of them by index 0.
    m_form->fillTemplateCtrl();
    for (const auto& c : cases)
    {
        m_prefix->SetValue(c.prefix);
        m_name->SetValue(c.name);
        // Each case sets all five fields, so nothing carries over from the case before it.
        m_kind->SetSelection(c.kindChosen ? 0 : wxNOT_FOUND);
        m_remark->SetValue(c.remark);
        m_sample->SetValue(c.sample);
        DialogScript script;
        // An answer is scripted only where a box is expected; a case that passes has to return
        // true without showing one.
        if (!c.message.empty())
            script.answerMessage(wxID_OK);
        EXPECT_EQ(m_form->validityCheck(), c.message.empty()) << c.prefix.utf8_str();
        // The validity boxes are given no parent, unlike the boxes for a failed read or write,
        // which belong to the form's frame.
        if (!c.message.empty())
            expectBox(script.only(), c.message, caption, c.style, parentless());
    }
}

// A kind may be offered because the stored list names it and still be refused, since validity goes
// by the fixed table in the code. The date in 2999 makes the added list the newest one, the one
// the form reads.
TEST_F(PrefixForm, RefusesAKindTheFixedKindTableDoesNotKnow)
{
    execute(kx_sqlite::getDatabase(),
            R"(insert into tbl_mat_template(template, log_time) values('[{"id":88,"name":"外来件"}]', '2999-01-01 00:00:00'))");
    fillValid();
    m_kind->SetSelection(m_kind->FindString(wxS("外来件")));
    // Without this check the test could pass for the wrong reason, as a form with no kind chosen
    // gives the very same message.
    ASSERT_NE(m_kind->GetSelection(), wxNOT_FOUND);
    DialogScript script;
    script.answerMessage(wxID_OK);
    EXPECT_FALSE(m_form->validityCheck());
    expectBox(script.only(), wxS("必须选择一个编码模板"), wxS("数据有效性校验失败"), hint, parentless());
}

TEST_F(PrefixForm, OffersTheKindNamesOfTheNewestKindListOfItsCatalogue)
{
    const struct
    {
        tp_partType partType;
        const wxString* names;
        size_t count;
        const char* letters;
    } catalogues[] = {
        {MATERIAL, lc_materialTemplate::m_text, 5, lc_materialTemplate::m_value},
        {DOCUMENT, lc_documentTemplate::m_text, lc_documentTemplate::m_qtyItems, lc_documentTemplate::m_value},
        {SUPPLIER, lc_supplyerTemplate::m_text, lc_supplyerTemplate::m_qtyItems, lc_supplyerTemplate::m_value},
    };
    for (const auto& catalogue : catalogues)
    {
        // A new form for every part type; the last round leaves the supplier form in place, which
        // the second half of the test goes on using.
        makeForm(catalogue.partType);
        m_form->fillTemplateCtrl();
        EXPECT_EQ(kindChoices(), std::vector<wxString>(catalogue.names, catalogue.names + catalogue.count));
        for (size_t i = 0; i < catalogue.count; ++i)
        {
            // Name to letter and back again, so that a letter shared by two names of a catalogue
            // would show up.
            EXPECT_EQ(m_form->getTemplateValue(catalogue.names[i]), catalogue.letters[i]);
            EXPECT_EQ(m_form->getTemplateName(catalogue.letters[i]), catalogue.names[i].utf8_string());
        }
        // Unknown input is no failure: a name without an entry gives the zero character, and a
        // letter without one gives the text "null".
        EXPECT_EQ(m_form->getTemplateValue(std::string("nothing")), '\0');
        EXPECT_EQ(m_form->getTemplateName('Z'), "null");
    }

    // The newest list counts; names are appended after the entries there.
    execute(kx_sqlite::getDatabase(), R"(insert into tbl_sup_template(template, log_time) values)"
                                      R"(('[{"id":340,"name":"贸易型"},{"id":67.9,"name":"咨询型"}]', '2999-01-01 00:00:00'))");
    // Filled without clearing first: the five supplier names stay and the two new ones follow,
    // which makes 7 and puts the first new name at index 5.
    m_form->fillTemplateCtrl();
    EXPECT_EQ(m_kind->GetCount(), 7u);
    EXPECT_EQ(m_kind->GetString(5), wxS("贸易型"));
    // 340 is 256 + 84, and 84 is the code of 'T'. The next id, 67.9, loses its fraction and
    // becomes 67, the code of 'C'.
    EXPECT_EQ(m_form->getTemplateValue(wxS("贸易型")), 'T') << "the low 8 bits of the id";
    EXPECT_EQ(m_form->getTemplateValue(wxS("咨询型")), 'C');
    // The control and the lookup part ways here: filling adds to the choices but replaces the
    // names and ids, so a choice from the older list can still be selected while its letter is
    // gone.
    EXPECT_EQ(m_form->getTemplateValue(wxS("设计型")), '\0') << "the older list is no longer kept";
    m_form->clearTemplateCtrl();
    EXPECT_EQ(m_kind->GetCount(), 0u);
    EXPECT_EQ(m_form->getTemplateValue(wxS("咨询型")), 'C') << "clearing keeps names and ids";
}

TEST_F(PrefixForm, KeepsItsKindChoicesWhenTheKindListIsEmptyOrCannotBeRead)
{
    // A good list is read first, so there is something to keep when the later reads fail.
    m_form->fillTemplateCtrl();
    const std::vector<wxString> before = kindChoices();
    // Nesting in a member nobody reads still counts.
    const std::string deep = R"([{"name":"外购件","id":80,"x":)" + std::string(33, '[') + std::string(33, ']') + "}]";
    // In the deep text the outer array and the object are levels 1 and 2, so the 31st bracket
    // after "x" is level 33. The text before these brackets is 33 bytes long, which puts that
    // bracket at byte 64, the one the error names. The case with a bare object reports a number
    // because its members are visited in key order, and "id" comes before "name". An integer of 2
    // to the power of 64 no longer fits and is read as a floating-point number, hence the rounded
    // text in its message.
    const struct
    {
        const char* stored;  // null: no row at all
        const char* reason;  // the JSON error the line names; null: no line, no box
    } cases[] = {
        {nullptr, nullptr},
        {"", nullptr},
        {"not json", "parse_error.101] parse error at line 1, column 2: syntax error while parsing value - "
                     "invalid literal; last read: 'no'"},
        {R"([{"id":80}])", "type_error.302] key 'name' is missing"},
        {R"([{"name":"外购件","id":"80"}])", "type_error.302] type must be number, but is string"},
        {R"([{"name":"外购件","id":80},{"name":5,"id":81}])", "type_error.302] type must be string, but is number"},
        {R"([{"name":"外购件","id":1e300}])", "type_error.302] kind id out of range: 1e+300"},
        {R"({"name":"外购件","id":80})", "type_error.302] type must be object, but is number"},
        {R"([{"name":"外购件","id":1e19}])", "type_error.302] kind id out of range: 1e+19"},
        {R"([{"name":"外购件","id":-1e19}])", "type_error.302] kind id out of range: -1e+19"},
        {R"([{"name":"外购件","id":18446744073709551616}])", "type_error.302] kind id out of range: 1.8446744073709552e+19"},
        {R"([{"name":"外购件","id":true}])", "type_error.302] type must be number, but is boolean"},
        {R"([{"name":"外购件","id":false}])", "type_error.302] type must be number, but is boolean"},
        {deep.c_str(), "parse_error.101] parse error at byte 64: syntax error - nesting deeper than 32 levels"},
    };
    for (const auto& c : cases)
    {
        // Each case leaves at most one row in the table, so the form cannot fall back on an older
        // list.
        execute(kx_sqlite::getDatabase(), "delete from tbl_mat_template");
        if (c.stored)
        {
            // The text is bound rather than put into the statement, so its quotes reach the table
            // unchanged.
            kx_statement insert(kx_sqlite::getDatabase(), "insert into tbl_mat_template(template) values(@t)");
            insert.bindText("@t", c.stored);
            EXPECT_EQ(insert.step(), SQLITE_DONE);
        }
        LogCapture log(prefixCreatorLogger());
        DialogScript script;
        if (c.reason)
            script.answerMessage(wxID_OK);
        m_form->fillTemplateCtrl();
        // Reading is all or nothing. In the case whose second entry has a number for a name, the
        // valid first entry must not be added either, or the choices would differ from before.
        EXPECT_EQ(kindChoices(), before) << (c.stored ? c.stored : "no row");
        EXPECT_EQ(m_form->getTemplateValue(wxS("组装件")), 'M');
        // No row and an empty text both mean that there is no list, which is not an error: nothing
        // is logged and no box appears.
        if (!c.reason)
        {
            EXPECT_TRUE(log.lines().empty());
            continue;
        }
        expectBox(script.only(), wxS("读取编码信息失败"), wxS("读取失败"), error, m_frame.get());
        EXPECT_EQ(log.lines(),
                  (std::vector<LogLine>{{err, std::string("Fail to read the kind list:[json.exception.") + c.reason}}));
    }
}

TEST_F(PrefixForm, ReportsAKindListThatCannotBeRead)
{
    {
        // A second connection holds the file.
        const Connection other = secondConnection(m_path);
        // An exclusive transaction keeps other connections from reading as well as writing, so the
        // form's query fails when it is stepped. The lock ends with the block, when the connection
        // is closed.
        execute(other.get(), "BEGIN EXCLUSIVE");
        LogCapture log(prefixCreatorLogger());
        DialogScript script;
        script.answerMessage(wxID_OK);
        m_form->fillTemplateCtrl();
        expectBox(script.only(), wxS("读取编码信息失败"), wxS("读取失败"), error, m_frame.get());
        EXPECT_EQ(log.lines(), (std::vector<LogLine>{{err, "Fail to step:database is locked"}}));
        // This form was never filled before, so keeping its choices means staying empty.
        EXPECT_EQ(m_kind->GetCount(), 0u);
    }

    // A database without the table fails one stage earlier, when the statement is prepared; the
    // user sees the same box and only the log line differs.
    makeDatabase(file("bare.db"), "create table other(x)");
    ASSERT_TRUE(kx_sqlite::openSqlite(file("bare.db")));
    LogCapture log(prefixCreatorLogger());
    DialogScript script;
    script.answerMessage(wxID_OK);
    m_form->fillTemplateCtrl();
    expectBox(script.only(), wxS("读取编码信息失败"), wxS("读取失败"), error, m_frame.get());
    EXPECT_EQ(log.lines(), (std::vector<LogLine>{{err, "Fail to prepare sql:no such table: tbl_mat_template"}}));
}

TEST_F(PrefixForm, StoresOneRowWithTheKindLetterOfTheFixedTable)
{
    fillValid();
    ASSERT_TRUE(m_form->validityCheck());
    EXPECT_TRUE(m_form->insertItemIntoDb());
    // Reading through a connection of its own shows what is committed to the file, not merely what
    // the form's connection sees.
    const Connection reader = secondConnection(m_path);
    // The template column holds the kind's letter, 'S' for this name, and not the name. A form
    // without attributes stores an empty text in the last column, not a NULL.
    EXPECT_EQ(storedRows(reader.get()), (Rows{{"AB12", "螺钉", "S", "备注", "示例", "", "text"}}));

    // A changed remark is a new version; the same content again is refused.
    m_remark->SetValue(wxS("另一个备注"));
    EXPECT_TRUE(m_form->insertItemIntoDb());
    EXPECT_EQ(storedRows(reader.get()).size(), 2u);

    // Nothing has changed since the second row was stored, so this third insert meets the unique
    // constraint. It gets a box of its own with likely causes, apart from the one for a database
    // that cannot be written.
    LogCapture log(prefixCreatorLogger());
    DialogScript script;
    script.answerMessage(wxID_OK);
    EXPECT_FALSE(m_form->insertItemIntoDb());
    expectBox(script.only(),
              wxS("插入的数据不满足条件，可能是如下原因之一:\n1，编码前缀不能与现有编码前缀重复\n"
                  "2，编码名称和编码模板不能为空\n3，与既有数据完全一样"),
              wxS("写入数据失败"), error, m_frame.get());
    ASSERT_EQ(log.lines().size(), 1u);
    // rfind with position 0 tests only the start of the line: the message goes on with the further
    // columns of the constraint, which are left open here.
    EXPECT_EQ(log.lines()[0].text.rfind("Fail to step:UNIQUE constraint failed: tbl_mat_prefix.prefix", 0), 0u)
        << log.lines()[0].text;
    EXPECT_EQ(storedRows(reader.get()).size(), 2u);
}

TEST_F(PrefixForm, StoresTheLetterOfEachCatalogueAndTheAttributesAsJson)
{
    const struct
    {
        tp_partType partType;
        const char* table;
        const wchar_t* kind;
        const char* letter;
    } cases[] = {
        {MATERIAL, "tbl_mat_prefix", L"组装件", "M"},
        {DOCUMENT, "tbl_doc_prefix", L"PCB Layout文件", "W"},
        {SUPPLIER, "tbl_sup_prefix", L"咨询型", "C"},
    };
    for (const auto& c : cases)
    {
        // The part type of the form decides the table, so each case needs a form of its own with
        // all fields filled again.
        makeForm(c.partType);
        m_form->fillTemplateCtrl();
        m_prefix->SetValue("K1");
        m_name->SetValue("n");
        m_kind->SetSelection(m_kind->FindString(c.kind));
        m_remark->SetValue("r");
        m_sample->SetValue("s");
        // Only two keys are given, yet eight are stored, in alphabetical order: the flags
        // allow_null and multi_value default to false and the other missing keys to null.
        m_form->fillJson(R"([{"name":"A","type":16}])");
        EXPECT_TRUE(m_form->insertItemIntoDb()) << c.table;
        EXPECT_EQ(rowsOf(std::string("select template, unique_attribute from ") + c.table),
                  (Rows{{c.letter, R"([{"allow_null":false,"candidate_item":null,"multi_value":false,"name":"A",)"
                                   R"("regular_expression":null,"remark":null,"type":16,"value":null}])"}}))
            << c.table;
    }
}

TEST_F(PrefixForm, ReportsARowTheDatabaseDoesNotTakeAndStoresNothing)
{
    fillValid();
    // The bytes of the whole file are kept, so that the comparison further down also notices a
    // change outside the prefix table.
    const std::string before = readFile(m_path);
    // Each call has its own log and script, so exactly one box and one line must come from this
    // one insert.
    const auto expectRefused = [&](const std::string& line) {
        LogCapture log(prefixCreatorLogger());
        DialogScript script;
        script.answerMessage(wxID_OK);
        EXPECT_FALSE(m_form->insertItemIntoDb());
        expectBox(script.only(), wxS("无法写入数据到文件，请检查后重试"), wxS("错误"), error, m_frame.get());
        EXPECT_EQ(log.lines(), (std::vector<LogLine>{{err, line}}));
    };

    execute(kx_sqlite::getDatabase(), "PRAGMA query_only = 1");
    expectRefused("Fail to step:attempt to write a readonly database");
    // Writing is allowed again before the next step, so that the refusal there comes from the lock
    // alone.
    execute(kx_sqlite::getDatabase(), "PRAGMA query_only = 0");
    {
        const Connection other = secondConnection(m_path);
        execute(other.get(), "BEGIN EXCLUSIVE");
        expectRefused("Fail to step:database is locked");
    }
    EXPECT_EQ(readFile(m_path), before);
    // Read before the bare database is opened, for that one has no prefix table to query.
    EXPECT_TRUE(storedRows().empty());

    makeDatabase(file("bare.db"), "create table other(x)");
    ASSERT_TRUE(kx_sqlite::openSqlite(file("bare.db")));
    expectRefused("Fail to prepare:no such table: tbl_mat_prefix");
}

TEST_F(PrefixForm, ReportsAValueTheDatabaseCannotBind)
{
    fillValid("AB");
    m_form->fillJson(R"([{"name":"A","type":16},{"name":"B","type":32}])");
    sqlite3* const db = kx_sqlite::getDatabase();
    // A limit of -1 changes nothing and returns the present value, which is put back at the end.
    const int unlimited = sqlite3_limit(db, SQLITE_LIMIT_LENGTH, -1);
    // U+957F takes three bytes in UTF-8, so 100 of them pass the limit of 200 bytes set below,
    // although the character count would not.
    const wxString longText(wxUniChar(0x957F), 100);  // 300 bytes
    const struct
    {
        wxTextCtrl* field;
        const char* line;
    } cases[] = {
        {m_name, "Fail to bind name:string or blob too big"},
        {m_remark, "Fail to bind remark:string or blob too big"},
        {m_sample, "Fail to bind sample:string or blob too big"},
        {nullptr, "Fail to bind unique_attribute:string or blob too big"},
    };
    // Every value is shorter than the limit but the one of the case (the
    // two attributes are longer); the statement itself must stay within it.
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, 200);
    // The attributes are too long in every case, yet the name, remark or sample is reported when
    // it is too long as well: binding stops at the first failure, and the attributes come after
    // these three. In the last case no field matches the null pointer, so all three are short and
    // the attributes are the ones to fail.
    for (const auto& c : cases)
    {
        for (wxTextCtrl* field : {m_name, m_remark, m_sample})
            field->SetValue(field == c.field ? longText : wxString("v"));
        LogCapture log(prefixCreatorLogger());
        DialogScript script;
        script.answerMessage(wxID_OK);
        EXPECT_FALSE(m_form->insertItemIntoDb()) << c.line;
        expectBox(script.only(), wxS("无法写入数据到文件，请检查后重试"), wxS("错误"), error, m_frame.get());
        EXPECT_EQ(log.lines(), (std::vector<LogLine>{{err, c.line}}));
    }
    // Drops the two attributes together with the texts, so that the prefix is the only value over
    // the limit in what follows.
    m_form->clearFormArea();

    // 201 one-byte letters are one byte over the limit. The validity check would stop such a
    // prefix at its length rule, so the insert is called directly.
    m_prefix->SetValue(wxString('A', 201));
    WxLogCapture wxLog;
    LogCapture log(prefixCreatorLogger());
    DialogScript script;
    script.answerMessage(wxID_OK);
    EXPECT_FALSE(m_form->insertItemIntoDb());
    expectBox(script.only(), wxS("绑定编码前缀失败"), wxS("数据有效性校验失败"), error, m_frame.get());
    EXPECT_EQ(wxLog.errors(), std::vector<std::string>{"Fail to bind prefix:string or blob too big"});
    EXPECT_TRUE(log.lines().empty()) << "the prefix failure goes to the toolkit's log";

    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, unlimited);
    EXPECT_TRUE(storedRows().empty());
}

TEST_F(PrefixForm, ShowsAPrefixAndLeavesNoKindChosenThatItsChoicesLack)
{
    // Fills the choices and selects another kind first, so the check on the shown kind cannot pass
    // by a leftover selection.
    fillValid();
    kx_prefixInfo info;
    info.m_prefix = "P9";
    info.m_name = wxS("名称");
    info.m_template = wxS("外购件");
    info.m_remark = "r";
    info.m_sample = "s";
    info.m_uniqueAttribute = R"([{"name":"A"},{"name":"B"}])";
    EXPECT_TRUE(m_form->fillItem(info));
    EXPECT_EQ(m_prefix->GetValue(), "P9");
    EXPECT_EQ(m_name->GetValue(), wxS("名称"));
    EXPECT_EQ(m_kind->GetStringSelection(), wxS("外购件"));
    EXPECT_EQ(m_remark->GetValue(), "r");
    EXPECT_EQ(m_sample->GetValue(), "s");
    EXPECT_EQ(cellsInColumn(findWindow<wxDataViewListCtrl>(m_form, 10), 0), (std::vector<std::string>{"A", "B"}));

    // Clearing keeps the kind: a new entry starts with it.
    m_form->clearFormArea();
    for (wxTextCtrl* field : {m_prefix, m_name, m_remark, m_sample})
        EXPECT_TRUE(field->IsEmpty());
    EXPECT_EQ(findWindow<wxDataViewListCtrl>(m_form, 10)->GetItemCount(), 0);
    EXPECT_EQ(m_kind->GetStringSelection(), wxS("外购件"));

    // A kind missing from the choices is no failure of fillItem: it still returns true, but the
    // former selection is dropped. Keeping it would show, and later store, a kind that the entry
    // does not have.
    info.m_template = wxS("不存在的种类");
    EXPECT_TRUE(m_form->fillItem(info));
    EXPECT_EQ(m_kind->GetSelection(), wxNOT_FOUND);
    DialogScript script;
    script.answerMessage(wxID_OK);
    EXPECT_FALSE(m_form->validityCheck());
    EXPECT_EQ(script.only().message, wxS("必须选择一个编码模板"));
}

TEST_F(PrefixForm, ReadsAndWritesNothingForAPartTypeOfNoCatalogue)
{
    // Two part types without a table are told apart: NOTHING is logged as an error once per call,
    // while the value 4 is passed over silently. Neither shows a box, and the insert returns false
    // for both.
    makeForm(NOTHING);
    m_prefix->SetValue("AB");
    LogCapture log(prefixCreatorLogger());
    m_form->fillTemplateCtrl();
    EXPECT_FALSE(m_form->insertItemIntoDb());
    EXPECT_EQ(log.lines(), (std::vector<LogLine>{{err, "The part type can not be NOTHING"},
                                                  {err, "The part type can not be NOTHING"}}));
    EXPECT_EQ(m_kind->GetCount(), 0u);

    makeForm(static_cast<tp_partType>(4));
    // Empties the capture of the two lines above, so that the check below speaks only for the
    // second form.
    log.clear();
    m_form->fillTemplateCtrl();
    EXPECT_FALSE(m_form->insertItemIntoDb());
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(rowsOf("select count(*) from tbl_mat_prefix"), (Rows{{"0"}}));
}

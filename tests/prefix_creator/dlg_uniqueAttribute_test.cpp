/*
 * Drives a real attribute definition dialog on a plain parent frame and checks its controls, entry
 * rules and posted events. The fixture binds the dialog's three event types on the frame and turns
 * each arrival into a Received, which takes over the record carried as client data. Tests fill the
 * dialog through its setters or through simulated choices and clicks, with a DialogScript queued
 * beforehand for the boxes a click will open. Results are posted, so received() has to pump the
 * pending queue before they can be compared. OK, cancel and close only hide the dialog, so one
 * instance serves many rounds.
 */
#include "dlg_uniqueAttribute.h"
#include "button_event.h"
#include "dialog_script.h"
#include "event.h"
#include "find_window.h"
#include "kx_uniqueAttribute.h"
#include "sizer_placing.h"
#include "window_probe.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
// The fixture finds the controls by these ids together with their type, so they have to equal the
// ids the dialog assigns. The construction test asserts that the lookups are not null; the other
// tests rely on that.
constexpr int ID_COMBO = 10;
constexpr int ID_ADD = 20;
constexpr int ID_DELETE = 30;
constexpr int ID_LIST = 40;

// The kinds serve both as expected combo entries and as input for setAttributeType and FindString.
// They have to match the dialog's texts exactly: a single trailing blank already makes a kind
// unknown.
const wxString kBoolean = wxS("布尔型");
const wxString kNumberChoice = wxS("数字选择型");
const wxString kNumberInput = wxS("数字输入型");
const wxString kTextChoice = wxS("文字选择型");
const wxString kTextInput = wxS("文字输入型");
const wxString kCheckCaption = wxS("数据有效性校验失败");
// Declared as long because it is compared with the style recorded for a shown box. The same style
// belongs to failed OK checks and to the boxes that announce a removed candidate, while refused
// candidate entries use an error icon.
constexpr long kCheckStyle = wxOK | wxICON_EXCLAMATION | wxCENTRE;

// Decodes the literals as UTF-8 explicitly, so the result does not depend on the locale the tests
// run in. Order, duplicates and empty texts are kept, which the candidate tests need.
wxArrayString items(std::initializer_list<const char*> texts)
{
    wxArrayString list;
    for (const char* text : texts)
        list.push_back(wxString::FromUTF8(text));
    return list;
}

// Copies the entries out of the control, so a snapshot taken before a click stays unchanged when
// the click alters the list. As a vector it can also be compared with a braced list of expected
// texts.
std::vector<wxString> itemsOf(const wxListBox* list)
{
    const wxArrayString strings = list->GetStrings();
    return std::vector<wxString>(strings.begin(), strings.end());
}

// What the dialog's parent received.
struct Received
{
    // The type and id are copied because the event object is gone once the handler returns, while
    // the tests look at the result later.
    wxEventType type;
    int id;
    // Noted apart from the record, so a quit event can be shown to have carried no pointer at all.
    bool hasData;
    // The dialog hands over a heap record as a raw client data pointer, and the receiver has to
    // free it. Holding it here frees it even when a test fails before looking at it. A null
    // pointer gives an empty holder.
    std::unique_ptr<kx_uniqueAttribute> record;
};

// Gives each test a fresh frame with one dialog as its child and access to the controls. The
// lookups run anew at every call and store no pointers. Text fields and radio buttons are told
// apart by their creation order, the other controls by id.
class DefinitionDialog : public ResourceTest
{
public:
    void SetUp() override
    {
        ResourceTest::SetUp();
        m_frame = new wxFrame(nullptr, wxID_ANY, "form");
        // The event types are numbers allotted at run time, so each is wrapped in a wxEventTypeTag
        // to tell Bind which event class its handler takes. One handler body serves all three and
        // keeps the actual type in the entry.
        for (const wxEventType type :
             {EVENT_NEW_UNIQUE_ATTRIBUTE, EVENT_UPDATE_UNIQUE_ATTRIBUTE, EVENT_QUIT_EDIT_UNIQUE_ATTRIBUTE})
            m_frame->Bind(wxEventTypeTag<wxCommandEvent>(type), [this](wxCommandEvent& event) {
                // The handler runs on the frame and captures the fixture, so the frame must not
                // outlive it. Each event's client data is wrapped exactly once; a second owner for
                // the same pointer would free it twice.
                m_received.push_back({event.GetEventType(), event.GetId(), event.GetClientData() != nullptr,
                                      std::unique_ptr<kx_uniqueAttribute>(
                                          static_cast<kx_uniqueAttribute*>(event.GetClientData()))});
            });
        m_dialog = new dlg_uniqueAttribute(m_frame, wxID_ANY, wxS("编码特有属性"), wxDefaultPosition, wxDefaultSize,
                                           wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX,
                                           wxDialogNameStr);
        // Shown as the form shows it, so that its boxes can take it as parent.
        m_dialog->Show();
    }

    void TearDown() override
    {
        // Records still in the queue are delivered first, so that m_received owns and frees them.
        // With the frame deleted beforehand its pending events would be dropped, and the records
        // they point to would leak.
        wxTheApp->ProcessPendingEvents();
        // Deletes the dialog too, because it is a child window of the frame. The dialog therefore
        // needs no delete of its own.
        delete m_frame;
    }

    // What arrived at the parent since the last call.
    std::vector<Received> received()
    {
        // The dialog queues its events instead of calling the parent directly, so without this
        // step a click would seem to have had no result.
        wxTheApp->ProcessPendingEvents();
        // Moving the member into the result leaves it empty, so the next call reports only later
        // events. A test that wants several looks at one batch has to keep the returned vector.
        return std::move(m_received);
    }

    // Fields are picked by child order: name at 0, expression at 1, remark at 2. A new text field
    // created before one of them shifts the indexes; at() throws when a field is missing instead
    // of reading past the end.
    wxTextCtrl* nameField() const { return textFields().at(0); }
    wxTextCtrl* expressionField() const { return textFields().at(1); }
    wxTextCtrl* remarkField() const { return textFields().at(2); }
    wxComboBox* combo() const { return byId<wxComboBox>(m_dialog, ID_COMBO); }
    wxBitmapButton* addButton() const { return byId<wxBitmapButton>(m_dialog, ID_ADD); }
    wxBitmapButton* deleteButton() const { return byId<wxBitmapButton>(m_dialog, ID_DELETE); }
    wxListBox* list() const { return byId<wxListBox>(m_dialog, ID_LIST); }
    // Index 0 is the hidden radio button that represents no choice, so the two visible ones start
    // at 1.
    wxRadioButton* allowNull() const { return radios().at(1); }
    wxRadioButton* notAllowNull() const { return radios().at(2); }

    std::vector<wxTextCtrl*> textFields() const { return childrenOf<wxTextCtrl>(m_dialog); }
    std::vector<wxRadioButton*> radios() const { return childrenOf<wxRadioButton>(m_dialog); }

    // Acts as a user's selection and so runs the dialog's selection handler, which may remove
    // candidates or empty the expression. setAttributeType shows a kind without those effects. The
    // lookup is case-sensitive.
    void chooseKind(const wxString& kind) { choose(combo(), combo()->FindString(kind, true)); }

    // A definition that passes every check of OK.
    void fillValid(const wxString& kind = kTextChoice)
    {
        m_dialog->setAttributeName(wxS("颜色"));
        m_dialog->setAttributeType(kind);
        m_dialog->setAttributeRemark(wxS("外壳的颜色"));
        // The setter appends to the candidates already listed. Calling fillValid twice without
        // emptying the list gives 1, 2, 1, 2, so looping tests clear the form or the list between
        // rounds.
        m_dialog->setAttributeAandidateItem(items({"1", "2"}));
        m_dialog->setAllowNull(false);
    }

    // Adds a candidate through the entry dialog, answering it with `text`
    // and, when `refused`, the box that refuses it.
    void addCandidate(DialogScript& script, const wxString& text, bool refused = false)
    {
        // Answers have to be queued before the click, because the click does not return until the
        // modal entry dialog and a possible refusal box are closed. They are used up in the order
        // in which the boxes open.
        script.answerText(text);
        if (refused)
            script.answerMessage(wxID_OK);
        click(addButton());
    }

    // Owned by the fixture and deleted by hand in TearDown, so that the pending events can be
    // delivered first.
    wxFrame* m_frame = nullptr;
    // Owned by the frame. It stays valid for the whole test, since closing the dialog hides it
    // without destroying it.
    dlg_uniqueAttribute* m_dialog = nullptr;
    std::vector<Received> m_received;
};

// Event types are handed out as increasing numbers, so comparing them reveals the order in which
// they were made. If the update type were made before the new type, for example, the first
// comparison would fail.
TEST(DefinitionDialogEvents, ThreeOwnTypesMadeInOrderWhenTheLibraryLoads)
{
    EXPECT_LT(EVENT_NEW_UNIQUE_ATTRIBUTE, EVENT_UPDATE_UNIQUE_ATTRIBUTE);
    EXPECT_LT(EVENT_UPDATE_UNIQUE_ATTRIBUTE, EVENT_QUIT_EDIT_UNIQUE_ATTRIBUTE);
    EXPECT_GT(EVENT_NEW_UNIQUE_ATTRIBUTE, EVENT_DELETE_STEP) << "made after the shared library's own types";
    // This call itself allots the next free number, so any type made during loading has to be
    // smaller than its result.
    EXPECT_LT(EVENT_QUIT_EDIT_UNIQUE_ATTRIBUTE, wxNewEventType()) << "made before anything runs";
}

TEST_F(DefinitionDialog, IsBuiltWithItsControlsEmptyAndOnlyTheDeleteButtonAndExpressionDisabled)
{
    // The minimum size scales with the height of the default GUI font. With a height of 16 pixels,
    // 40 by 50 of them give 640 by 800.
    const int h = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetPixelSize().GetHeight();
    EXPECT_EQ(m_dialog->GetMinSize(), wxSize(40 * h, 50 * h));

    std::vector<wxString> labels;
    for (const wxStaticText* label : childrenOf<wxStaticText>(m_dialog))
        labels.push_back(label->GetLabel());
    // Children are visited in creation order, so this fixes the order of the labels as well as
    // their texts. The lookup does not skip hidden windows, which is why the expression's label is
    // among them.
    EXPECT_EQ(labels, (std::vector<wxString>{wxS("特有属性名称"), wxS("特有属性类型"), wxS("是否允许为空"),
                                             wxS("正则表达式"), wxS("特有属性备注"), wxS("候选项")}));
    EXPECT_FALSE(childrenOf<wxStaticText>(m_dialog).at(3)->IsShown()) << "the expression's row is never shown";

    ASSERT_EQ(textFields().size(), 3u);
    // Shown and enabled are separate states here: switching the kind later enables the expression
    // field, yet it stays hidden.
    EXPECT_FALSE(expressionField()->IsShown());
    EXPECT_FALSE(expressionField()->IsEnabled());
    EXPECT_TRUE(remarkField()->IsMultiLine());
    for (const wxTextCtrl* field : textFields())
        EXPECT_TRUE(field->IsEmpty());

    ASSERT_NE(combo(), nullptr);
    EXPECT_TRUE(combo()->HasFlag(wxCB_READONLY));
    const wxArrayString kinds = combo()->GetStrings();
    EXPECT_EQ(std::vector<wxString>(kinds.begin(), kinds.end()),
              (std::vector<wxString>{kBoolean, kNumberChoice, kNumberInput, kTextChoice, kTextInput}));
    EXPECT_EQ(combo()->GetSelection(), wxNOT_FOUND);
    EXPECT_TRUE(combo()->GetValue().empty());

    ASSERT_EQ(radios().size(), 3u);
    EXPECT_FALSE(radios().at(0)->IsShown()) << "the stand-in for no choice";
    EXPECT_EQ(allowNull()->GetLabel(), wxS("允许为空"));
    EXPECT_EQ(notAllowNull()->GetLabel(), wxS("不能为空"));
    // All three radio buttons share one id, so a search by id could not tell them apart. That is
    // why the fixture addresses them by position.
    for (const wxRadioButton* radio : radios())
        EXPECT_EQ(radio->GetId(), 5103);
    // Neither visible rule is preset, so OK can tell that the user has not chosen yet.
    EXPECT_FALSE(allowNull()->GetValue());
    EXPECT_FALSE(notAllowNull()->GetValue());

    ASSERT_NE(addButton(), nullptr);
    ASSERT_NE(deleteButton(), nullptr);
    EXPECT_EQ(addButton()->GetToolTipText(), wxS("添加一个候选项"));
    EXPECT_EQ(deleteButton()->GetToolTipText(), wxS("删除选中的候选项"));
    EXPECT_EQ(addButton()->GetBitmap().GetHeight(), 32);
    EXPECT_TRUE(addButton()->IsEnabled());
    // Deleting needs a selected candidate and the list starts empty, while adding is possible
    // before any kind has been chosen.
    EXPECT_FALSE(deleteButton()->IsEnabled());
    ASSERT_NE(list(), nullptr);
    EXPECT_TRUE(list()->HasFlag(wxLB_SINGLE));
    EXPECT_TRUE(list()->IsEmpty());

    auto* ok = byId<wxButton>(m_dialog, wxID_OK);
    auto* cancel = byId<wxButton>(m_dialog, wxID_CANCEL);
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(ok->GetLabel(), wxS("确定"));
    EXPECT_EQ(cancel->GetLabel(), wxS("取消"));
    EXPECT_TRUE(ok->IsShown());
}

TEST_F(DefinitionDialog, PlacesItsLabelsAtTheRightOfTheirFieldsInSevenRows)
{
    const int h = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetPixelSize().GetHeight();
    // The label flags shared by the rows with a single-line control. The tall rows use the plain
    // label placing below, which leaves out the vertical centring so that the label stays at the
    // top.
    const int centred = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxLEFT;
    const Placing field{0, wxEXPAND | wxRIGHT, 5};
    const Placing label{0, wxALIGN_RIGHT | wxLEFT, 5};
    auto* grid = dynamic_cast<wxFlexGridSizer*>(m_dialog->GetSizer());
    ASSERT_NE(grid, nullptr);
    // The fourteen entries are listed row by row, two to a row. The item in row r and column c has
    // the index 2r + c, which the lookups further down use: 5 is the second column of row 2, and
    // 11 the second column of row 5.
    EXPECT_EQ(placingsOf(grid), (std::vector<Placing>{{0, centred | wxTOP, 5}, {0, wxEXPAND | wxTOP | wxRIGHT, 5},
                                                       {0, centred, 5}, {0, 0, 0},
                                                       {0, centred | wxTOP, 5}, {0, 0, 0},
                                                       {0, centred, 5}, field,
                                                       label, field,
                                                       label, field,
                                                       {0, 0, 0}, {0, wxALIGN_RIGHT | wxALL, 5}}));
    EXPECT_EQ(grid->GetRows(), 7);
    EXPECT_EQ(grid->GetCols(), 2);
    EXPECT_EQ(grid->GetVGap(), 5);
    EXPECT_EQ(grid->GetHGap(), 5);
    EXPECT_TRUE(grid->IsColGrowable(1));
    EXPECT_FALSE(grid->IsColGrowable(0));
    // Row 5 holds the candidates, so the list takes the extra height of an enlarged dialog. The
    // growable second column takes the extra width.
    EXPECT_TRUE(grid->IsRowGrowable(5));
    // Index 12 is the first cell of the last row. The spacer fills it so that OK and cancel land
    // in the second column.
    EXPECT_TRUE(grid->GetItem(size_t{12})->IsSpacer());

    wxSizer* nullRule = grid->GetItem(size_t{5})->GetSizer();
    // Only the two visible radio buttons are placed. The hidden one is left out of the sizer and
    // so takes up no room.
    EXPECT_EQ(placingsOf(nullRule), std::vector<Placing>(2, Placing{0, wxALIGN_CENTER_VERTICAL, 0}));
    EXPECT_EQ(nullRule->GetItem(size_t{0})->GetWindow(), allowNull());
    wxSizer* candidates = grid->GetItem(size_t{11})->GetSizer();
    EXPECT_EQ(placingsOf(candidates), (std::vector<Placing>{{0, 0, 0}, {1, wxEXPAND, 0}}));
    EXPECT_EQ(candidates->GetItem(size_t{1})->GetWindow(), list());

    // Minimum sizes combine the font height with the display scaling. With h at 16 and no scaling
    // a field is 480 by 64, and the list, four fields high, 480 by 256.
    const wxSize fieldSize(m_dialog->FromDIP(30 * h), m_dialog->FromDIP(4 * h));
    EXPECT_EQ(expressionField()->GetMinSize(), fieldSize);
    EXPECT_EQ(remarkField()->GetMinSize(), fieldSize);
    EXPECT_EQ(list()->GetMinSize(), wxSize(fieldSize.GetWidth(), 4 * fieldSize.GetHeight()));
}

// Every case starts from a definition that passes and then damages it, so the one box that appears
// belongs to the damaged rule. In the case with everything empty several rules fail at once, and
// the name's message shows which is checked first.
TEST_F(DefinitionDialog, OkChecksItsRulesInOrderAndStopsAtTheFirstFailure)
{
    struct Case
    {
        const char* what;
        // Receives the fixture as an argument, so the table's lambdas capture nothing and can
        // still reach both the dialog and its controls.
        std::function<void(DefinitionDialog&)> spoil;
        const char* message;
    };
    const Case cases[] = {
        {"all empty", [](DefinitionDialog& t) { t.m_dialog->setAttributeName(""); t.m_dialog->setAttributeType("");
                                                t.m_dialog->setAttributeRemark(""); t.m_dialog->clearDlgForm(); },
         "特有属性名称不能为空"},
        {"empty name", [](DefinitionDialog& t) { t.m_dialog->setAttributeName(""); }, "特有属性名称不能为空"},
        {"TAB in name", [](DefinitionDialog& t) { t.m_dialog->setAttributeName("a\tb"); },
         "特有属性名称中包含了非法字符，请修改后重试"},
        {"line break in name", [](DefinitionDialog& t) { t.m_dialog->setAttributeName("a\nb"); },
         "特有属性名称中包含了非法字符，请修改后重试"},
        {"quote in name", [](DefinitionDialog& t) { t.m_dialog->setAttributeName("a\"b"); },
         "特有属性名称中包含了非法字符，请修改后重试"},
        {"backslash in name", [](DefinitionDialog& t) { t.m_dialog->setAttributeName("a\\b"); },
         "特有属性名称中包含了非法字符，请修改后重试"},
        {"no kind", [](DefinitionDialog& t) { t.m_dialog->setAttributeType(""); }, "必须选择一个特有属性类型"},
        {"no kind text", [](DefinitionDialog& t) { t.m_dialog->setAttributeType("colour"); },
         "必须选择一个特有属性类型"},
        {"empty remark", [](DefinitionDialog& t) { t.m_dialog->setAttributeRemark(""); },
         "备注不能为空，建议在备注里填写上该特有属性的使用方法及注意事项"},
        {"line break in remark", [](DefinitionDialog& t) { t.m_dialog->setAttributeRemark("a\r\nb"); },
         "特有属性备注中包含了非法字符，请修改后重试"},
        {"number choice without candidates",
         [](DefinitionDialog& t) { t.m_dialog->setAttributeType(kNumberChoice); t.list()->Clear(); },
         "选择的特有属性类型，必须要提供候选值"},
        {"text choice without candidates", [](DefinitionDialog& t) { t.list()->Clear(); },
         "选择的特有属性类型，必须要提供候选值"},
        {"no null rule", [](DefinitionDialog& t) { t.radios().at(0)->SetValue(true); }, "必须指定是否允许为空"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Restores every field the previous case may have damaged, including the kind and the null
        // rule, which clearing the form leaves as they are.
        fillValid();
        c.spoil(*this);
        // The name and the candidates are noted after the damage and before the click. A refused
        // OK must leave exactly this state, so that the user can correct the entry.
        const wxString name = nameField()->GetValue();
        const std::vector<wxString> candidates = itemsOf(list());

        DialogScript script;
        script.answerMessage(wxID_OK);
        click(byId<wxButton>(m_dialog, wxID_OK));

        // only() stands for exactly one box, so a second failing rule must not be reported in the
        // same attempt.
        const ShownDialog& box = script.only();
        EXPECT_EQ(box.message, wxString::FromUTF8(c.message));
        EXPECT_EQ(box.caption, kCheckCaption);
        EXPECT_EQ(box.style, kCheckStyle);
        EXPECT_EQ(box.parent, m_dialog);
        EXPECT_TRUE(m_dialog->IsShown()) << "the dialog stays open";
        EXPECT_EQ(nameField()->GetValue(), name);
        EXPECT_EQ(itemsOf(list()), candidates);
        EXPECT_TRUE(received().empty());
        // Empties the candidates, which the next fillValid would otherwise extend.
        m_dialog->clearDlgForm();
    }
}

// The name and remark are tested for emptiness without trimming, so three blanks pass. The last
// text is a single character outside the basic plane, which takes two units where wchar_t has 16
// bits, and it must come through unbroken.
TEST_F(DefinitionDialog, NamesAndRemarksWithOtherPunctuationOrNonAsciiTextOrBlanksOnlyPass)
{
    for (const char* text : {"   ", "a-b_c (d) 'e' {f}", "尺寸/规格：mm", "\xF0\x9F\x98\x80"})
    {
        SCOPED_TRACE(text);
        fillValid();
        m_dialog->setAttributeName(wxString::FromUTF8(text));
        m_dialog->setAttributeRemark(wxString::FromUTF8(text));
        click(byId<wxButton>(m_dialog, wxID_OK));
        const std::vector<Received> events = received();
        // Stops the test before events[0] is read, since indexing an empty vector is undefined.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].record->m_name, wxString::FromUTF8(text));
        EXPECT_EQ(events[0].record->m_remark, wxString::FromUTF8(text));
    }
}

TEST_F(DefinitionDialog, SafeTextsForJsonHaveNoControlCharacterQuoteOrBackslash)
{
    // The limit lies at the first printable character: 0x1f is refused, while 0x7f, a control
    // character that JSON allows unescaped, passes. Quote and backslash are refused because both
    // have a meaning of their own inside a JSON string.
    const std::pair<const char*, bool> cases[] = {
        {"", true},         {"abc", true},      {"名称", true},   {"a'b/c", true}, {"a\x1f", false},
        {"\x7f", true},     {"a\"b", false},    {"a\\b", false},  {"\t", false},   {"x\ny", false},
    };
    for (const auto& [text, safe] : cases)
        EXPECT_EQ(dlg_uniqueAttribute::isSafeForJson(wxString::FromUTF8(text)), safe) << text;
    // NUL needs its own line. In the table it would end the C string at once and be tested as the
    // empty text, which is accepted.
    EXPECT_FALSE(dlg_uniqueAttribute::isSafeForJson(wxString(wxUniChar(0))));
}

TEST_F(DefinitionDialog, OkPostsTheDefinitionAsANewRecordOrAnUpdateByStatusAndEmptiesTheTexts)
{
    // The third status is cast from a plain number and also leads to an update. So the new record
    // depends on OS_NEW, and the update is not tied to OS_EDIT alone.
    const std::pair<tp_operationStatus, wxEventType> cases[] = {
        {OS_NEW, EVENT_NEW_UNIQUE_ATTRIBUTE},
        {OS_EDIT, EVENT_UPDATE_UNIQUE_ATTRIBUTE},
        {static_cast<tp_operationStatus>(2), EVENT_UPDATE_UNIQUE_ATTRIBUTE},
    };
    for (const auto& [status, type] : cases)
    {
        SCOPED_TRACE(status);
        m_dialog->setOperationStatus(status);
        fillValid(kTextInput);
        m_dialog->setAttributeRegularExpression("^[a-z]+$");
        // Appended to the 1 and 2 from fillValid, giving 1, 2, x, an empty text and x. Neither the
        // empty candidate nor the duplicate may be lost on the way into the record.
        m_dialog->setAttributeAandidateItem(items({"x", "", "x"}));
        m_dialog->setAllowNull(true);
        // The OK of the previous round hid the dialog, so it has to be shown again for the check
        // that this OK hides it.
        m_dialog->Show();
        click(byId<wxButton>(m_dialog, wxID_OK));

        EXPECT_FALSE(m_dialog->IsShown());
        EXPECT_TRUE(nameField()->IsEmpty());
        EXPECT_TRUE(remarkField()->IsEmpty());
        EXPECT_TRUE(expressionField()->IsEmpty());
        EXPECT_TRUE(list()->IsEmpty());
        EXPECT_EQ(combo()->GetValue(), kTextInput) << "the kind stays for the next use";
        EXPECT_TRUE(allowNull()->GetValue()) << "the null rule stays for the next use";

        const std::vector<Received> events = received();
        ASSERT_EQ(events.size(), 1u) << "the record arrives once the dialog's handler is done";
        EXPECT_EQ(events[0].type, type);
        EXPECT_EQ(events[0].id, 0);
        ASSERT_TRUE(events[0].record);
        // The reference points into the entry in events, which owns the record; it is valid until
        // events goes out of scope at the end of the round.
        const kx_uniqueAttribute& record = *events[0].record;
        EXPECT_EQ(record.m_name, wxS("颜色"));
        // A text input carries candidates here because the setters do not run the selection
        // handler. Choosing the same kind in the combo box would have emptied the list.
        EXPECT_EQ(record.m_type, UA_TEXT_INPUT);
        EXPECT_FALSE(record.m_multiValue);
        EXPECT_EQ(record.m_regularExpression, "^[a-z]+$");
        EXPECT_EQ(std::vector<wxString>(record.m_candidateItems.begin(), record.m_candidateItems.end()),
                  (std::vector<wxString>{"1", "2", "x", "", "x"}));
        EXPECT_EQ(record.m_remark, wxS("外壳的颜色"));
        EXPECT_TRUE(record.m_allowNull);
        EXPECT_TRUE(record.m_value.empty());
    }
}

TEST_F(DefinitionDialog, CancelPostsAQuitWithoutDataAndTheCloseBoxPostsNothing)
{
    fillValid();
    m_dialog->Show();
    click(byId<wxButton>(m_dialog, wxID_CANCEL));
    EXPECT_FALSE(m_dialog->IsShown());
    EXPECT_TRUE(nameField()->IsEmpty());
    EXPECT_TRUE(list()->IsEmpty());
    std::vector<Received> events = received();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, EVENT_QUIT_EDIT_UNIQUE_ATTRIBUTE);
    EXPECT_EQ(events[0].id, 0);
    EXPECT_FALSE(events[0].hasData);

    fillValid();
    m_dialog->Show();
    // The close event is built by hand and processed at once. Marking it as vetoable lets the
    // dialog refuse destruction and hide instead.
    wxCloseEvent close(wxEVT_CLOSE_WINDOW, m_dialog->GetId());
    close.SetEventObject(m_dialog);
    close.SetCanVeto(true);
    m_dialog->GetEventHandler()->ProcessEvent(close);
    EXPECT_FALSE(m_dialog->IsShown());
    EXPECT_TRUE(nameField()->IsEmpty());
    EXPECT_TRUE(remarkField()->IsEmpty());
    EXPECT_TRUE(list()->IsEmpty());
    EXPECT_EQ(combo()->GetValue(), kTextChoice);
    // If closing took the path of the cancel button, a quit event would turn up here.
    EXPECT_TRUE(received().empty());
    EXPECT_FALSE(m_dialog->IsBeingDeleted());
    EXPECT_EQ(childrenOf<dlg_uniqueAttribute>(m_frame).size(), 1u) << "the dialog is kept for the next use";
}

TEST_F(DefinitionDialog, AddingAfterAnEditStartsFromTheKindAndNullRuleLeftByIt)
{
    m_dialog->setOperationStatus(OS_EDIT);
    fillValid(kNumberChoice);
    // fillValid sets the kind without a selection event, so the handler is called by hand to bring
    // the dialog into the state after a real choice. The candidates 1 and 2 are numbers and
    // survive it.
    m_dialog->onSelected_comboBox();
    click(byId<wxButton>(m_dialog, wxID_OK));
    // Reading the update also removes it from the fixture, so the later call sees only the event
    // of the new attribute.
    ASSERT_EQ(received().at(0).type, EVENT_UPDATE_UNIQUE_ATTRIBUTE);

    // How the form opens the dialog for a new attribute.
    m_dialog->setOperationStatus(OS_NEW);
    m_dialog->clearDlgForm();
    EXPECT_FALSE(deleteButton()->IsEnabled());
    // Only the name, remark and one candidate are entered. The kind and the null rule of the new
    // record can therefore come only from the edit before.
    m_dialog->setAttributeName(wxS("长度"));
    m_dialog->setAttributeRemark(wxS("单位 mm"));
    DialogScript script;
    addCandidate(script, "12.5");
    click(byId<wxButton>(m_dialog, wxID_OK));

    const std::vector<Received> events = received();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, EVENT_NEW_UNIQUE_ATTRIBUTE);
    EXPECT_EQ(events[0].record->m_name, wxS("长度"));
    EXPECT_EQ(events[0].record->m_type, UA_NUMBER_SELECT);
    EXPECT_FALSE(events[0].record->m_allowNull);
    EXPECT_EQ(std::vector<wxString>(events[0].record->m_candidateItems.begin(),
                                    events[0].record->m_candidateItems.end()),
              std::vector<wxString>{"12.5"});
}

TEST_F(DefinitionDialog, TheNumberChoiceAcceptsOnlyWholeFiniteNumbersAsCandidates)
{
    // The accepted texts follow strtod: leading blanks, exponents and hexadecimal digits are read,
    // but the whole text has to be used up. So " 12" passes while "12 " and "12abc" fail. 1e999
    // overflows, and like inf and nan it is refused because the value is not finite.
    const std::pair<const char*, bool> cases[] = {
        {"12", true},   {"1e3", true},      {" 12", true},  {"-0.5", true},  {"0x1A", true},
        {"abc", false}, {"12 ", false},     {"", false},    {"inf", false},  {"nan", false},
        {"infinity", false}, {"1e999", false}, {"12abc", false},
    };
    fillValid(kNumberChoice);
    // Removes the two candidates from fillValid, so the final count of 5 is the number of accepted
    // texts alone.
    list()->Clear();
    for (const auto& [text, accepted] : cases)
    {
        SCOPED_TRACE(text);
        DialogScript script;
        addCandidate(script, wxString::FromUTF8(text), !accepted);
        if (accepted)
        {
            // The candidate is kept as typed, not as the number read from it: 0x1A stays 0x1A and
            // " 12" keeps its blank.
            EXPECT_EQ(list()->GetString(list()->GetCount() - 1), wxString::FromUTF8(text));
            EXPECT_EQ(script.shown().size(), 1u);
            continue;
        }
        // The first dialog is the entry itself, the second the refusal. The assertion protects the
        // access to index 1.
        ASSERT_EQ(script.shown().size(), 2u);
        const ShownDialog& box = script.shown()[1];
        EXPECT_EQ(box.message, wxS("必须输入一个数字，请重试"));
        EXPECT_EQ(box.caption, wxS("无效数据"));
        EXPECT_EQ(box.style, wxOK | wxICON_ERROR | wxCENTRE);
        // This refusal has no parent window, whereas the one for illegal characters names the
        // dialog.
        EXPECT_EQ(box.parent, nullptr);
    }
    EXPECT_EQ(list()->GetCount(), 5u);
}

TEST_F(DefinitionDialog, CandidateEntryRefusesIllegalCharactersForEveryKindAndTakesTextUnchanged)
{
    fillValid(kTextChoice);
    list()->Clear();
    for (const char* text : {"a\"b", "a\\b", "a\tb", "a\nb"})
    {
        SCOPED_TRACE(text);
        DialogScript script;
        addCandidate(script, wxString::FromUTF8(text), true);
        ASSERT_EQ(script.shown().size(), 2u);
        EXPECT_EQ(script.shown()[1].message, wxS("输入的文字中包含了非法字符，请修改后重试"));
        EXPECT_EQ(script.shown()[1].caption, wxS("无效数据"));
        EXPECT_EQ(script.shown()[1].style, wxOK | wxICON_ERROR | wxCENTRE);
        EXPECT_EQ(script.shown()[1].parent, m_dialog);
    }
    EXPECT_TRUE(list()->IsEmpty());

    DialogScript script;
    // With a text choice, blanks, an empty text and a duplicate all count as candidates. The
    // ampersand shows that the text is not treated as a label with a mnemonic.
    for (const char* text : {"abc", " a b ", "", "abc", "A&B"})
        addCandidate(script, wxString::FromUTF8(text));
    // The sixth entry is cancelled. It must leave no candidate, not even an empty one, which would
    // look the same as an accepted empty text.
    script.cancelText();
    click(addButton());
    EXPECT_EQ(itemsOf(list()), (std::vector<wxString>{"abc", " a b ", "", "abc", "A&B"}));
    EXPECT_FALSE(deleteButton()->IsEnabled()) << "adding selects nothing";
}

TEST_F(DefinitionDialog, TheEntryDialogAsksForACandidateWithAnEmptyField)
{
    fillValid(kTextChoice);
    DialogScript script;
    // The callback runs while the modal dialog is open, the only time its content can be looked
    // at. Its return value becomes the dialog's result.
    script.answerWith([](wxDialog* dialog) {
        auto* entry = dynamic_cast<wxTextEntryDialog*>(dialog);
        // An ASSERT would return without a value and so cannot be used in a lambda that returns an
        // id. The check is non-fatal, and the if below guards the pointer.
        EXPECT_NE(entry, nullptr);
        EXPECT_EQ(dialog->GetTitle(), wxS("输入条目内容"));
        std::vector<wxString> texts;
        for (const wxStaticText* label : childrenOf<wxStaticText>(dialog))
            texts.push_back(label->GetLabel());
        EXPECT_EQ(texts, std::vector<wxString>{wxS("请输入候选值，如果选择的类型是数字选择型，你必须输入一个数字")});
        EXPECT_NE(dialog->FindWindow(wxID_OK), nullptr);
        EXPECT_NE(dialog->FindWindow(wxID_CANCEL), nullptr);
        if (entry)
        {
            EXPECT_TRUE(entry->GetValue().empty());
        }
        return wxID_CANCEL;
    });
    click(addButton());
    EXPECT_EQ(script.only().parent, m_dialog);
    EXPECT_EQ(list()->GetCount(), 2u);
}

TEST_F(DefinitionDialog, SwitchingToTheNumberChoiceRemovesEveryCandidateThatIsNoNumberOneBoxEach)
{
    fillValid(kTextChoice);
    list()->Clear();
    // The setter takes texts the entry dialog would refuse, which makes a mixed list possible. The
    // neighbours b and inf matter: a loop that removed b at index 2 and went on to index 3 would
    // skip inf.
    m_dialog->setAttributeAandidateItem(items({"a", "1", "b", "inf", "2.5", "12 "}));
    // Selects a candidate that survives the switch. The delete button must still end up disabled,
    // although its entry stays in the list.
    choose(list(), 1);
    DialogScript script;
    for (int i = 0; i < 4; ++i)
        script.answerMessage(wxID_OK);
    chooseKind(kNumberChoice);

    // One box per removed candidate, in list order. The count is asserted because the loop below
    // reads all four.
    ASSERT_EQ(script.shown().size(), 4u);
    const char* removed[] = {"a", "b", "inf", "12 "};
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(script.shown()[i].message,
                  wxS("候选条目中\"") + wxString::FromUTF8(removed[i]) + wxS("\",不是数字，系统将会删除该非法值"));
        EXPECT_EQ(script.shown()[i].caption, kCheckCaption);
        EXPECT_EQ(script.shown()[i].style, kCheckStyle);
        EXPECT_EQ(script.shown()[i].parent, m_dialog);
    }
    EXPECT_EQ(itemsOf(list()), (std::vector<wxString>{"1", "2.5"}));
    EXPECT_TRUE(list()->IsEnabled());
    EXPECT_TRUE(addButton()->IsEnabled());
    EXPECT_FALSE(deleteButton()->IsEnabled());
}

TEST_F(DefinitionDialog, KindSwitchesSetTheCandidateControlsAndTheExpressionField)
{
    struct Case
    {
        // Refers to one of the constants at the top, which outlive the table, so no text is
        // copied.
        const wxString& kind;
        bool candidatesKept;
        bool candidatesEnabled;
        bool expressionEnabled;
    };
    // The text choice comes a second time after kinds without candidates, to show that a switch
    // back enables the controls again.
    const Case cases[] = {
        {kTextChoice, true, true, false},   {kBoolean, false, false, false}, {kNumberInput, false, false, true},
        {kTextChoice, true, true, false},   {kTextInput, false, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind.utf8_string());
        fillValid(kTextChoice);
        list()->Clear();
        m_dialog->setAttributeAandidateItem(items({"x", "y"}));
        m_dialog->setAttributeRegularExpression("^x$");
        // A selection is made first, so a delete button found disabled afterwards was disabled by
        // the switch.
        choose(list(), 0);
        chooseKind(c.kind);
        EXPECT_EQ(list()->GetCount(), c.candidatesKept ? 2u : 0u);
        EXPECT_EQ(list()->IsEnabled(), c.candidatesEnabled);
        EXPECT_EQ(addButton()->IsEnabled(), c.candidatesEnabled);
        EXPECT_FALSE(deleteButton()->IsEnabled());
        EXPECT_EQ(expressionField()->IsEnabled(), c.expressionEnabled);
        // A kind that can use an expression keeps the one present, the others empty it. After the
        // text choice, for example, ^x$ is gone, while the number input still holds it.
        EXPECT_EQ(expressionField()->GetValue(), c.expressionEnabled ? "^x$" : "");
        EXPECT_FALSE(expressionField()->IsShown());
        m_dialog->clearDlgForm();
    }
}

TEST_F(DefinitionDialog, SettingTheKindShowsItsTextAndDisablesTheCandidatesOfKindsWithout)
{
    // The last two entries are not in the combo box: an empty text, and a known kind with a blank
    // added. Both must clear the choice instead of leaving the previous kind on display.
    const std::pair<wxString, bool> cases[] = {
        {kNumberChoice, true}, {kTextChoice, true}, {kNumberInput, false},
        {kTextInput, false},   {kBoolean, false},   {"", false},          {wxS("布尔型 "), false},
    };
    for (const auto& [kind, choice] : cases)
    {
        SCOPED_TRACE(kind.utf8_string());
        // Each round starts from a kind with candidates enabled, so a disabled list is the work of
        // the setter and not left from the round before.
        chooseKind(kTextChoice);
        m_dialog->setAttributeType(kind);
        const bool known = combo()->FindString(kind, true) != wxNOT_FOUND;
        EXPECT_EQ(combo()->GetValue(), known ? kind : wxString());
        EXPECT_EQ(combo()->GetSelection(), known ? combo()->FindString(kind, true) : wxNOT_FOUND);
        EXPECT_EQ(list()->IsEnabled(), choice);
        EXPECT_EQ(addButton()->IsEnabled(), choice);
    }
}

TEST_F(DefinitionDialog, TheDeleteButtonFollowsTheSelectionAndRemovesOnlyTheSelectedCandidate)
{
    fillValid(kTextChoice);
    list()->Clear();
    m_dialog->setAttributeAandidateItem(items({"a", "b", "c"}));
    m_dialog->onSelected_comboBox();
    EXPECT_FALSE(deleteButton()->IsEnabled());

    choose(list(), 1);
    EXPECT_TRUE(deleteButton()->IsEnabled());
    // Index 1 is selected, so b goes and its neighbours close up. The selection goes with it,
    // which disables the button again.
    click(deleteButton());
    EXPECT_EQ(itemsOf(list()), (std::vector<wxString>{"a", "c"}));
    EXPECT_FALSE(deleteButton()->IsEnabled());

    // Its event with nothing selected (as a stray one could come; the button
    // itself is disabled then) removes nothing.
    list()->SetSelection(wxNOT_FOUND);
    sendButtonEvent(deleteButton());
    EXPECT_EQ(itemsOf(list()), (std::vector<wxString>{"a", "c"}));
}

TEST_F(DefinitionDialog, BrowsingShowsTheDefinitionReadOnlyWithoutOkAndCancel)
{
    m_dialog->setOperationStatus(OS_BROWSE);
    m_dialog->setAttributeType(kBoolean);  // as the view of a boolean attribute leaves it
    fillValid(kTextChoice);
    // The selection handler would normally enable the candidate controls for a choice. While
    // browsing it may enable the list at most.
    m_dialog->onSelected_comboBox();

    EXPECT_TRUE(list()->IsEnabled()) << "the candidates of a choice can be looked through";
    EXPECT_FALSE(byId<wxButton>(m_dialog, wxID_OK)->IsShown());
    EXPECT_FALSE(byId<wxButton>(m_dialog, wxID_CANCEL)->IsShown());
    EXPECT_FALSE(nameField()->IsEditable());
    EXPECT_FALSE(remarkField()->IsEditable());
    // The field is read-only but not disabled, so its text can still be selected and copied.
    EXPECT_TRUE(nameField()->IsEnabled());
    EXPECT_FALSE(combo()->IsEnabled());
    EXPECT_FALSE(allowNull()->IsEnabled());
    EXPECT_FALSE(notAllowNull()->IsEnabled());
    EXPECT_FALSE(addButton()->IsEnabled());
    // Outside browsing this selection would enable the delete button.
    choose(list(), 0);
    EXPECT_FALSE(deleteButton()->IsEnabled());

    // A kind selection changes nothing.
    chooseKind(kBoolean);
    EXPECT_EQ(list()->GetCount(), 2u);
    EXPECT_TRUE(received().empty());
}

TEST_F(DefinitionDialog, AfterAModeChangeTheCandidateControlsFollowTheKindShown)
{
    struct Case
    {
        const wxString& kind;
        bool selected;
        bool addEnabled;
        bool deleteEnabled;
    };
    const Case cases[] = {
        {kBoolean, false, false, false},   {kNumberInput, false, false, false}, {kTextChoice, false, true, false},
        {kNumberChoice, true, true, true}, {kTextInput, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind.utf8_string());
        // The kind has to be chosen in an editing state, because a selection made while browsing
        // is ignored.
        m_dialog->setOperationStatus(OS_EDIT);
        chooseKind(c.kind);
        if (c.selected)
        {
            m_dialog->setAttributeAandidateItem(items({"1"}));
            // SetSelection sends no event. The delete button can therefore come back only if the
            // change of mode looks at the list's selection itself.
            list()->SetSelection(0);
        }
        m_dialog->setOperationStatus(OS_BROWSE);
        EXPECT_FALSE(addButton()->IsEnabled());
        EXPECT_FALSE(deleteButton()->IsEnabled());

        m_dialog->setOperationStatus(OS_NEW);
        EXPECT_TRUE(byId<wxButton>(m_dialog, wxID_OK)->IsShown());
        EXPECT_TRUE(nameField()->IsEditable());
        EXPECT_TRUE(combo()->IsEnabled());
        EXPECT_TRUE(allowNull()->IsEnabled());
        EXPECT_EQ(addButton()->IsEnabled(), c.addEnabled);
        EXPECT_EQ(deleteButton()->IsEnabled(), c.deleteEnabled);
        // Drops the candidate and its selection, which would otherwise still be there when the
        // next kind is tried.
        m_dialog->clearDlgForm();
    }
}

// The two radio buttons exclude each other, so setting one rule has to withdraw the other. Both
// directions are run because the first call starts from no choice and the second from the opposite
// one.
TEST_F(DefinitionDialog, TheNullRuleIsChosenByItsSetterOrByItsRadioButtons)
{
    m_dialog->setAllowNull(true);
    EXPECT_TRUE(allowNull()->GetValue());
    EXPECT_FALSE(notAllowNull()->GetValue());
    m_dialog->setAllowNull(false);
    EXPECT_FALSE(allowNull()->GetValue());
    EXPECT_TRUE(notAllowNull()->GetValue());
}
} // namespace

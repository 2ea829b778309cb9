/*
 * Makes value forms from JSON definitions and checks what their rows show, accept, take in and
 * write back. Most tests generate rows from textOf({definition(...)}), fetch them with onlyRow()
 * or rows(), act on a row or on the whole form, and then look at the field, the button, the sizer
 * or the JSON. The fixture's m_form lives on through a test, so loops that make one row per case
 * clear the form first; otherwise onlyRow() could meet the row of the case before. Fields can be
 * remade by a mode change, so they are looked up from their row when needed.
 */
#include "comma_locale.h"
#include "find_window.h"
#include "sizer_placing.h"
#include "value_form_fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <wx/bmpbuttn.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valnum.h>

#include <optional>
#include <string>
#include <vector>

using nlohmann::json;

namespace
{
TEST_F(ValueForm, EachKindGetsItsValueFieldAndCandidateButton)
{
    struct Case
    {
        int type;
        bool readOnly;
        bool button;
        // UTF-8 bytes, turned into a wxString where they are compared; not looked at for kinds
        // without a button.
        const char* buttonTooltip;
        bool validator;
    };
    const Case cases[] = {
        {UA_NUMBER_SELECT, true, true, "", false}, {UA_TEXT_SELECT, true, true, "", false},
        {UA_NUMBER_INPUT, false, false, "", true}, {UA_TEXT_INPUT, false, false, "", false},
        {UA_BOOLEAN, true, true, "显示候选项以供选择", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        // Both settings run for each kind because they change the second line of the tooltip and
        // nothing else checked here.
        for (const bool allowNull : {false, true})
        {
            m_form->clearForm();
            m_form->generateForm(textOf({definition(c.type, nullptr, "v", allowNull, "名称")}));
            partUniqueAttribute* row = onlyRow();
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->getName(), wxS("名称"));
            EXPECT_EQ(childrenOf<wxStaticText>(row).at(0)->GetLabel(), wxS("名称"));

            wxTextCtrl* field = fieldOf(row);
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->GetValue(), "v");
            EXPECT_EQ(field->IsEditable(), !c.readOnly);
            EXPECT_EQ(field->GetToolTipText(), allowNull ? wxS("R。\n允许为空") : wxS("R。\n不允许为空"));
            // The cast gives null both for a field without a validator and for one with a
            // validator of another type, so a text input that gained some other validator would
            // still pass here. The test of mode changes checks for none at all.
            const auto* validator = dynamic_cast<wxFloatingPointValidator<double>*>(field->GetValidator());
            EXPECT_EQ(validator != nullptr, c.validator);

            wxBitmapButton* button = buttonOf(row);
            // An assertion, not an expectation: the lines below decide by c.button and by the
            // pointer in turn, and the two must agree. A mismatch ends the whole test, not just
            // this case.
            ASSERT_EQ(button != nullptr, c.button);
            // The label, then the field taking the width, then the button.
            std::vector<Placing> placings{{0, wxALIGN_CENTER_VERTICAL | wxRIGHT, row->FromDIP(5)}, {1, wxEXPAND, 0}};
            if (c.button)
                placings.push_back({0, 0, 0});
            // The whole list is compared, so a surplus item in the sizer fails too: three placings
            // for a kind with a button, two for one without.
            EXPECT_EQ(placingsOf(row->GetSizer()), placings);
            if (!button)
                continue;
            EXPECT_TRUE(button->IsShown());
            EXPECT_EQ(button->GetToolTipText(), wxString::FromUTF8(c.buttonTooltip));
            EXPECT_EQ(button->GetBitmap().GetHeight(), row->FromDIP(16));
        }
    }
}

TEST_F(ValueForm, ABrowsingFormMakesEveryFieldReadOnlyAndHidesTheButtons)
{
    // The mode is given before there are rows, so this covers rows born in browse mode. Rows
    // switched to it later take another path, tested further down.
    m_form = makeForm(OS_BROWSE);
    m_form->generateForm(textOf({definition(UA_NUMBER_SELECT, json::array({1})), definition(UA_NUMBER_INPUT),
                                 definition(UA_TEXT_INPUT), definition(UA_BOOLEAN)}));
    for (const partUniqueAttribute* row : rows())
    {
        EXPECT_FALSE(fieldOf(row)->IsEditable());
        EXPECT_EQ(fieldOf(row)->GetValidator(), nullptr);
        // The two input kinds have no button and pass by; the number choice and the boolean have
        // one, which must exist but stay hidden.
        if (const wxBitmapButton* button = buttonOf(row))
        {
            EXPECT_FALSE(button->IsShown());
        }
    }
}

TEST_F(ValueForm, ARowOfAnUnknownKindShowsOnlyItsNameAndIsLeftByEveryOperation)
{
    // The known kinds written out in this file's JSON are 2, 4, 8 and 32. 6 is 2 and 4 together
    // and still counts as unknown, so a kind has to match as a whole number, not bit by bit.
    for (const int type : {0, 1, 6, 64, -1})
    {
        SCOPED_TRACE(type);
        m_form->clearForm();
        m_form->generateForm(textOf({definition(type, json::array({"x"}), "v", false, "U")}));
        partUniqueAttribute* row = onlyRow();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(fieldOf(row), nullptr);
        EXPECT_EQ(buttonOf(row), nullptr);
        EXPECT_EQ(childrenOf<wxStaticText>(row).at(0)->GetLabel(), "U");
        // The name label is a child window of the row, yet it was not put into the sizer, so the
        // count is zero although a label is found.
        EXPECT_EQ(row->GetSizer()->GetItemCount(), 0u);

        // The definition forbids null and no value is shown, but a row without a field does not
        // hold up the form's check.
        EXPECT_TRUE(m_form->validityCheck());
        m_form->setOperationStatus(OS_BROWSE);
        m_form->setOperationStatus(OS_NEW);
        m_form->fillForm(R"([{"name":"U","value":"w"}])");
        row->clearForm();
        // The definition had the value "v" and the candidate "x", and fillForm offered "w". None
        // of them comes back, because an unknown row keeps no value and no candidates; its type
        // number does survive.
        const json written = row->genJson();
        EXPECT_TRUE(written["value"].is_null());
        EXPECT_TRUE(written["candidate_item"].is_null());
        EXPECT_EQ(written["type"], type);
    }
}

TEST_F(ValueForm, OtherStoredValuesShowAsTextsBooleansOrNothing)
{
    const std::pair<json, const char*> cases[] = {
        {"12 mm", "12 mm"}, {"", ""},          {true, "true"},          {false, "false"},
        {nullptr, ""},      {json::array({1}), ""}, {json::object({{"a", 1}}), ""},
    };
    // Four of the seven cases show an empty text, so the dumped value is what tells a failure in
    // one from a failure in another.
    for (const auto& [value, shown] : cases)
        EXPECT_EQ(shownValue(definition(UA_TEXT_INPUT, nullptr, value)), shown) << value.dump();
}

TEST_F(ValueForm, EachRowChecksItsValueByItsKindAndColoursItsField)
{
    struct Case
    {
        int type;
        // In this table, allowing null is enough for an empty text in a text input alone. An empty
        // number or boolean fails in spite of it, and an empty choice passes where "" is itself
        // among the candidates.
        bool allowNull;
        // Candidates are matched as texts, with case: the candidate 2 accepts "2" but not "2.0",
        // and "x" does not accept "X". Null means no candidates, and then no text passes.
        json candidates;
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {UA_NUMBER_INPUT, true, nullptr, "", false},
        {UA_NUMBER_INPUT, false, nullptr, "12.5", true},
        {UA_NUMBER_INPUT, false, nullptr, "1e3", true},
        {UA_NUMBER_INPUT, false, nullptr, "inf", false},
        {UA_NUMBER_INPUT, false, nullptr, "nan", false},
        {UA_NUMBER_INPUT, false, nullptr, "12 ", false},
        {UA_TEXT_INPUT, true, nullptr, "", true},
        {UA_TEXT_INPUT, false, nullptr, "", false},
        {UA_TEXT_INPUT, false, nullptr, " ", true},
        {UA_BOOLEAN, true, nullptr, "", false},
        {UA_BOOLEAN, false, nullptr, "TRUE", true},
        {UA_BOOLEAN, false, nullptr, "False", true},
        {UA_BOOLEAN, false, nullptr, "yes", false},
        {UA_NUMBER_SELECT, false, json::array({2}), "2", true},
        {UA_NUMBER_SELECT, false, json::array({2}), "2.0", false},
        {UA_NUMBER_SELECT, true, json::array({2}), "", false},
        {UA_NUMBER_SELECT, false, nullptr, "2", false},
        {UA_TEXT_SELECT, false, {"x", "y"}, "y", true},
        {UA_TEXT_SELECT, false, json::array({"x"}), "X", false},
        {UA_TEXT_SELECT, true, {"x", ""}, "", true},
        {UA_TEXT_SELECT, false, nullptr, "x", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.type) + " \"" + c.text + "\"");
        m_form->clearForm();
        m_form->generateForm(textOf({definition(c.type, c.candidates, nullptr, c.allowNull)}));
        partUniqueAttribute* row = onlyRow();
        // fillForm sets the text without key events, so the number validator does not filter it
        // and texts such as "inf" reach the check.
        row->fillForm(c.text);
        // The row's check must run before the colour is read, since it is the check that paints
        // the field. The form's check comes last: it goes through the same row and would hide a
        // row that failed to paint itself.
        EXPECT_EQ(row->validityCheck(), c.valid);
        EXPECT_EQ(fieldOf(row)->GetBackgroundColour(), c.valid ? kWhite : kPink);
        EXPECT_EQ(m_form->validityCheck(), c.valid);
    }
}

// Keys typed into a number field, one by one, as its validator lets them in
// (the native control inserts what the validator passes on); then the field
// loses the focus, and the validator tidies its text.
wxString typedIntoNumberField(wxTextCtrl* field, const wxString& keys)
{
    field->Clear();
    for (const wxUniChar key : keys)
    {
        // The validator judges a key as if inserted at the insertion point, while AppendText adds
        // it at the end. The two have to be the same place, or a key would be judged against
        // another text than the one it makes.
        field->SetInsertionPointEnd();
        // A new event for each key, so that the skipped mark of one key cannot carry over to the
        // next.
        wxKeyEvent press(wxEVT_CHAR);
        press.m_uniChar = key;
        press.m_keyCode = static_cast<int>(key.GetValue());
        press.SetEventObject(field);
        // Hands the event to the validator alone. It does not travel on to the field or its
        // parents, so the text changes by the line below and not a second time by the control.
        field->GetValidator()->ProcessEventLocally(press);
        // A skipped event is one the validator lets through; a refused key stays unskipped and is
        // dropped. For "2,5" the comma is dropped and the 5 still follows, which gives "25".
        if (press.GetSkipped())
            field->AppendText(wxString(key));
    }
    wxFocusEvent leaving(wxEVT_KILL_FOCUS, field->GetId());
    leaving.SetEventObject(field);
    // On losing the focus the validator rewrites the text from the number it reads, so "2.50"
    // becomes "2.5" and a lone "-" becomes empty. The value is therefore read after this, not
    // after the last key.
    field->GetValidator()->ProcessEventLocally(leaving);
    return field->GetValue();
}

TEST_F(ValueForm, TheNumberFieldTakesTheDecimalPointTheCheckReadsInEveryLocale)
{
    const struct
    {
        const char* keys;
        const char* shown;
    } cases[] = {
        {"2.5", "2.5"},
        {"-0.125", "-0.125"},
        // Refused keys: a comma, a second point, a fifth decimal, a letter.
        {"2,5", "25"},
        {"1..5", "1.5"},
        {"1.23456", "1.2345"},
        {"12a", "12"},
        // Tidied on leaving: trailing zeros go, and what is no number.
        {"2.50", "2.5"},
        {"-", ""},
    };
    // Run once before and once under a comma locale. It generates the form anew each time, so the
    // field and its validator are made under the locale being tested.
    const auto expectTyped = [&] {
        m_form->clearForm();
        m_form->generateForm(textOf({definition(UA_NUMBER_INPUT, nullptr, nullptr, true)}));
        wxTextCtrl* field = fieldOf(onlyRow());
        for (const auto& c : cases)
        {
            EXPECT_EQ(typedIntoNumberField(field, c.keys).utf8_string(), c.shown) << c.keys;
            // The expected result follows from the text left in the field: "-" is tidied to
            // nothing, and an empty number fails even though this definition allows null.
            EXPECT_EQ(m_form->validityCheck(), *c.shown != '\0') << c.keys;
        }
    };
    expectTyped();

    // Stays in force until the end of the test, so it has to be declared after the first run and
    // before the second.
    CommaDecimalLocale comma;
    // Skipping returns from the test here, but the run above has already made its checks in the
    // locale the test began with.
    if (!CommaDecimalLocale::toolkitUsesComma())
        GTEST_SKIP() << "No decimal-comma locale here, and none can be compiled: the field is untested in one";
    expectTyped();
}

TEST_F(ValueForm, TheFormsCheckStopsAtTheFirstFailingRow)
{
    // The second and the third row are both invalid. Were the third one valid, its colour could
    // not show whether the check had gone on past the second.
    m_form->generateForm(textOf({definition(UA_TEXT_INPUT, nullptr, "ok"), definition(UA_NUMBER_INPUT, nullptr, "x"),
                                 definition(UA_BOOLEAN, nullptr, "maybe")}));
    const auto all = rows();
    // Taken before the check, because the third field must keep whatever colour it had, and that
    // need not be white.
    const wxColour before = fieldOf(all[2])->GetBackgroundColour();
    EXPECT_FALSE(m_form->validityCheck());
    EXPECT_EQ(fieldOf(all[0])->GetBackgroundColour(), kWhite);
    EXPECT_EQ(fieldOf(all[1])->GetBackgroundColour(), kPink);
    EXPECT_EQ(fieldOf(all[2])->GetBackgroundColour(), before);

    // Both bad rows are mended before the next check, since it has to reach the last row to pass.
    // The second field must then turn from pink back to white.
    all[1]->fillForm("7");
    all[2]->fillForm("true");
    EXPECT_TRUE(m_form->validityCheck());
    EXPECT_EQ(fieldOf(all[1])->GetBackgroundColour(), kWhite);

    m_form->clearForm();
    EXPECT_TRUE(m_form->validityCheck()) << "a form without rows passes";
}

TEST_F(ValueForm, RowsWriteTheirValuesByKind)
{
    struct Case
    {
        int type;
        const char* text;
        json value;
    };
    // A whole number that fits 32 bits is written as an integer, others as floating point:
    // -2147483648 is the lowest that fits, 2147483648 is one above the highest. An empty text
    // becomes null, not 0 or "".
    const Case cases[] = {
        {UA_NUMBER_INPUT, "12", 12},         {UA_NUMBER_INPUT, "12.5", 12.5},
        {UA_NUMBER_INPUT, "", nullptr},      {UA_NUMBER_INPUT, "1e+06", 1e6},
        {UA_NUMBER_INPUT, "2147483648", 2147483648.0}, {UA_NUMBER_INPUT, "-2147483648", -2147483648},
        {UA_NUMBER_INPUT, "12abc", 12.0},    {UA_NUMBER_INPUT, "abc", 0.0},
        {UA_NUMBER_INPUT, "inf", 0.0},       {UA_NUMBER_SELECT, "3", 3},
        {UA_BOOLEAN, "true", true},          {UA_BOOLEAN, "false", false},
        {UA_BOOLEAN, "TRUE", false},         {UA_TEXT_INPUT, "12", "12"},
        {UA_TEXT_SELECT, "名称", "名称"},    {UA_TEXT_INPUT, "", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.type) + " \"" + c.text + "\"");
        m_form->clearForm();
        m_form->generateForm(textOf({definition(c.type)}));
        onlyRow()->fillForm(c.text);
        const json written = onlyRow()->genJson();
        EXPECT_EQ(written["value"], c.value);
        // The JSON library holds 12 and 12.0 to be equal, so the line above cannot tell an integer
        // from a floating-point number. The type has to be compared as well.
        EXPECT_EQ(written["value"].type(), c.value.type());
    }
}

TEST_F(ValueForm, RowsWriteTheirDefinitionBackWithSortedKeysAndNumberCandidatesAsNumbers)
{
    // This row differs from what definition() makes by default in its expression, its multi_value
    // flag and its remark, so the output shows that these are carried through and not filled with
    // fixed values.
    json numberInput = definition(UA_NUMBER_INPUT, {1, 2.5}, 3);
    numberInput["regular_expression"] = "^\\d+$";
    numberInput["multi_value"] = true;
    numberInput["remark"] = "";
    m_form->generateForm(textOf({definition(UA_TEXT_SELECT, {"x", "y"}, "y", true, "名称"), numberInput,
                                 definition(UA_NUMBER_SELECT, {2, 1e6}), definition(UA_BOOLEAN, json::array({"a"}))}));

    // The keys of an object come out in alphabetical order, while the rows keep the order of their
    // definitions. Candidates keep their number type: 2 stays an integer and 1e6 is written as
    // 1000000.0. The boolean's candidate "a" is not kept, and null is written in its place.
    EXPECT_EQ(m_form->genJsonString(),
              R"([{"allow_null":true,"candidate_item":["x","y"],"multi_value":false,"name":"名称",)"
              R"("regular_expression":null,"remark":"R","type":8,"value":"y"},)"
              R"({"allow_null":false,"candidate_item":[1,2.5],"multi_value":true,"name":"A",)"
              R"("regular_expression":"^\\d+$","remark":"","type":4,"value":3},)"
              R"({"allow_null":false,"candidate_item":[2,1000000.0],"multi_value":false,"name":"A",)"
              R"("regular_expression":null,"remark":"R","type":2,"value":null},)"
              R"({"allow_null":false,"candidate_item":null,"multi_value":false,"name":"A",)"
              R"("regular_expression":null,"remark":"R","type":32,"value":null}])");

    // What the form writes, it reads back as it was.
    const std::string written = m_form->genJsonString();
    // Compared with the first output, not with the input: the boolean's candidates are already
    // gone by then, so from the first writing on the text no longer changes.
    m_form->clearForm();
    m_form->generateForm(written);
    EXPECT_EQ(m_form->genJsonString(), written);

    m_form->clearForm();
    EXPECT_EQ(m_form->genJsonString(), "[]");
}

TEST_F(ValueForm, FillingPutsTheFirstUsableStoredValueIntoTheRowOfTheSameName)
{
    m_form->generateForm(textOf({definition(UA_BOOLEAN, nullptr, nullptr, false, "B"),
                                 definition(UA_NUMBER_INPUT, nullptr, nullptr, false, "N"),
                                 definition(UA_TEXT_INPUT, nullptr, "kept", false, "T"),
                                 definition(UA_TEXT_INPUT, nullptr, nullptr, false, "S")}));
    // Entries are taken in order. For N the null is passed over, 1e6 is used, and the later 2
    // comes too late. "t" does not match T because names are compared with case, so T keeps its
    // text. S takes "s" and ignores "second".
    m_form->fillForm(R"([{"name":"B","value":true},{"name":"N","value":null},{"name":"N","value":1e6},)"
                     R"({"name":"N","value":2},{"name":"t","value":"other case"},{"name":"S","value":"s"},)"
                     R"({"name":"S","value":"second"}])");
    const auto all = rows();
    EXPECT_EQ(fieldOf(all[0])->GetValue(), "true");
    EXPECT_EQ(fieldOf(all[1])->GetValue(), "1e+06");
    EXPECT_EQ(fieldOf(all[2])->GetValue(), "kept");
    EXPECT_EQ(fieldOf(all[3])->GetValue(), "s");

    // Filling does not share the leniency of generateForm, which takes an empty text as no rows.
    // An entry must be an object with both a string name and a value, even if its row would not
    // use it.
    EXPECT_THROW(m_form->fillForm(""), json::parse_error);
    EXPECT_THROW(m_form->fillForm(R"([{"value":1}])"), json::type_error);
    EXPECT_THROW(m_form->fillForm(R"([{"name":"B"}])"), json::type_error);
    EXPECT_THROW(m_form->fillForm("[1]"), json::type_error);
}

TEST_F(ValueForm, AModeChangeRemakesTheInputFieldsAndShowsOrHidesTheButtons)
{
    m_form->generateForm(textOf({definition(UA_NUMBER_INPUT, nullptr, 5, true), definition(UA_TEXT_INPUT),
                                 definition(UA_TEXT_SELECT, json::array({"x"}), "x")}));
    // These row pointers stay good through the mode changes below. The fields of input rows do
    // not, which is why each look at one goes through fieldOf() again.
    auto all = rows();
    // Differs from the defined 5, so a remade field that took its text from the definition instead
    // of from the old field would be found out.
    fieldOf(all[0])->SetValue("6.5");
    const wxTextCtrl* selectField = fieldOf(all[2]);

    m_form->setOperationStatus(OS_BROWSE);
    EXPECT_FALSE(fieldOf(all[0])->IsEditable());
    EXPECT_EQ(fieldOf(all[0])->GetValue(), "6.5");
    EXPECT_EQ(fieldOf(all[0])->GetValidator(), nullptr);
    EXPECT_EQ(fieldOf(all[0])->GetToolTipText(), "R") << "a remade field's tooltip is the remark alone";
    EXPECT_FALSE(fieldOf(all[1])->IsEditable());
    EXPECT_FALSE(buttonOf(all[2])->IsShown());
    EXPECT_EQ(fieldOf(all[2]), selectField) << "a choice's field stays as it is";
    // Two items are the label and the field: the remade field took the old one's place. The choice
    // still has three, because a hidden button stays in the sizer.
    EXPECT_EQ(all[0]->GetSizer()->GetItemCount(), 2u);
    EXPECT_EQ(all[2]->GetSizer()->GetItemCount(), 3u);

    m_form->setOperationStatus(OS_EDIT);
    EXPECT_TRUE(fieldOf(all[0])->IsEditable());
    EXPECT_NE(dynamic_cast<wxFloatingPointValidator<double>*>(fieldOf(all[0])->GetValidator()), nullptr);
    EXPECT_EQ(fieldOf(all[0])->GetValue(), "6.5");
    EXPECT_TRUE(fieldOf(all[1])->IsEditable());
    EXPECT_EQ(fieldOf(all[1])->GetValidator(), nullptr);
    EXPECT_TRUE(buttonOf(all[2])->IsShown());
    EXPECT_FALSE(fieldOf(all[2])->IsEditable());
    EXPECT_EQ(childrenOf<wxTextCtrl>(all[0]).size(), 1u) << "the old field is gone";
}

TEST_F(ValueForm, ShortTextsMakeNoRowsAndTheWalkTakesArraysObjectsAndSingleValues)
{
    // None of these is longer than four characters. "[[[[" is malformed JSON and still raises
    // nothing, so such short texts are passed over before they are parsed.
    for (const char* text : {"", "[]", "null", "[[[[", "{}  "})
    {
        m_form->generateForm(text);
        EXPECT_TRUE(rows().empty()) << text;
    }
    // Five characters, long enough to be parsed; the array is then simply empty.
    m_form->generateForm("[   ]");
    EXPECT_TRUE(rows().empty());

    const json byKey = {{"z", definition(UA_TEXT_INPUT, nullptr, nullptr, false, "first")},
                        {"a", definition(UA_TEXT_INPUT, nullptr, nullptr, false, "second")}};
    m_form->generateForm(byKey.dump());
    std::vector<wxString> names;
    for (const partUniqueAttribute* row : rows())
        names.push_back(row->getName());
    // "z" is written first but "a" is walked first, as the library sorts the members of an object
    // by key. The order of the rows therefore follows the keys, not the text.
    EXPECT_EQ(names, (std::vector<wxString>{"second", "first"})) << "object members come in key order";
    // A spacer before each row. The wrap sizer gives the last item of a line
    // a proportion of its own while it lays the line out: only the flags and
    // the borders stay as they were given.
    wxSizer* sizer = m_form->GetSizer();
    ASSERT_EQ(sizer->GetItemCount(), 4u);
    // Even items are spacers and odd ones rows: item 3, with i at 2, belongs to rows()[1].
    for (size_t i = 0; i < 4; i += 2)
    {
        EXPECT_EQ(sizer->GetItem(i)->GetSpacer(), wxSize(m_form->FromDIP(40), 0));
        EXPECT_EQ(sizer->GetItem(i + 1)->GetWindow(), rows()[i / 2]);
        EXPECT_EQ(sizer->GetItem(i + 1)->GetFlag(), wxEXPAND | wxALL);
        EXPECT_EQ(sizer->GetItem(i + 1)->GetBorder(), m_form->FromDIP(10));
    }

    // A lone definition is walked member by member, and its members are no definitions.
    EXPECT_THROW(m_form->generateForm(definition(UA_BOOLEAN).dump()), json::type_error);
}

TEST_F(ValueForm, AFailingDefinitionEndsTheWalkAndLeavesTheRowsBeforeIt)
{
    json broken = definition(UA_TEXT_INPUT);
    broken.erase("remark");
    EXPECT_THROW(m_form->generateForm(textOf({definition(UA_TEXT_INPUT), broken, definition(UA_BOOLEAN)})),
                 json::type_error);
    EXPECT_EQ(rows().size(), 1u);
    // Counts child windows of any type, so a half-built row left behind, or a loose part of one,
    // would make it two.
    EXPECT_EQ(childrenOf<wxWindow>(m_form).size(), 1u) << "the failed definition left no window";
}

TEST_F(ValueForm, StoredTextThatCannotBeReadRaisesTheJsonLibrarysErrors)
{
    enum class Raised { parse, type };
    // Starts from a definition that can be read and spoils a single key, so the error can come
    // from that key alone.
    const auto with = [](const char* key, json value) {
        json one = definition(UA_NUMBER_SELECT, json::array({1}));
        one[key] = std::move(value);
        return textOf({one});
    };
    struct Case
    {
        const char* what;
        std::string text;
        Raised raised;
        const char* message;  // part of the error's text
    };
    // The type is refused and not cut down to size: 4294967296 would wrap to 0 in 32 bits, and
    // -2147483649 is one below the lowest value. Nesting is limited to 32 levels, and 33 is the
    // first depth refused. That is a parse error, so the depth is judged while the text is read,
    // not on a finished tree.
    const Case cases[] = {
        {"malformed", "[{\"name\":}]", Raised::parse, "parse error"},
        {"cut short", "[{\"name\":\"A\"", Raised::parse, "parse error"},
        {"no object", "[1,2]", Raised::type, "type must be object, but is number"},
        {"name no string", with("name", 5), Raised::type, "type must be string"},
        {"type no number", with("type", "2"), Raised::type, "type must be number"},
        {"multi_value no boolean", with("multi_value", 1), Raised::type, "type must be boolean"},
        {"allow_null no boolean", with("allow_null", "yes"), Raised::type, "type must be boolean"},
        {"remark null", with("remark", nullptr), Raised::type, "type must be string"},
        {"expression no string", with("regular_expression", 5), Raised::type, "type must be string"},
        {"text among number candidates", with("candidate_item", {1, "2"}), Raised::type, "type must be number"},
        {"type beyond 32 bits", with("type", 4294967296LL), Raised::type, "32-bit"},
        {"type below 32 bits", with("type", -2147483649LL), Raised::type, "32-bit"},
        {"huge type", with("type", 1e20), Raised::type, "32-bit"},
        {"unsigned type", with("type", 18446744073709551615ULL), Raised::type, "32-bit"},
        {"number beyond a double", "[{\"value\":1e999}]", Raised::parse, "number overflow"},
        {"33 levels", std::string(33, '[') + std::string(33, ']'), Raised::parse, "deeper than 32"},
        {"100000 levels", std::string(100000, '[') + std::string(100000, ']'), Raised::parse, "deeper than 32"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_form->clearForm();
        try
        {
            m_form->generateForm(c.text);
            // Reached when nothing was thrown. It records a failure without leaving the loop, so
            // the remaining cases still run.
            ADD_FAILURE() << "no error";
        }
        catch (const json::parse_error& e)
        {
            EXPECT_EQ(c.raised, Raised::parse) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        catch (const json::type_error& e)
        {
            EXPECT_EQ(c.raised, Raised::type) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_TRUE(rows().empty());
    }
}

TEST_F(ValueForm, AMissingKeyRaisesATypeErrorNamingIt)
{
    // A definition must have all eight keys, even those that may hold null. Each is taken away in
    // turn from one that is otherwise complete.
    for (const char* key : {"name", "type", "regular_expression", "multi_value", "candidate_item", "remark",
                            "allow_null", "value"})
    {
        json one = definition(UA_TEXT_SELECT, json::array({"x"}));
        one.erase(key);
        try
        {
            m_form->generateForm(textOf({one}));
            ADD_FAILURE() << key << ": no error";
        }
        catch (const json::type_error& e)
        {
            EXPECT_EQ(std::string(e.what()),
                      "[json.exception.type_error.302] key '" + std::string(key) + "' is missing");
        }
    }
    // Looked at once after the loop: a row left by any of the eight attempts would still be there,
    // as the form is not cleared between them.
    EXPECT_TRUE(rows().empty());
}
} // namespace

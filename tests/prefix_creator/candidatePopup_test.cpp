/*
 * Checks which labels the candidate pop-up offers and what a choice does to the row's field. Each
 * test builds rows from JSON definitions, reads the labels through `candidatesOf`, and compares
 * them with the text in the field. A choice is a menu event whose id is the candidate's index from
 * zero, so a label may differ from the text it puts into the field.
 */
#include "value_form_fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <wx/textctrl.h>

#include <vector>

using nlohmann::json;

// These tests open the candidate pop-up, which takes the display's input
// while it is open.
namespace
{
TEST_F(ValueForm, StoredNumbersShowInSixDecimalsAndCandidatesInSixDigitsWithoutTrailingZeros)
{
    struct Case
    {
        json number;
        const char* value;      // the initial value shown
        const char* candidate;  // the candidate offered
    };
    const Case cases[] = {
        {100, "100", "100"},
        {2.5, "2.5", "2.5"},
        {2.50, "2.5", "2.5"},
        {0, "0", "0"},
        {-3.25, "-3.25", "-3.25"},
        {0.1234567, "0.123457", "0.123457"},
        {1e6, "1000000", "1e+06"},
        {1.5e20, "150000000000000000000", "1.5e+20"},
        {1.25e10, "12500000000", "1.25e+10"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.number.dump());
        // One number takes two formats: 1e6 shows as "1000000" when it is the initial value but is
        // offered as "1e+06". With few digits the two agree, as 0.1234567 is rounded to "0.123457"
        // in both.
        EXPECT_EQ(shownValue(definition(UA_NUMBER_INPUT, nullptr, c.number)), c.value);
        EXPECT_EQ(shownValue(definition(UA_TEXT_INPUT, nullptr, c.number)), c.value);
        m_form->clearForm();
        m_form->generateForm(textOf({definition(UA_NUMBER_SELECT, json::array({c.number}))}));
        EXPECT_EQ(candidatesOf(onlyRow()), std::vector<wxString>{c.candidate});
    }
}

TEST_F(ValueForm, ThePopUpOffersEveryCandidateAsItIsAndAChoiceReplacesTheText)
{
    m_form->generateForm(textOf({definition(UA_TEXT_SELECT, {"A&B", "", "x"}, "old"),
                                 definition(UA_BOOLEAN, nullptr), definition(UA_NUMBER_SELECT, {1, 2.5, 3}, 2),
                                 definition(UA_TEXT_SELECT, nullptr)}));
    const auto all = rows();
    ASSERT_EQ(all.size(), 4u);
    // The ampersand is doubled because a menu takes a single one as a shortcut mark, and the empty
    // candidate becomes a space. The choices below must still give back "A&B" and "".
    EXPECT_EQ(candidatesOf(all[0]), (std::vector<wxString>{"A&&B", " ", "x"}));
    EXPECT_EQ(candidatesOf(all[1]), (std::vector<wxString>{"true", "false"}));
    EXPECT_EQ(candidatesOf(all[2]), (std::vector<wxString>{"1", "2.5", "3"}));
    EXPECT_TRUE(candidatesOf(all[3]).empty());
    // Opening and closing the pop-up without a choice leaves the field alone.
    EXPECT_EQ(fieldOf(all[2])->GetValue(), "2");

    // The pop-up's own loop is closed unseen; its choice is sent as the menu sends it.
    const auto chooseItem = [](partUniqueAttribute* row, int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        row->GetEventHandler()->ProcessEvent(event);
    };
    chooseItem(all[0], 0);
    EXPECT_EQ(fieldOf(all[0])->GetValue(), "A&B");
    chooseItem(all[0], 1);
    EXPECT_EQ(fieldOf(all[0])->GetValue(), "");
    chooseItem(all[2], 1);
    EXPECT_EQ(fieldOf(all[2])->GetValue(), "2.5");
    chooseItem(all[1], 1);
    EXPECT_EQ(fieldOf(all[1])->GetValue(), "false");
    // Three candidates have the ids 0 to 2, so 3 is the first one outside.
    chooseItem(all[2], 3);
    EXPECT_EQ(fieldOf(all[2])->GetValue(), "2.5") << "an id past the candidates chooses nothing";
}
} // namespace

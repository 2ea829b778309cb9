/*
 * Checks the letter tables for audit results and workflow states, the audit record with its sort
 * order, and a codec that writes 64-bit numbers with 28 symbols. The table tests look up each pair
 * in both directions and then try input that matches no row. The record tests rely on its times
 * being parsed from text, so a bad time makes the constructor throw. The codec tests go from fixed
 * values through random ones to refused characters.
 */
#include "base28Codec.h"
#include "tl_workflow_audit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <stdexcept>

TEST(WorkflowAuditTables, LettersAndTexts)
{
    // The two tables share letters with different meanings: 'R' is a reject as a result but
    // "abandon" as a state, so a letter says nothing without its table. The texts are lookup keys
    // and must match to the letter.
    const struct
    {
        char letter;
        const char* text;
    } results[] = {{'N', "unknown"}, {'P', "pass"}, {'R', "reject"}, {'A', "abadon"}},
      states[] = {{'A', "uknown"}, {'I', "succeed"}, {'R', "abandon"}, {'F', "under review"}};
    for (std::size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(tl_workflow_audit_result::getText(results[i].letter), results[i].text);
        EXPECT_EQ(tl_workflow_audit_result::getValue(results[i].text), results[i].letter);
        EXPECT_STREQ(tl_workflow_audit_result::m_text[i], results[i].text);
        EXPECT_EQ(tl_workflow_audit_result::m_value[i], results[i].letter);
        EXPECT_EQ(tl_workFlow_status::getText(states[i].letter), states[i].text);
        EXPECT_EQ(tl_workFlow_status::getValue(states[i].text), states[i].letter);
        EXPECT_STREQ(tl_workFlow_status::m_text[i], states[i].text);
        EXPECT_EQ(tl_workFlow_status::m_value[i], states[i].letter);
    }
    EXPECT_EQ(AR_UNKNOWN, 'N');
    EXPECT_EQ(AR_PASS, 'P');
    EXPECT_EQ(AR_REJECT, 'R');
    EXPECT_EQ(AR_ABANDON, 'A');
    EXPECT_EQ(sizeof(tp_workflow_audit_result), 1u);
}

TEST(WorkflowAuditTables, Fallbacks)
{
    // The fallbacks differ: an unknown result text gives 'N', a real row, while an unknown state
    // text gives the null character. An unknown letter gives an empty text in both.
    EXPECT_EQ(tl_workflow_audit_result::getValue("Pass"), 'N');
    EXPECT_EQ(tl_workflow_audit_result::getValue(""), 'N');
    EXPECT_EQ(tl_workFlow_status::getValue("unknown"), '\0');
    EXPECT_EQ(tl_workFlow_status::getValue("Succeed"), '\0');
    for (const char letter : {'X', 'n', '\0'})
    {
        EXPECT_EQ(tl_workflow_audit_result::getText(letter), "");
        EXPECT_EQ(tl_workFlow_status::getText(letter), "");
    }
}

TEST(WorkflowAuditRecord, Constructors)
{
    const tl_workflow_node_audit_record plain;
    EXPECT_EQ(plain.m_node_id.to_stdString(), "1");
    // The sum is empty just when each of the four texts is. Below, "abcd" also shows that the
    // arguments reach their fields in order.
    EXPECT_EQ(plain.m_first_text + plain.m_second_text + plain.m_third_text + plain.m_fourth_text, "");
    EXPECT_EQ(plain.m_audit_result, AR_UNKNOWN);
    EXPECT_LE(plain.m_second_time.get_time_point(), std::chrono::system_clock::now());

    const tl_workflow_node_audit_record full(tl_workflow_node_id::m_node_2_1, "a", "b", "c", "2024-01-31 08:05:09",
                                             "2024-02-01 09:00:00", "d", AR_PASS);
    EXPECT_EQ(full.m_node_id.to_stdString(), "2.1");
    EXPECT_EQ(full.m_first_text + full.m_second_text + full.m_third_text + full.m_fourth_text, "abcd");
    EXPECT_EQ(full.m_first_time.to_string(), "2024-01-31 08:05:09");
    EXPECT_EQ(full.m_second_time.to_string(), "2024-02-01 09:00:00");
    EXPECT_EQ(full.m_audit_result, AR_PASS);

    EXPECT_THROW(tl_workflow_node_audit_record(tl_workflow_node_id(), "", "", "", "2024-01-31 08:05:09",
                                               "2024-02-01", "", AR_PASS),
                 std::runtime_error);
}

TEST(WorkflowAuditRecord, SortsBySecondTimeEarliestFirst)
{
    // The first times are set against the expected order, with "a" having the latest, so sorting
    // by the wrong field would fail.
    const auto record = [](const char* first, const char* second, const char* tag) {
        return tl_workflow_node_audit_record(tl_workflow_node_id(), tag, "", "", first, second, "", AR_UNKNOWN);
    };
    std::vector<tl_workflow_node_audit_record> records = {
        record("2024-01-01 00:00:00", "2024-03-01 10:00:00", "c"),
        record("2024-05-01 00:00:00", "2024-01-01 10:00:00", "a"),
        record("2024-01-01 00:00:00", "2024-02-01 10:00:00", "b"),
    };
    std::sort(records.begin(), records.end(), tl_workflow_node_audit_record::compare);
    std::string order;
    for (const auto& r : records)
        order += r.m_first_text;
    EXPECT_EQ(order, "abc");

    // Equal times must compare false both ways, since std::sort needs a strict ordering. After the
    // sort, records[2] is "c", which has this second time.
    const auto same = record("2024-01-01 00:00:00", "2024-03-01 10:00:00", "x");
    EXPECT_FALSE(tl_workflow_node_audit_record::compare(same, records[2]));
    EXPECT_FALSE(tl_workflow_node_audit_record::compare(records[2], same));
}

TEST(Base28Codec, EdgeValues)
{
    // The symbol 3 stands for zero and pads the text to 14 places, enough for 64 bits because
    // 28^14 exceeds 2^64 and 28^13 does not. The digits 3 to 9 cover 0 to 6, so 7 is the first
    // letter, A. 28 carries into the next place as 43, and 783 = 27 * 28 + 27 gives ZZ.
    const struct
    {
        std::uint64_t value;
        const char* text;
    } cases[] = {
        {0, "33333333333333"},
        {1, "33333333333334"},
        {6, "33333333333339"},
        {7, "3333333333333A"},
        {27, "3333333333333Z"},
        {28, "33333333333343"},
        {28 * 28 - 1, "333333333333ZZ"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(base28Codec::encode(c.value), c.text);
        EXPECT_EQ(base28Codec::decode(c.text), c.value) << c.text;
    }
    for (const std::uint64_t value :
         {std::uint64_t(1) << 63, std::numeric_limits<std::uint64_t>::max(), std::uint64_t(28 * 28 * 28)})
    {
        const std::string text = base28Codec::encode(value);
        EXPECT_EQ(text.size(), 14u);
        EXPECT_EQ(base28Codec::decode(text), value) << text;
    }
}

TEST(Base28Codec, RandomValuesComeBack)
{
    // The fixed seed repeats the same values in each run, so a failure can be reproduced.
    std::mt19937_64 random(28);
    for (int i = 0; i < 5000; ++i)
    {
        // Half of them small, so that the padding is exercised too.
        const std::uint64_t value = i % 2 ? random() : random() >> (random() % 64);
        const std::string text = base28Codec::encode(value);
        ASSERT_EQ(text.size(), 14u);
        ASSERT_EQ(base28Codec::decode(text), value) << text;
    }
}

TEST(Base28Codec, DecodeOfAnyLength)
{
    EXPECT_EQ(base28Codec::decode(""), 0u);
    EXPECT_EQ(base28Codec::decode("4"), 1u);
    EXPECT_EQ(base28Codec::decode("3334"), 1u);
    // One digit more than fits wraps around in 64 bits.
    std::uint64_t power = 1;
    for (int i = 0; i < 14; ++i)
        power *= 28;
    // A 4 followed by fourteen zeros is 28^14. Unsigned multiplication wraps modulo 2^64, so the
    // loop above reaches the same remainder as the decoder.
    EXPECT_EQ(base28Codec::decode("4" + std::string(14, '3')), power);
}

TEST(Base28Codec, DecodeRefusesCharactersOutsideTheAlphabet)
{
    for (const char symbol : {'0', '1', '2', 'I', 'L', 'O', 'S', 'U', 'a', 'z', ' ', '\0', '\xC3'})
    {
        // Appending a char keeps a null character inside the string, so the decoder has to go by
        // length to meet it.
        const std::string text = std::string("3A") + symbol + "4";
        SCOPED_TRACE(static_cast<int>(symbol));
        try
        {
            base28Codec::decode(text);
            ADD_FAILURE() << "decoded";
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_STREQ(error.what(), (std::string("Invalid character in Base28: ") + symbol).c_str());
        }
    }
}

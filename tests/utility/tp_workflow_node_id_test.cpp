/*
 * Pins down how tl_workflow_node_id turns text or integers into a step number with an optional
 * node number, and how ids compare, advance and print. An id is known by its text: checks read it
 * back through to_stdString, and the number readers work out values from it. emptyId supplies the
 * id that refused input leaves behind, and expectOrder checks one expected order through the six
 * operators in both directions. The tests only read the shared constants, so they can run in any
 * order.
 */
#include "tp_workflow.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace
{
using Id = tl_workflow_node_id;

// The empty id, made the way the editor would meet it: from refused text.
Id emptyId()
{
    return Id("2.0");
}

// Checks all six comparisons of `a` against `b`, given the expected order
// (-1, 0 or 1), and the mirrored comparisons of `b` against `a`.
void expectOrder(const Id& a, const Id& b, int order)
{
    SCOPED_TRACE("\"" + a.to_stdString() + "\" against \"" + b.to_stdString() + "\"");
    EXPECT_EQ(a == b, order == 0);
    EXPECT_EQ(a != b, order != 0);
    EXPECT_EQ(a > b, order > 0);
    EXPECT_EQ(a >= b, order >= 0);
    EXPECT_EQ(a < b, order < 0);
    EXPECT_EQ(a <= b, order <= 0);
    EXPECT_EQ(b > a, order < 0);
    EXPECT_EQ(b < a, order > 0);
    EXPECT_EQ(b == a, order == 0);
}
} // namespace

TEST(WorkflowNodeId, ValidatorAcceptsStepAndNodeNumbersOnly)
{
    // The limit is on total length, sign and point included: 1.23456 has seven characters and
    // passes, 1.234567 has eight and fails. Passing does not mean fitting an id, as the
    // constructor refuses 1234567.
    for (const char* text : {"1", "6.5", "+3", "003", "12.10", "1234567", "1.23456", "001", "+1.1", "9.99"})
        EXPECT_TRUE(Id::checkStr(text)) << text;
    // Leading zeros are fine before a nonzero step, as in 003, but a step of zeros alone fails,
    // and so does a node part that begins with zero, as in 2.01.
    for (const char* text : {"", "0", "00", "1.", ".1", "2.0", "2.01", "1.2.3", "-1", "a", "1a", " 1", "1 ", "++1",
                             "1,2", "12345678", "1.234567", "+1234567"})
        EXPECT_FALSE(Id::checkStr(text)) << text;
}

TEST(WorkflowNodeId, TextConstructorSplitsAtThePointAndRefusesWhatDoesNotFit)
{
    // Each part holds at most three characters, and a plus sign counts as one of them: +12.3 fits,
    // while +123 needs four and gives the empty id. Refusal is silent here, without an exception.
    const struct
    {
        const char* text;
        const char* id;
    } cases[] = {
        {"1", "1"},
        {"2.1", "2.1"},
        {"+3", "+3"},
        {"003", "003"},
        {"12.10", "12.10"},
        {"999.999", "999.999"},
        {"+12.3", "+12.3"},
        // Refused by the validator.
        {"2.0", ""},
        {"0", ""},
        {"", ""},
        {"1.2.3", ""},
        // Valid text whose parts are too long for the id.
        {"1234", ""},
        {"+123", ""},
        {"1.2345", ""},
        {"1234567", ""},
        {"0001.1", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        const Id fromPointer(c.text);
        const Id fromString{std::string(c.text)};
        EXPECT_EQ(fromPointer.to_stdString(), c.id);
        EXPECT_EQ(fromString.to_stdString(), c.id);
        EXPECT_EQ(static_cast<bool>(fromPointer), *c.id != '\0');
        EXPECT_TRUE(fromPointer == fromString);
    }
}

TEST(WorkflowNodeId, NullTextIsRefused)
{
    EXPECT_THROW(Id(static_cast<const char*>(nullptr)), std::logic_error);
}

TEST(WorkflowNodeId, DefaultIsTheFirstStep)
{
    EXPECT_EQ(Id().to_stdString(), "1");
    EXPECT_TRUE(Id() == Id::m_node_1);
}

TEST(WorkflowNodeId, IntegerConstructors)
{
    // With two integers a node of 0 means no node part, so (3, 0) gives 3. A single integer packs
    // step * 1000 + node: 12345 gives 12.345, and 1000 gives 1.0, keeping a zero node that the
    // text validator refuses. 999 has no step and 1000000 would need a four-character one, so both
    // give the empty id. A minus sign takes a character too: -99 fits, -100 does not.
    const struct
    {
        Id id;
        const char* text;
    } cases[] = {
        {Id(3, 0), "3"},
        {Id(3, 2), "3.2"},
        {Id(0, 0), "0"},
        {Id(-5, 0), "-5"},
        {Id(-99, 1), "-99.1"},
        {Id(999, 999), "999.999"},
        {Id(1000, 0), ""},
        {Id(-100, 0), ""},
        {Id(1, 1000), ""},
        {Id(1, -100), ""},
        {Id(999), ""},
        {Id(1000000), ""},
        {Id(-1000), ""},
        {Id(1000), "1.0"},
        {Id(2000), "2.0"},
        {Id(12345), "12.345"},
        {Id(999999), "999.999"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.id.to_stdString(), c.text);
        EXPECT_EQ(static_cast<bool>(c.id), *c.text != '\0') << c.text;
    }
}

TEST(WorkflowNodeId, IntegerConstructorAndToInt32AreInverse)
{
    // Covers the packed values for steps 1 to 999. The round trip depends on 1000 being written as
    // 1.0, since toInt32 throws on an id without a node part. ASSERT stops at the first mismatch.
    for (int value = 1000; value <= 999999; ++value)
        ASSERT_EQ(Id(value).toInt32(), value);
}

TEST(WorkflowNodeId, ConstantsHaveTheirTexts)
{
    const struct
    {
        const Id& id;
        const char* text;
    } constants[] = {
        {Id::m_node_1, "1"},     {Id::m_node_2, "2"},     {Id::m_node_2_1, "2.1"}, {Id::m_node_2_2, "2.2"},
        {Id::m_node_2_3, "2.3"}, {Id::m_node_2_4, "2.4"}, {Id::m_node_2_5, "2.5"}, {Id::m_node_3, "3"},
        {Id::m_node_3_1, "3.1"}, {Id::m_node_3_2, "3.2"}, {Id::m_node_3_3, "3.3"}, {Id::m_node_3_4, "3.4"},
        {Id::m_node_3_5, "3.5"}, {Id::m_node_4, "4"},     {Id::m_node_4_1, "4.1"}, {Id::m_node_4_2, "4.2"},
        {Id::m_node_4_3, "4.3"}, {Id::m_node_4_4, "4.4"}, {Id::m_node_4_5, "4.5"}, {Id::m_node_5, "5"},
        {Id::m_node_5_1, "5.1"}, {Id::m_node_5_2, "5.2"}, {Id::m_node_5_3, "5.3"}, {Id::m_node_5_4, "5.4"},
        {Id::m_node_5_5, "5.5"}, {Id::m_node_6, "6"},     {Id::m_node_6_1, "6.1"}, {Id::m_node_6_2, "6.2"},
        {Id::m_node_6_3, "6.3"}, {Id::m_node_6_4, "6.4"}, {Id::m_node_6_5, "6.5"},
    };
    for (const auto& c : constants)
        EXPECT_EQ(c.id.to_stdString(), c.text);
    // In the order listed, each constant comes after the one before it.
    for (std::size_t i = 1; i < std::size(constants); ++i)
        expectOrder(constants[i].id, constants[i - 1].id, 1);
}

TEST(WorkflowNodeId, EqualityIsOfTheTextNotTheNumber)
{
    // Both read as step 3, yet they are different ids, so a question about the step needs
    // isInSameStep, not ==.
    const Id leadingZero("03");
    const Id plain("3");
    EXPECT_FALSE(leadingZero == plain);
    EXPECT_TRUE(leadingZero != plain);
    EXPECT_EQ(leadingZero.getMajorNumber(), 3u);
    EXPECT_EQ(plain.getMajorNumber(), 3u);
    EXPECT_TRUE(Id::isInSameStep(leadingZero, plain));
    // The same number written differently still orders one way only.
    expectOrder(leadingZero, plain, plain > leadingZero ? -1 : 1);
}

TEST(WorkflowNodeId, OrderIsNumericByStepThenNode)
{
    // Includes pairs that a comparison by characters would get wrong: as text, 2.10 sorts before
    // 2.9 and 100 before 99.99. A bare step comes before its own nodes, so 2.1 is after 2.
    const struct
    {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {"2.1", "2", 1},   {"3", "2.5", 1},  {"2", "2", 0},     {"2.2", "2.2", 0}, {"1", "6.5", -1},
        {"2.1", "2.4", -1}, {"20", "19", 1}, {"14", "31", -1},  {"10", "9", 1},    {"2.10", "2.9", 1},
        {"100", "99.99", 1}, {"12.3", "12", 1}, {"+3", "2.9", 1}, {"003.1", "3", 1}, {"999.999", "999.1", 1},
    };
    for (const auto& c : cases)
        expectOrder(Id(c.a), Id(c.b), c.order);
    expectOrder(emptyId(), Id::m_node_1, -1);
    expectOrder(emptyId(), emptyId(), 0);
    expectOrder(Id(-5, 0), Id(0, 0), -1);
}

TEST(WorkflowNodeId, OrderOfRandomIdsFollowsTheirNumbers)
{
    std::mt19937 random(20240131);
    std::uniform_int_distribution<int> number(0, 999);
    for (int i = 0; i < 4000; ++i)
    {
        // The remainder plus one maps 0..999 onto steps 1..999. A node of 0 stays possible and
        // gives a bare step, which sorts first just as 0 does in the tuple.
        const int stepA = number(random) % 999 + 1, nodeA = number(random);
        const int stepB = number(random) % 999 + 1, nodeB = i % 4 == 0 ? nodeA : number(random);
        const auto a = std::make_tuple(stepA, nodeA), b = std::make_tuple(stepB, nodeB);
        expectOrder(Id(stepA, nodeA), Id(stepB, nodeB), (a > b) - (a < b));
        ASSERT_EQ(Id::isInSameStep(Id(stepA, nodeA), Id(stepB, nodeB)), stepA == stepB);
        // expectOrder uses EXPECT checks, which do not stop the test, so this ends it at the first
        // bad pair.
        if (HasFailure())
            return;
    }
}

TEST(WorkflowNodeId, ComparisonWithTextTakesInvalidTextAsNoId)
{
    const Id id("2.1");
    EXPECT_TRUE(id == std::string("2.1"));
    EXPECT_TRUE(id != std::string("2"));
    EXPECT_TRUE(id > std::string("2"));
    EXPECT_TRUE(id >= std::string("2.1"));
    EXPECT_TRUE(id < std::string("10"));
    EXPECT_TRUE(id <= std::string("2.1"));
    // With text that makes no id all six operators answer false, even !=, so != is not the
    // negation of == here. Wrapping the text in an Id first changes the answer, because an empty
    // id does have a place in the order, below step 1.
    for (const std::string text : {"2.0", "", "x", "1234", "1.2345"})
    {
        SCOPED_TRACE(text);
        EXPECT_FALSE(id == text);
        EXPECT_FALSE(id != text);
        EXPECT_FALSE(id > text);
        EXPECT_FALSE(id >= text);
        EXPECT_FALSE(id < text);
        EXPECT_FALSE(id <= text);
    }
}

TEST(WorkflowNodeId, SameStep)
{
    EXPECT_TRUE(Id::isInSameStep(Id("2.1"), Id("2.4")));
    EXPECT_TRUE(Id::isInSameStep(Id("2"), Id("2.4")));
    EXPECT_FALSE(Id::isInSameStep(Id("2.1"), Id("3.1")));
    EXPECT_TRUE(Id::isInSameStep(Id("19.1"), Id("19")));
    EXPECT_FALSE(Id::isInSameStep(Id("14"), Id("31")));
    EXPECT_FALSE(Id::isInSameStep(Id("1"), emptyId()));
}

TEST(WorkflowNodeId, NextNodeIsTheNextStepAlone)
{
    // The step is rewritten from its number, so a node part, leading zero or plus sign is lost: 01
    // becomes 2 and +3 becomes 4.
    const struct
    {
        Id id;
        const char* next;
    } cases[] = {
        {Id("6.5"), "7"}, {Id("2.3"), "3"}, {Id("01"), "2"}, {Id("+3"), "4"},
        {Id("99"), "100"}, {Id("998.5"), "999"}, {Id(-1, 0), "0"},
    };
    // Takes a copy of each case, because toNextNode changes the id in place and the array is
    // const.
    for (auto c : cases)
    {
        Id& result = c.id.toNextNode();
        EXPECT_EQ(&result, &c.id);
        EXPECT_EQ(c.id.to_stdString(), c.next);
    }
}

TEST(WorkflowNodeId, NextNodeThatCannotBeWrittenLeavesTheIdAsItWas)
{
    Id empty = emptyId();
    EXPECT_THROW(empty.toNextNode(), std::invalid_argument);
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty.to_stdString(), "");

    // 999 + 1 needs four characters, more than the step part holds, so the old text must survive,
    // node part included.
    Id last("999.1");
    EXPECT_THROW(last.toNextNode(), std::out_of_range);
    EXPECT_EQ(last.to_stdString(), "999.1");
}

TEST(WorkflowNodeId, NumberReaders)
{
    const Id id("12.345");
    EXPECT_EQ(id.getMajorNumber(), 12u);
    EXPECT_EQ(id.getMinorNumber(), 345u);
    EXPECT_EQ(id.toInt32(), 12345);
    EXPECT_EQ(Id("+3.1").getMajorNumber(), 3u);
    EXPECT_EQ(Id("007.1").toInt32(), 7001);

    // A missing node part is an error, not zero, and toInt32 needs both parts.
    EXPECT_THROW(Id("12").getMinorNumber(), std::invalid_argument);
    EXPECT_THROW(Id("12").toInt32(), std::invalid_argument);
    EXPECT_THROW(emptyId().getMajorNumber(), std::invalid_argument);
    // A negative part is no unsigned number, however stoul would read it.
    EXPECT_THROW(Id(-5, 0).getMajorNumber(), std::out_of_range);
    EXPECT_THROW(Id(3, -2).getMinorNumber(), std::out_of_range);
    EXPECT_THROW(Id(-5, 2).toInt32(), std::out_of_range);
}

TEST(WorkflowNodeId, StreamsItsText)
{
    std::ostringstream stream;
    stream << Id("2.1") << '|' << emptyId() << '|' << Id("+3");
    EXPECT_EQ(stream.str(), "2.1||+3");
}

TEST(WorkflowNodeId, CopiesAreIndependent)
{
    Id original("2.3");
    Id copy(original);
    Id assigned;
    assigned = original;
    original.toNextNode();
    EXPECT_EQ(copy.to_stdString(), "2.3");
    EXPECT_EQ(assigned.to_stdString(), "2.3");
    EXPECT_EQ(original.to_stdString(), "3");
}

/*
 * Checks how doubles are written as text and how surplus zeros are cut from such text. One table
 * runs the same numbers through three written forms, a second test parses the round-trip form
 * back, and a third feeds strings straight to the zero removal.
 */
#include "kx_numberText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

namespace
{
struct Forms
{
    double number;
    const char* roundTrip;
    const char* general;
    const char* fixed;
};

TEST(NumberText, EachFormWritesTheNumberWithoutTrailingFractionZeros)
{
    // 1234567 shows the difference: the general form stops at six significant digits and gives
    // 1.23457e+06, while the fixed form avoids exponents and stops at six decimals, which turns
    // 1e-7 into 0.
    const Forms cases[] = {
        {100, "100", "100", "100"},
        {2.5, "2.5", "2.5", "2.5"},
        {0, "0", "0", "0"},
        {3, "3", "3", "3"},
        {0.1, "0.1", "0.1", "0.1"},
        {-3.25, "-3.25", "-3.25", "-3.25"},
        {0.1234567, "0.1234567", "0.123457", "0.123457"},
        {1e6, "1e+06", "1e+06", "1000000"},
        {1234567, "1234567", "1.23457e+06", "1234567"},
        {1e20, "1e+20", "1e+20", "100000000000000000000"},
        {1.5e20, "1.5e+20", "1.5e+20", "150000000000000000000"},
        {1.25e10, "1.25e+10", "1.25e+10", "12500000000"},
        {1e-7, "1e-07", "1e-07", "0"},
    };
    for (const Forms& c : cases)
    {
        EXPECT_EQ(kx_numberText::roundTrip(c.number), c.roundTrip) << c.number;
        EXPECT_EQ(kx_numberText::general(c.number), c.general) << c.number;
        EXPECT_EQ(kx_numberText::fixed(c.number), c.fixed) << c.number;
    }
}

TEST(NumberText, TheRoundTripFormReadsBackAsTheSameNumber)
{
    // The values include the largest double and the smallest denormal; equality is exact, so one
    // lost digit in 0.1 + 0.2 would fail.
    for (const double number : {0.1 + 0.2, 1.0 / 3, 123456.789, 2.5e-300, std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::denorm_min(), -1e15 - 0.5})
        EXPECT_EQ(std::strtod(kx_numberText::roundTrip(number).utf8_string().c_str(), nullptr), number) << number;
}

TEST(NumberText, ZeroRemovalTouchesOnlyTheFractionOfTheMantissa)
{
    // Zeros go only after a decimal point and before an exponent: 2.000E-10 becomes 2E-10, while
    // 100 and 10 keep theirs.
    const std::pair<const char*, const char*> cases[] = {
        {"2.50", "2.5"},       {"100.0", "100"},        {"100", "100"},         {"0.000", "0"},
        {"1.50e+20", "1.5e+20"}, {"1.5e+20", "1.5e+20"}, {"1.25e+10", "1.25e+10"}, {"1e+20", "1e+20"},
        {"2.000E-10", "2E-10"}, {"", ""},               {"10", "10"},            {"-0.50", "-0.5"},
    };
    for (const auto& [text, trimmed] : cases)
        EXPECT_EQ(kx_numberText::trimZeros(text), trimmed) << text;
}
} // namespace

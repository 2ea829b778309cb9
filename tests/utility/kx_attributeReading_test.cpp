#include "kx_attributeReading.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using nlohmann::json;

namespace
{
TEST(AttributeReading, ANumberIsTheWholeTextReadAsAFiniteNumber)
{
    // White space may come before the number but not after it. Hexadecimal is accepted, so "0x1A"
    // is 26. Overflow (1e999) and underflow (1e-400) are both refused rather than rounded to
    // infinity or zero.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"12", 12},      {"1e3", 1000},     {" 12", 12},          {"\t-2.5", -2.5},   {"+.5", 0.5},
        {"0x1A", 26},    {"12 ", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt}, {"12abc", std::nullopt},
        {"inf", std::nullopt}, {"-infinity", std::nullopt}, {"nan", std::nullopt}, {"1e999", std::nullopt},
        {"1e-400", std::nullopt}, {"2,5", std::nullopt},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(kx_attributeReading::number(wxString::FromUTF8(text)), number) << text;
}

TEST(AttributeReading, AnIntegerIsAWholeBaseTenTextWithinThirtyTwoBits)
{
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"12", 12},          {" -7", -7},      {"+3", 3},          {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()}, {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},          {"12.0", std::nullopt}, {"0x10", std::nullopt},
        {"1e3", std::nullopt}, {"", std::nullopt}, {"12 ", std::nullopt}, {"12abc", std::nullopt},
        {"-201", -201},
    };
    for (const auto& [text, whole] : cases)
        EXPECT_EQ(kx_attributeReading::integer(wxString::FromUTF8(text)), whole) << text;
}

TEST(AttributeReading, TheLeadingNumberIsWhatATextBeginsWithOrZero)
{
    // A result of 0 does not tell a real zero from a text without a finite number at its start.
    const std::pair<const char*, double> cases[] = {
        {"12abc", 12}, {"2.5 mm", 2.5}, {"abc", 0}, {"", 0}, {"inf", 0}, {"1e999", 0}, {" -3", -3},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(kx_attributeReading::leadingNumber(wxString::FromUTF8(text)), number) << text;
}

TEST(AttributeReading, AJsonNumberIsAnIntegerWhereItFitsElseTheNumberElseZero)
{
    const std::pair<const char*, json> cases[] = {
        {"12", 12}, {"2.5", 2.5}, {"2147483648", 2147483648.0}, {"word", 0.0}, {"nan", 0.0}, {"1e3", 1000.0},
    };
    for (const auto& [text, number] : cases)
    {
        const json read = kx_attributeReading::jsonNumber(wxString::FromUTF8(text));
        EXPECT_EQ(read, number) << text;
        // The type needs its own check because the library compares numbers by value, so 1000
        // equals 1000.0. "1e3" must stay floating-point, as the integer reader refuses it.
        EXPECT_EQ(read.type(), number.type()) << text;
    }
}

TEST(AttributeReading, AKindIsAnyNumberWithinThirtyTwoBits)
{
    // Fractions are cut off, so 2.7 gives 2, and true counts as 1.
    const std::pair<json, std::int32_t> kinds[] = {
        {2, 2}, {64, 64}, {-1, -1}, {2.7, 2}, {true, 1}, {2147483647, 2147483647}, {-2147483648LL, INT32_MIN},
    };
    for (const auto& [node, kind] : kinds)
        EXPECT_EQ(kx_attributeReading::kind(node), kind) << node.dump();

    // Values out of range must throw and not wrap: the low 32 bits of 18446744073709551615 would
    // read as -1.
    for (const json& node : {json(2147483648LL), json(-2147483649LL), json(1e20), json(18446744073709551615ULL),
                             json("2"), json(nullptr), json::array({2})})
        EXPECT_THROW(kx_attributeReading::kind(node), json::type_error) << node.dump();
}
} // namespace

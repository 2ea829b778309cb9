/*
 * Checks that tp_timestamp turns local time text into a clock value and back, refuses text it
 * cannot read in full, and adds seconds without overflowing. The fixture fixes the time zone for
 * each test, since the same text means another moment in another zone. Failing calls are followed
 * by a look at the old value, because an operation that throws must leave the object as it was.
 */
#include "tp_timestamp.h"

#include "scoped_variable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace
{
using namespace std::chrono_literals;

// Runs each test in a known time zone with summer time, restoring the
// process's own zone afterwards.
class TimeStamp : public testing::Test
{
protected:
    void SetUp() override
    {
        // In this notation the offset is what is added to local time to reach UTC, so -1 is one
        // hour ahead of it. Summer time runs from the last Sunday in March to the last Sunday in
        // October. The C library reads the variable in tzset, so a change without that call may go
        // unnoticed.
        m_zone.emplace("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        tzset();
    }
    void TearDown() override
    {
        m_zone.reset();
        tzset();
    }

    static void useZone(const char* zone)
    {
        setenv("TZ", zone, 1);
        tzset();
    }

    static tp_timestamp::time_point at(std::chrono::nanoseconds sinceEpoch)
    {
        return tp_timestamp::time_point(sinceEpoch);
    }

private:
    // Optional so that the variable can be put back inside TearDown, ahead of the tzset there. A
    // plain member would be destroyed after TearDown had run, leaving the library on the test's
    // zone.
    std::optional<ScopedVariable> m_zone;
};
} // namespace

TEST_F(TimeStamp, TextReadsBackAsTheSameText)
{
    // The March text lies just after the skipped hour and the October one is the last second
    // before the repeated hour; times inside those hours have no single reading. The 2038 text is
    // 03:14:08 UTC, one second more than a signed 32-bit count can hold.
    for (const char* text : {"2024-01-31 08:05:09", "2024-07-15 12:00:00", "2024-03-31 03:30:00",
                             "2024-10-27 01:59:59", "1999-12-31 23:59:59", "2038-01-19 04:14:08"})
    {
        EXPECT_EQ(tp_timestamp(std::string(text)).to_string(), text);
        EXPECT_EQ(tp_timestamp::time_point_to_string(tp_timestamp::string_to_time_point(text)), text);
    }
}

TEST_F(TimeStamp, TextIsLocalTimeWithSummerTime)
{
    // 10:00 UTC is 12:00 in summer, 11:00 UTC is 12:00 in winter.
    EXPECT_EQ(tp_timestamp(std::string("2024-07-15 12:00:00")).get_time_point(), at(1721037600s));
    EXPECT_EQ(tp_timestamp(std::string("2024-01-15 12:00:00")).get_time_point(), at(1705316400s));
    EXPECT_EQ(tp_timestamp(at(1721037600s)).to_string(), "2024-07-15 12:00:00");
}

TEST_F(TimeStamp, TextIsCutToWholeSecondsTowardsZero)
{
    useZone("UTC0");
    EXPECT_EQ(tp_timestamp(at(1706688309s + 999999999ns)).to_string(), "2024-01-31 08:05:09");
    // Half a second before the epoch is cut to 0. Rounding down would give 23:59:59 of the day
    // before, and 23:59:58 for the next value.
    EXPECT_EQ(tp_timestamp(at(-500ms)).to_string(), "1970-01-01 00:00:00");
    EXPECT_EQ(tp_timestamp(at(-1500ms)).to_string(), "1969-12-31 23:59:59");
}

TEST_F(TimeStamp, TextMissingAnyFieldIsRefused)
{
    for (const char* text : {"", "2024", "2024-01-31", "2024-01-31 08", "2024-01-31 08:05", "2024-01-31 08:05:",
                             "2024-13-01 00:00:00", "2024-01-31 25:00:00", "2024-01-31T08:05:09",
                             "31.01.2024 08:05:09", "today",
                             // Outside what the clock's 64-bit nanosecond count can hold.
                             "0000-01-01 00:00:00", "1600-06-01 12:00:00", "2300-01-01 00:00:00"})
    {
        SCOPED_TRACE(text);
        try
        {
            tp_timestamp{std::string(text)};
            ADD_FAILURE() << "read";
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_STREQ(error.what(), "Failed to parse time string");
        }
    }
}

TEST_F(TimeStamp, CharactersAfterTheLastFieldAreIgnored)
{
    // The offset is skipped, not applied: the time is still read as local.
    EXPECT_EQ(tp_timestamp(std::string("2024-01-31 08:05:09.123 +0100")).to_string(), "2024-01-31 08:05:09");
}

TEST_F(TimeStamp, FailedFromStringKeepsTheValue)
{
    tp_timestamp stamp(std::string("2024-01-31 08:05:09"));
    EXPECT_THROW(stamp.from_string("2024-02-01"), std::runtime_error);
    EXPECT_EQ(stamp.to_string(), "2024-01-31 08:05:09");
    stamp.from_string("2024-02-01 10:00:00");
    EXPECT_EQ(stamp.to_string(), "2024-02-01 10:00:00");
}

TEST_F(TimeStamp, AddingSeconds)
{
    tp_timestamp stamp(std::string("2024-01-31 08:05:09"));
    EXPECT_EQ(&(stamp += 60), &stamp);
    EXPECT_EQ(stamp.to_string(), "2024-01-31 08:06:09");

    // The 366 days span 29 February 2024, so the date comes out the same one year on; both ends
    // are in winter time, so the hour does too.
    const tp_timestamp later = stamp + 86400 * 366;
    EXPECT_EQ(later.to_string(), "2025-01-31 08:06:09");
    EXPECT_EQ(stamp.to_string(), "2024-01-31 08:06:09");
    EXPECT_TRUE(later > stamp);
    EXPECT_TRUE(stamp < later);
    EXPECT_TRUE(stamp != later);
    EXPECT_TRUE(stamp + 0 == stamp);
    EXPECT_TRUE(stamp + 0 >= stamp);
    EXPECT_TRUE(stamp + 0 <= stamp);
}

TEST_F(TimeStamp, AddingBeyondTheClocksRangeIsRefused)
{
    tp_timestamp stamp(std::string("2024-01-31 08:05:09"));
    // Ten thousand million seconds are about 317 years and the clock ends in 2262, while seven
    // thousand million lead to 2245.
    EXPECT_THROW(stamp += 10'000'000'000ULL, std::out_of_range);
    EXPECT_THROW(stamp + UINT64_MAX, std::out_of_range);
    EXPECT_EQ(stamp.to_string(), "2024-01-31 08:05:09");
    EXPECT_EQ((stamp + 7'000'000'000ULL).to_string().substr(0, 4), "2245");
}

TEST_F(TimeStamp, TheRangeCheckIsExactToTheNanosecond)
{
    constexpr auto last = std::chrono::nanoseconds::max();
    constexpr auto first = std::chrono::nanoseconds::min();
    constexpr std::uint64_t wholeSecondsUpToTheEnd = 9'223'372'036;       // last is 9223372036.854775807 s
    // The whole range is 2 to the 64th minus 1 nanoseconds, or 18446744073.709551615 s. From the
    // first moment, -9223372036.854775808 s, adding 18446744073 s ends at 9223372036.145224192 s,
    // which is still inside; one second more is not.
    constexpr std::uint64_t wholeSecondsAcrossTheRange = 18'446'744'073; // from first to last
    const struct
    {
        std::chrono::nanoseconds from;
        std::uint64_t seconds;
        bool fits;
        std::chrono::nanoseconds result;
    } cases[] = {
        {0s, wholeSecondsUpToTheEnd, true, std::chrono::seconds(wholeSecondsUpToTheEnd)},
        {0s, wholeSecondsUpToTheEnd + 1, false, {}},
        // A fraction of a second beyond that of the clock's last moment.
        {last - 900ms, 1, false, {}},
        {last - 1s, 1, true, last},
        {last, 0, true, last},
        {last, 1, false, {}},
        // More seconds than a signed nanosecond count holds, yet the sum fits.
        {first, wholeSecondsAcrossTheRange, true, std::chrono::nanoseconds(9'223'372'036'145'224'192)},
        {first, wholeSecondsAcrossTheRange + 1, false, {}},
        {-9'000'000'000s, 10'000'000'000ULL, true, 1'000'000'000s},
        {first, UINT64_MAX, false, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.from.count() << " + " << c.seconds << " s");
        tp_timestamp stamp(at(c.from));
        if (c.fits)
        {
            // The sum is taken first, as += moves the stamp and both must start from c.from.
            EXPECT_EQ((stamp + c.seconds).get_time_point(), at(c.result));
            EXPECT_EQ((stamp += c.seconds).get_time_point(), at(c.result));
            continue;
        }
        EXPECT_THROW(stamp + c.seconds, std::out_of_range);
        EXPECT_THROW(stamp += c.seconds, std::out_of_range);
        EXPECT_EQ(stamp.get_time_point(), at(c.from));
    }
}

TEST_F(TimeStamp, DefaultIsNowAndStreamsItsText)
{
    const auto before = std::chrono::system_clock::now();
    const tp_timestamp now;
    const auto after = std::chrono::system_clock::now();
    EXPECT_LE(before, now.get_time_point());
    EXPECT_GE(after, now.get_time_point());

    tp_timestamp stamp;
    stamp.set_time_point(at(1706688309s));
    std::ostringstream stream;
    stream << stamp;
    EXPECT_EQ(stream.str(), "2024-01-31 09:05:09");
    EXPECT_EQ(tp_timestamp::m_format_string, "%Y-%m-%d %H:%M:%S");
}

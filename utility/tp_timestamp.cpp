#include "tp_timestamp.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>
#include <stdexcept>

const std::string tp_timestamp::m_format_string = "%Y-%m-%d %H:%M:%S";

tp_timestamp::tp_timestamp() : m_time_point(std::chrono::system_clock::now())
{
}

tp_timestamp::tp_timestamp(const time_point& timePoint) : m_time_point(timePoint)
{
}

tp_timestamp::tp_timestamp(const std::string& text) : m_time_point(string_to_time_point(text))
{
}

tp_timestamp::time_point tp_timestamp::get_time_point() const
{
    return m_time_point;
}

void tp_timestamp::set_time_point(const time_point& timePoint)
{
    m_time_point = timePoint;
}

void tp_timestamp::from_string(const std::string& text)
{
    m_time_point = string_to_time_point(text);
}

namespace
{
// The time point counts nanoseconds in 64 bits: about 292 years either side
// of 1970. Seconds beyond that would wrap around into a wrong time.
constexpr std::int64_t largestSeconds =
    std::chrono::duration_cast<std::chrono::seconds>(tp_timestamp::time_point::duration::max()).count();
constexpr std::int64_t smallestSeconds =
    std::chrono::duration_cast<std::chrono::seconds>(tp_timestamp::time_point::duration::min()).count();
} // namespace

tp_timestamp& tp_timestamp::operator+=(std::uint64_t seconds)
{
    // Counted in unsigned nanoseconds: the room up to the clock's end fits
    // there from any time point, and so does the step, which from a time
    // point before 1970 may exceed what a signed count holds while the sum
    // does not. A fraction of a second counts against the room too.
    constexpr std::uint64_t perSecond = time_point::period::den;
    const std::uint64_t from = static_cast<std::uint64_t>(m_time_point.time_since_epoch().count());
    const std::uint64_t room = static_cast<std::uint64_t>(time_point::duration::max().count()) - from;
    if (seconds > room / perSecond)
        throw std::out_of_range("tp_timestamp: the time stamp would leave the range of its clock");
    m_time_point = time_point(time_point::duration(static_cast<std::int64_t>(from + seconds * perSecond)));
    return *this;
}

tp_timestamp tp_timestamp::operator+(std::uint64_t seconds) const
{
    return tp_timestamp(*this) += seconds;
}

bool tp_timestamp::operator==(const tp_timestamp& other) const
{
    return m_time_point == other.m_time_point;
}

bool tp_timestamp::operator!=(const tp_timestamp& other) const
{
    return m_time_point != other.m_time_point;
}

bool tp_timestamp::operator>(const tp_timestamp& other) const
{
    return m_time_point > other.m_time_point;
}

bool tp_timestamp::operator>=(const tp_timestamp& other) const
{
    return m_time_point >= other.m_time_point;
}

bool tp_timestamp::operator<(const tp_timestamp& other) const
{
    return m_time_point < other.m_time_point;
}

bool tp_timestamp::operator<=(const tp_timestamp& other) const
{
    return m_time_point <= other.m_time_point;
}

std::string tp_timestamp::to_string() const
{
    return time_point_to_string(m_time_point);
}

std::string tp_timestamp::time_point_to_string(const time_point& timePoint)
{
    const std::time_t seconds =
        std::chrono::duration_cast<std::chrono::seconds>(timePoint.time_since_epoch()).count();
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return {};
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::put_time(&local, m_format_string.c_str());
    return text.str();
}

tp_timestamp::time_point tp_timestamp::string_to_time_point(const std::string& text)
{
    // The stream reader stops quietly at the end of a text that lacks the
    // later fields (a date alone reads "successfully"), so every field starts
    // as a mark that only reading it replaces.
    constexpr int unread = INT_MIN;
    std::tm broken{};
    broken.tm_year = broken.tm_mon = broken.tm_mday = unread;
    broken.tm_hour = broken.tm_min = broken.tm_sec = unread;

    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    stream >> std::get_time(&broken, m_format_string.c_str());
    const int fields[] = {broken.tm_year, broken.tm_mon, broken.tm_mday, broken.tm_hour, broken.tm_min, broken.tm_sec};
    if (stream.fail() || std::find(std::begin(fields), std::end(fields), unread) != std::end(fields))
        throw std::runtime_error("Failed to parse time string");

    // Whether summer time applies is the C library's to know: a stamp written
    // in summer must read back as the same text.
    broken.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&broken);
    if (seconds < smallestSeconds || seconds > largestSeconds)
        throw std::runtime_error("Failed to parse time string");
    return time_point(std::chrono::seconds(seconds));
}

std::ostream& operator<<(std::ostream& stream, const tp_timestamp& timestamp)
{
    return stream << timestamp.to_string();
}

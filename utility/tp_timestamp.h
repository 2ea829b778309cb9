#pragma once

#include "utility_export.h"

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

// A wall-clock time stamp whose text form is local time to the second,
// "2024-01-31 08:05:09".
class UTILITY_EXPORT tp_timestamp
{
public:
    using time_point = std::chrono::time_point<std::chrono::system_clock, std::chrono::nanoseconds>;

    // The current time.
    tp_timestamp();
    explicit tp_timestamp(const time_point& timePoint);
    // Throws std::runtime_error "Failed to parse time string" for text that
    // does not hold every field of the text form, or names a time outside the
    // clock's range (about the years 1678 to 2261).
    explicit tp_timestamp(const std::string& text);

    time_point get_time_point() const;
    void set_time_point(const time_point& timePoint);
    // Leaves the value as it was when the text does not parse.
    void from_string(const std::string& text);

    // Throw std::out_of_range, leaving the value unchanged, when the result
    // would lie beyond the clock's range.
    tp_timestamp& operator+=(std::uint64_t seconds);
    tp_timestamp operator+(std::uint64_t seconds) const;

    bool operator==(const tp_timestamp& other) const;
    bool operator!=(const tp_timestamp& other) const;
    bool operator>(const tp_timestamp& other) const;
    bool operator>=(const tp_timestamp& other) const;
    bool operator<(const tp_timestamp& other) const;
    bool operator<=(const tp_timestamp& other) const;

    std::string to_string() const;

    // The empty text for a time that local time cannot represent.
    static std::string time_point_to_string(const time_point& timePoint);
    static time_point string_to_time_point(const std::string& text);

    static const std::string m_format_string;

private:
    time_point m_time_point;
};

UTILITY_EXPORT std::ostream& operator<<(std::ostream& stream, const tp_timestamp& timestamp);

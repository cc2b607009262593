#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Wall-clock time in the local calendar. Tests set a fake clock.
struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    static DateTime now();
    static DateTime fromUnixSeconds(int64_t seconds);
    static DateTime fromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // Seconds since the epoch, reading the fields as local time.
    int64_t unixSeconds() const;
    // Whole days since the epoch of this calendar date.
    int64_t dayNumber() const;
    // "YYYY-MM-DD"
    std::string dateText() const;

    // A strict "YYYY-MM-DD" of a real calendar day, or nullopt.
    static std::optional<DateTime> parseDate(std::string_view text);

    static void setFakeNow(std::optional<DateTime> fake);
    // The clock runs on from today's time of day, but on this calendar day.
    static void setToday(const DateTime& day);

    friend bool operator==(const DateTime&, const DateTime&) = default;
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.unixSeconds() <=> b.unixSeconds(); }
};

} // namespace engine

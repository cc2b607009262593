/*
 * Converts between local calendar fields and Unix seconds, and supplies a current time that can be
 * replaced. now returns the fake time if one is set; otherwise it adds clockShift to the system
 * clock, so a shifted clock keeps running while a fake one stands still. Both settings are shared
 * by the whole program and cleared on reset.
 */
#include "platform/core/DateTime.h"

#include "platform/core/Statics.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {
std::optional<DateTime>& fakeNow() {
    static std::optional<DateTime> fake;
    return fake;
}
int64_t& clockShift() {
    static int64_t seconds = 0;
    return seconds;
}
[[maybe_unused]] const bool registered = Statics::onReset([] {
    fakeNow().reset();
    clockShift() = 0;
});

int64_t realUnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool leapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leapYear(year) ? 29 : days[month - 1];
}

// Empty text gives 0 and long text could overflow; parseDate passes two or four characters.
std::optional<int> digits(std::string_view text) {
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, which puts the leap day at the end: January 1970 belongs to
    // year 1969.
    y -= m <= 2;
    // Taking off 399 first makes the division round down for negative years too.
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years, or 146097 days. For 1970-01-01, era 4 gives 584388 and doe is 135080;
    // their sum less 719468 is 0.
    return era * 146097 + doe - 719468;
}
} // namespace

DateTime DateTime::now() {
    if (fakeNow()) return *fakeNow();
    return fromUnixSeconds(realUnixSeconds() + clockShift());
}

std::optional<DateTime> DateTime::parseDate(std::string_view text) {
    // The length is checked first, so the fixed positions below exist.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto year = digits(text.substr(0, 4));
    const auto month = digits(text.substr(5, 2));
    const auto day = digits(text.substr(8, 2));
    // The month must be in range before daysInMonth uses it as an index.
    if (!year || !month || !day || *year < 1970 || *month < 1 || *month > 12) return std::nullopt;
    if (*day < 1 || *day > daysInMonth(*year, *month)) return std::nullopt;
    return fromDate(*year, *month, *day);
}

void DateTime::setToday(const DateTime& day) {
    const DateTime real = fromUnixSeconds(realUnixSeconds());
    // Both dates are taken at midnight, so the time of day carries on. From 10 June to 12 June the
    // shift is 172800 seconds if the local clock does not change between them.
    clockShift() = fromDate(day.year, day.month, day.day).unixSeconds() - fromDate(real.year, real.month, real.day).unixSeconds();
}

DateTime DateTime::fromUnixSeconds(int64_t seconds) {
    std::time_t t = std::time_t(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

DateTime DateTime::fromDate(int year, int month, int day, int hour, int minute, int second) {
    return {year, month, day, hour, minute, second};
}

int64_t DateTime::unixSeconds() const {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value lets mktime work out whether summer time applies on that date.
    local.tm_isdst = -1;
    return int64_t(std::mktime(&local));
}

// Counts calendar days, ignoring time and zone, so neighbouring dates differ by exactly 1 even
// when a local day lasts 23 or 25 hours.
int64_t DateTime::dayNumber() const { return daysFromCivil(year, month, day); }

std::string DateTime::dateText() const {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

void DateTime::setFakeNow(std::optional<DateTime> fake) { fakeNow() = fake; }

} // namespace engine

/*
 * Does date arithmetic on wall-clock times by turning them into a plain count of seconds and back.
 * That count knows no time zone, so it is not a Unix time; the zone enters only where a Unix time
 * is split into local fields. Parsing uses the same round trip to reject impossible dates.
 */
#include "engine/services/local_time.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine::services {

namespace {
// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last in
    // the year.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first: year -1 falls in era -1
    // as its year 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the era is 4, the year in it 369 and the day of year 306: 584388 + 135080 -
    // 719468 gives 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, taking the same steps backwards through era, year and day of year.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Months run from March as 0, so 10 and 11 are January and February, and the year below gains
    // the 1 taken off in the other direction.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (month <= 2));
}

// Rounds down where plain division rounds toward zero: one second before 1970 gives day -1,
// leaving 86399 seconds, or 23:59:59 on 31 December 1969.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

LocalDateTime FromTm(const std::tm& tm) {
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}
}  // namespace

// Fields are not range-checked; an hour of 24 counts as midnight of the next day.
int64_t ToCalendarSeconds(const LocalDateTime& t) {
    return DaysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day)) * 86400 +
           t.hour * 3600 + t.minute * 60 + t.second;
}

LocalDateTime FromCalendarSeconds(int64_t seconds) {
    LocalDateTime t;
    const int64_t days = FloorDiv(seconds, 86400);
    int64_t rest = seconds - days * 86400;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest % 3600 / 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

// Each day is exactly 86400 seconds of wall-clock time, so the time of day is kept even across a
// daylight-saving change, and 31 January plus 1 is 1 February.
LocalDateTime AddDays(const LocalDateTime& t, int days) {
    return FromCalendarSeconds(ToCalendarSeconds(t) + int64_t{days} * 86400);
}

LocalDateTime AtTimeOfDay(const LocalDateTime& date, int hour, int minute, int second) {
    LocalDateTime t = date;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    return t;
}

std::string ToIso8601(const LocalDateTime& t) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buf;
}

std::optional<LocalDateTime> ParseIso8601(std::string_view s) {
    // The fixed length rules out fractions and zone suffixes, and makes the indexing below stay in
    // range.
    if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':')
        return std::nullopt;
    auto number = [&](size_t at, size_t len, int& out) {
        out = 0;
        for (size_t i = at; i < at + len; ++i) {
            // Accepts digits only, so signs and spaces are refused.
            if (s[i] < '0' || s[i] > '9') return false;
            out = out * 10 + (s[i] - '0');
        }
        return true;
    };
    LocalDateTime t;
    if (!number(0, 4, t.year) || !number(5, 2, t.month) || !number(8, 2, t.day) || !number(11, 2, t.hour) ||
        !number(14, 2, t.minute) || !number(17, 2, t.second))
        return std::nullopt;
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.hour > 23 || t.minute > 59 || t.second > 59)
        return std::nullopt;
    // A day past the end of its month does not survive the round trip.
    if (FromCalendarSeconds(ToCalendarSeconds(t)) != t) return std::nullopt;
    return t;
}

int64_t UnixNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

LocalDateTime LocalFromUnix(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    // Fills the caller's own tm, unlike localtime, whose result lives in shared storage.
    localtime_r(&t, &tm);
    return FromTm(tm);
}

LocalDateTime LocalNow() { return LocalFromUnix(UnixNow()); }

}  // namespace engine::services

/*
 * Builds preference keys and does the date arithmetic behind day checks and countdowns. A read or
 * write composes its key with ShortKey or LongKey and hands it straight to the current store, so
 * nothing is cached here. The short and long forms of a name are separate entries: read a value
 * with the form and extra it was written with. Date helpers go through ToSeconds, compare or shift
 * the number, and AddMinutes turns it back with FromSeconds.
 */
#include "game/core/storage_utility.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/storage/preferences.h"

namespace game {

namespace {
constexpr const char* kSeparator = "@";       // before the application identifier
constexpr const char* kExtraSeparator = "#";  // between name and extra

engine::Preferences& Store() { return engine::Preferences::Current(); }
const std::string& AppId() { return engine::Platform::Current().applicationIdentifier; }
}  // namespace

// --- DateTime ---------------------------------------------------------------------------------

DateTime DateTime::Now() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

long long DateTime::ToSeconds() const {
    using namespace std::chrono;
    // The month must be 1 to 12 for a defined result. A day past the month's end carries over: 31
    // April counts as 1 May.
    sys_days days{year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                 std::chrono::day{static_cast<unsigned>(day)}}};
    // The time of day is added unchecked, so hour 24 gives the next day's midnight.
    return static_cast<long long>(days.time_since_epoch().count()) * 86400LL + hour * 3600LL + minute * 60LL +
           second;
}

DateTime DateTime::FromSeconds(long long seconds) {
    using namespace std::chrono;
    // Rounds the day count down, as plain division would leave a negative time of day before 1970.
    // For -1 it gives day -1 and rest 86399, which is 1969-12-31 23:59:59.
    long long dayCount = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    long long rest = seconds - dayCount * 86400;
    year_month_day ymd{sys_days{std::chrono::days{dayCount}}};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(rest / 3600),
            static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60)};
}

std::optional<DateTime> DateTime::Parse(const std::string& text) {
    DateTime d;
    char sep = 0;
    int used = 0;
    // The result counts converted fields without %n: 3 for a date alone, 7 with separator and
    // time. The second %n overwrites the first once the seconds are read. Widths are upper limits,
    // so "2024-5-6" is read too.
    int n = std::sscanf(text.c_str(), "%4d-%2d-%2d%n%c%2d:%2d:%2d%n", &d.year, &d.month, &d.day, &used, &sep,
                        &d.hour, &d.minute, &d.second, &used);
    if (n == 3) {
        d.hour = d.minute = d.second = 0;
    } else if (n != 7 || (sep != ' ' && sep != 'T')) {
        return std::nullopt;
    }
    // Refuses trailing text: "2024-05-06 10:20:30Z" stops at 19 of 20 characters.
    if (static_cast<size_t>(used) != text.size()) return std::nullopt;
    using namespace std::chrono;
    year_month_day ymd{std::chrono::year{d.year}, std::chrono::month{static_cast<unsigned>(d.month)},
                       std::chrono::day{static_cast<unsigned>(d.day)}};
    // A width of two lets a sign through, so "-5" can arrive as a month. ok() settles month
    // lengths and leap years, refusing 2023-02-29.
    if (d.month < 1 || d.day < 1 || !ymd.ok()) return std::nullopt;
    if (d.hour < 0 || d.hour > 23 || d.minute < 0 || d.minute > 59 || d.second < 0 || d.second > 59)
        return std::nullopt;
    return d;
}

std::string DateTime::ToString() const {
    char buf[32];
    // Zero padding gives a form Parse reads back for valid dates in years 0 to 9999.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

// --- keys ---------------------------------------------------------------------------------------

std::string StorageUtility::ShortKey(const std::string& name) { return name + kSeparator + AppId(); }
// An empty extra still leaves the "#", so the result differs from the short key. A name containing
// "#" can meet a long key: short "a#b" equals long "a" with extra "b".
std::string StorageUtility::LongKey(const std::string& name, const std::string& extra) {
    return name + kExtraSeparator + extra + kSeparator + AppId();
}

// --- long form ----------------------------------------------------------------------------------

int StorageUtility::GetInt(const std::string& name, int fallback, const std::string& extra) {
    return Store().GetInt(LongKey(name, extra), fallback);
}
void StorageUtility::SetInt(const std::string& name, int value, const std::string& extra) {
    Store().SetInt(LongKey(name, extra), value);
}
bool StorageUtility::GetBool(const std::string& name, bool fallback, const std::string& extra) {
    return Store().GetBool(LongKey(name, extra), fallback);
}
void StorageUtility::SetBool(const std::string& name, bool value, const std::string& extra) {
    Store().SetBool(LongKey(name, extra), value);
}
float StorageUtility::GetFloat(const std::string& name, float fallback, const std::string& extra) {
    return Store().GetFloat(LongKey(name, extra), fallback);
}
void StorageUtility::SetFloat(const std::string& name, float value, const std::string& extra) {
    Store().SetFloat(LongKey(name, extra), value);
}
double StorageUtility::GetDouble(const std::string& name, float fallback, const std::string& extra) {
    return Store().GetDouble(LongKey(name, extra), static_cast<double>(fallback));
}
// All three parameters are strings, so swapping extra and fallback still compiles but looks under
// another key.
std::string StorageUtility::GetString(const std::string& name, const std::string& extra, const std::string& fallback) {
    return Store().GetString(LongKey(name, extra), fallback);
}
void StorageUtility::SetString(const std::string& name, const std::string& value, const std::string& extra) {
    Store().SetString(LongKey(name, extra), value);
}
bool StorageUtility::HasKey(const std::string& name, const std::string& extra) {
    return Store().HasKey(LongKey(name, extra));
}
void StorageUtility::DeleteKey(const std::string& name, const std::string& extra) {
    Store().DeleteKey(LongKey(name, extra));
}

// --- short form ---------------------------------------------------------------------------------

int StorageUtility::GetInt(const std::string& name, int fallback) { return Store().GetInt(ShortKey(name), fallback); }
void StorageUtility::SetInt(const std::string& name, int value) { Store().SetInt(ShortKey(name), value); }
bool StorageUtility::GetBool(const std::string& name, bool fallback) {
    return Store().GetBool(ShortKey(name), fallback);
}
void StorageUtility::SetBool(const std::string& name, bool value) { Store().SetBool(ShortKey(name), value); }
float StorageUtility::GetFloat(const std::string& name, float fallback) {
    return Store().GetFloat(ShortKey(name), fallback);
}
void StorageUtility::SetFloat(const std::string& name, float value) { Store().SetFloat(ShortKey(name), value); }
double StorageUtility::GetDouble(const std::string& name, double fallback) {
    return Store().GetDouble(ShortKey(name), fallback);
}
void StorageUtility::SetDouble(const std::string& name, double value) { Store().SetDouble(ShortKey(name), value); }
std::string StorageUtility::GetString(const std::string& name, const std::string& fallback) {
    return Store().GetString(ShortKey(name), fallback);
}
void StorageUtility::SetString(const std::string& name, const std::string& value) {
    Store().SetString(ShortKey(name), value);
}
bool StorageUtility::HasKey(const std::string& name) { return Store().HasKey(ShortKey(name)); }
void StorageUtility::DeleteKey(const std::string& name) { Store().DeleteKey(ShortKey(name)); }

// --- network and time ---------------------------------------------------------------------------

bool StorageUtility::IsInternetAvailable() {
    return engine::Platform::Current().reachability != engine::Reachability::NotReachable;
}

int StorageUtility::SecondsUntil(int hour, int minute, int second, const DateTime& now) {
    DateTime target = now;
    target.hour = hour;
    target.minute = minute;
    target.second = second;
    // Both times share now's date, so a time already past gives a negative difference and ends as
    // 0 instead of rolling over to tomorrow. At 10:00:00, a target of 10:00:10 gives 10 and
    // returns 12.
    long long d = target.ToSeconds() - now.ToSeconds();
    engine::LogDebug("seconds until ", hour, ":", minute, ":", second, ": ", d);
    return d < 1 ? 0 : static_cast<int>(d + 2);
}
int StorageUtility::SecondsUntil(int hour, int minute, int second) {
    return SecondsUntil(hour, minute, second, DateTime::Now());
}

bool StorageUtility::IsNewDay(const std::string& dateText, const DateTime& today) {
    engine::LogDebug("new day test for '", dateText, "'");
    std::optional<DateTime> stored = DateTime::Parse(dateText);
    // Unreadable or empty text gives the same answer as today's date; the caller cannot tell them
    // apart.
    if (!stored) return false;
    // Compares midnights, so 2024-05-06 23:59:59 counts as a day before 2024-05-07 00:00:01. A
    // stored date in the future gives false.
    DateTime storedDay{stored->year, stored->month, stored->day};
    DateTime todayDay{today.year, today.month, today.day};
    bool newDay = storedDay.ToSeconds() < todayDay.ToSeconds();
    if (newDay) engine::LogDebug("new day: ", todayDay.ToString());
    return newDay;
}
bool StorageUtility::IsNewDay(const std::string& dateText) { return IsNewDay(dateText, DateTime::Now()); }

DateTime StorageUtility::AddMinutes(const DateTime& time, float minutes) {
    DateTime start = time;
    start.second = 0;
    if (!std::isfinite(minutes)) return start;
    // Beyond a few thousand years the calendar has no meaning for a reminder; clamp.
    constexpr double kLimit = 1e9;
    // Clamped before the conversion below, because a float can exceed the range of long long and
    // converting such a value is undefined.
    double whole = std::trunc(std::fmax(-kLimit, std::fmin(kLimit, static_cast<double>(minutes))));
    return DateTime::FromSeconds(start.ToSeconds() + static_cast<long long>(whole) * 60);
}

void StorageUtility::SetTextColor(engine::Color& labelColor, const std::string& html) {
    // The label's former colour is not kept when parsing fails.
    labelColor = engine::Color::Parse(html).value_or(engine::Color::White());
}

}  // namespace game

#pragma once
// Local wall-clock date and time as the player's device shows it, with plain calendar arithmetic
// (no time zone: the difference of two values is what the clock faces say) and ISO-8601 text,
// which reads back the same under every locale.
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::services {

struct LocalDateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    auto operator<=>(const LocalDateTime&) const = default;
};

// Seconds since 1970-01-01 00:00:00 on the same clock face.
int64_t ToCalendarSeconds(const LocalDateTime& t);
LocalDateTime FromCalendarSeconds(int64_t seconds);
LocalDateTime AddDays(const LocalDateTime& t, int days);
LocalDateTime AtTimeOfDay(const LocalDateTime& date, int hour, int minute, int second = 0);

// "2025-03-04T09:15:00"
std::string ToIso8601(const LocalDateTime& t);
// Accepts exactly that form, with a valid calendar date and time.
std::optional<LocalDateTime> ParseIso8601(std::string_view text);

// The device's clock, and its reading of a moment given in seconds since 1970 (UTC).
LocalDateTime LocalNow();
LocalDateTime LocalFromUnix(int64_t unixSeconds);
int64_t UnixNow();

using LocalClock = std::function<LocalDateTime()>;

}  // namespace engine::services

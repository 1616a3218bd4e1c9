/*
 * Checks calendar date-times as ISO text and as a count of seconds, through leap days, year ends
 * and moments before 1970.
 */
#include "engine/services/local_time.h"

#include <gtest/gtest.h>

namespace es = engine::services;

TEST(LocalTime, IsoTextRoundTripsAndRefusesWhatIsNotADate) {
    es::LocalDateTime t{2024, 2, 29, 23, 5, 9};
    EXPECT_EQ(es::ToIso8601(t), "2024-02-29T23:05:09");
    EXPECT_EQ(es::ParseIso8601("2024-02-29T23:05:09"), t);
    // 2023 has no 29 February, so the day must be checked against its year and month.
    for (const char* bad : {"2023-02-29T10:00:00", "2024-13-01T10:00:00", "2024-01-01 10:00:00",
                            "1/2/2024 10:00:00 AM", "2024-01-01T24:00:00", "2024-01-01T10:00", ""})
        EXPECT_FALSE(es::ParseIso8601(bad)) << bad;
}

TEST(LocalTime, CalendarArithmeticCrossesMonthsAndYears) {
    es::LocalDateTime newYearsEve{2024, 12, 31, 21, 0, 0};
    EXPECT_EQ(es::AddDays(newYearsEve, 1), (es::LocalDateTime{2025, 1, 1, 21, 0, 0}));
    EXPECT_EQ(es::AddDays({2024, 3, 1, 8, 0, 0}, -1), (es::LocalDateTime{2024, 2, 29, 8, 0, 0}));
    // From 21:00 back to 9:30 on the same day is -41400 seconds.
    EXPECT_EQ(es::ToCalendarSeconds(es::AtTimeOfDay(newYearsEve, 9, 30)) - es::ToCalendarSeconds(newYearsEve),
              -(11 * 3600 + 30 * 60));
    EXPECT_EQ(es::FromCalendarSeconds(-1), (es::LocalDateTime{1969, 12, 31, 23, 59, 59}));
}

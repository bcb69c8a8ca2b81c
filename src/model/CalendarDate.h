#pragma once
// A day of the civil calendar (proleptic Gregorian), as the player's own clock names it. The daily
// game and its streaks count in these, never in hours: a day is whatever date the device shows.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace twinless {

struct CalendarDate {
    int32_t year = 1970;
    int32_t month = 1;  // 1 to 12
    int32_t day = 1;    // 1 to the month's length

    // "YYYY-MM-DD" exactly (four digits of year from 0001 to 9999): nothing else is a date, so a
    // stored day can never read as another one.
    static std::optional<CalendarDate> Parse(std::string_view text);
    static CalendarDate FromDays(int64_t daysSinceEpoch);
    // Today on this device's clock, in its own time zone.
    static CalendarDate LocalToday();

    // Days since 1970-01-01 (negative before it).
    int64_t Days() const;
    CalendarDate Plus(int64_t days) const { return FromDays(Days() + days); }
    std::string ToString() const;

    auto operator<=>(const CalendarDate&) const = default;
};

}  // namespace twinless

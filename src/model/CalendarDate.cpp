/*
 * Converts civil dates to and from a count of days, so that date arithmetic becomes integer
 * arithmetic. Both directions count years from 1 March, which puts the leap day at the end of a
 * year, and group them into 400-year eras of 146097 days. Parsing checks the text's shape before
 * its digits, and its digits before the calendar.
 */
#include "model/CalendarDate.h"

#include <cstdio>
#include <ctime>

namespace twinless {

namespace {

bool IsLeap(int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int32_t MonthLength(int64_t year, int32_t month) {
    static constexpr int32_t lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : lengths[month - 1];
}

int32_t Digits(std::string_view text) {
    int32_t value = 0;
    for (char c : text) value = value * 10 + (c - '0');
    return value;
}

}  // namespace

std::optional<CalendarDate> CalendarDate::Parse(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    }
    CalendarDate date{Digits(text.substr(0, 4)), Digits(text.substr(5, 2)),
                      Digits(text.substr(8, 2))};
    // The month is tested before MonthLength runs, because that function indexes its table with
    // month - 1.
    if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > MonthLength(date.year, date.month))
        return std::nullopt;
    return date;
}

// Howard Hinnant's days-from-civil and its inverse: exact over the whole range, no tables.
int64_t CalendarDate::Days() const {
    const int64_t y = int64_t(year) - (month <= 2 ? 1 : 0);
    // Division truncates toward zero, so negative years are shifted first to round down; yearOfEra
    // then stays within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfEra = y - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1970-01-01, y is 1969, era 4, yearOfEra 369 and dayOfYear 306. That makes dayOfEra
    // 135080, and 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

CalendarDate CalendarDate::FromDays(int64_t days) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    // Leap days are taken out before dividing by 365. The last term matters on an era's final day:
    // 146096 gives 145999 / 365 = 399, where 146000 would give 400.
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shifted = (5 * dayOfYear + 2) / 153;
    const auto day = int32_t(dayOfYear - (153 * shifted + 2) / 5 + 1);
    // Shifted months 0 to 9 are March to December; 10 and 11 are January and February, which
    // belong to the next civil year, hence the 1 added below.
    const auto month = int32_t(shifted < 10 ? shifted + 3 : shifted - 9);
    return {int32_t(yearOfEra + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

CalendarDate CalendarDate::LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string CalendarDate::ToString() const {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", int(year), int(month), int(day));
    return text;
}

}  // namespace twinless

/*
 * Checks the calendar arithmetic of the daily game and the results that depend on it: the set of
 * the day, the board's seed and the streaks. Dates are written as text and read through Day, so
 * the later tests rest on CalendarDate::Parse, which the first one covers. Day numbers count from
 * 1970-01-01 as zero, and the day before it is -1.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/DailyGame.h"

using namespace twinless;

namespace {
// Only for texts that are real dates: the parse result is dereferenced without a check.
CalendarDate Day(const char* text) {
    return *CalendarDate::Parse(text);
}
}  // namespace

TEST(CalendarDate, ReadsOnlyRealDatesInTheirOneForm) {
    struct Case {
        const char* text;
        bool isDate;
    };
    // A century year is a leap year only when 400 divides it, hence 2000 but not 1900.
    // "+027-01-03" has the right length and hyphens, so it takes a check of the digits themselves
    // to refuse it.
    for (const Case& c :
         {Case{"2027-01-03", true}, Case{"2028-02-29", true}, Case{"2000-02-29", true},
          Case{"0001-01-01", true}, Case{"2027-02-29", false}, Case{"1900-02-29", false},
          Case{"2027-04-31", false}, Case{"2027-13-01", false}, Case{"2027-00-10", false},
          Case{"0000-01-01", false}, Case{"2027-1-03", false}, Case{"2027-01-03 ", false},
          Case{"2027/01/03", false}, Case{"+027-01-03", false}, Case{"", false}}) {
        const auto date = CalendarDate::Parse(c.text);
        EXPECT_EQ(date.has_value(), c.isDate) << c.text;
        if (date) {
            EXPECT_EQ(date->ToString(), c.text);
        }
    }
}

TEST(CalendarDate, CountsDaysAcrossMonthsYearsAndLeapDays) {
    EXPECT_EQ(Day("1970-01-01").Days(), 0);
    // 57 years of 365 days make 20805, the 14 leap days from 1972 to 2024 bring 20819 for 1
    // January, and the 3rd is two days later.
    EXPECT_EQ(Day("2027-01-03").Days(), 20821);
    EXPECT_EQ(Day("2028-02-28").Plus(1), Day("2028-02-29"));
    EXPECT_EQ(Day("2027-02-28").Plus(1), Day("2027-03-01"));
    EXPECT_EQ(Day("2026-12-31").Plus(1), Day("2027-01-01"));
    EXPECT_EQ(Day("1969-12-31").Days(), -1);
    // Every day of four centuries reads back as itself and follows the one before.
    CalendarDate previous = CalendarDate::FromDays(Day("1900-01-01").Days() - 1);
    // These 400 years hold 146097 days, with a leap day in 2000 and none in 1900, 2100 or 2200.
    // The fatal assertions stop at the first wrong day instead of reporting thousands.
    for (int64_t d = Day("1900-01-01").Days(); d < Day("2300-01-01").Days(); ++d) {
        const CalendarDate date = CalendarDate::FromDays(d);
        ASSERT_EQ(date.Days(), d);
        ASSERT_LT(previous, date);
        ASSERT_EQ(CalendarDate::Parse(date.ToString()), date);
        previous = date;
    }
}

TEST(DailySet, EverySetTakesItsTurnOnceInEightDays) {
    EXPECT_EQ(DailySet(Day("2027-01-02")), CollectableType::seashell);
    EXPECT_EQ(DailySet(Day("2027-01-03")), CollectableType::gem);
    EXPECT_EQ(DailySet(Day("2027-01-01")), CollectableType::alien);
    for (const char* start : {"2027-01-02", "2026-06-15", "1999-12-28"}) {
        // One counter per set, indexed by the enum's value. There are as many days as sets, so a
        // set that came twice would leave another at 0. The 1999 start runs into January 2000,
        // where the turns must carry on unbroken.
        std::vector<int> seen(CollectableTypeCount(), 0);
        for (int d = 0; d < CollectableTypeCount(); ++d)
            ++seen[size_t(DailySet(Day(start).Plus(d)))];
        EXPECT_EQ(seen, std::vector<int>(CollectableTypeCount(), 1)) << start;
    }
}

TEST(DailyBoardSeed, DiffersForEveryDayAndCount) {
    std::set<uint64_t> seeds;
    for (int d = 0; d < 60; ++d) {
        // The std::set drops repeats, so 60 x 60 pairs must leave 3600 seeds. Merely adding the
        // two numbers would leave 119, since day 3 with 5 found would equal day 5 with 3 found.
        for (int found = 0; found < 60; ++found)
            seeds.insert(DailyBoardSeed(Day("2027-01-01").Plus(d), found));
    }
    EXPECT_EQ(seeds.size(), 3600u);
}

TEST(DailyStreaks, CountDaysInARowUpToTodayOrAnUnplayedToday) {
    struct Case {
        std::vector<const char*> days;
        const char* today;
        int current, longest;
    };
    // The current run must end today or yesterday, while the longest may lie anywhere. In the last
    // case 1 to 3 January give a longest of 3, and the gap on the 4th leaves a current of 1.
    const std::vector<Case> cases = {
        {{}, "2027-01-10", 0, 0},
        {{"2027-01-10"}, "2027-01-10", 1, 1},
        // Today not played yet: yesterday's run still stands.
        {{"2027-01-08", "2027-01-09"}, "2027-01-10", 2, 2},
        // A missed day ends it.
        {{"2027-01-07", "2027-01-08"}, "2027-01-10", 0, 2},
        // A week with the fourth day missed.
        {{"2027-01-04", "2027-01-05", "2027-01-06", "2027-01-08", "2027-01-09", "2027-01-10"},
         "2027-01-10",
         3,
         3},
        // The same day twice counts once, in any order; across a year's end.
        {{"2027-01-01", "2026-12-31", "2027-01-01", "2026-12-30"}, "2027-01-01", 3, 3},
        {{"2027-01-01", "2027-01-02", "2027-01-03", "2027-01-05"}, "2027-01-05", 1, 3},
    };
    for (const Case& c : cases) {
        std::vector<CalendarDate> days;
        // The days are passed on as listed, unsorted and with repeats, so StreaksOf itself has to
        // cope with both.
        for (const char* day : c.days) days.push_back(Day(day));
        const DailyStreaks streaks = StreaksOf(days, Day(c.today));
        EXPECT_EQ(streaks.current, c.current) << c.today << " after " << c.days.size() << " days";
        EXPECT_EQ(streaks.longest, c.longest) << c.today << " after " << c.days.size() << " days";
    }
}

/*
 * Computes the daily set, board seeds and streaks from the arguments, the fixed first day and the
 * number of sets, without reading a clock or drawing random numbers. Dates become day numbers
 * first, so month and year ends need no special case.
 */
#include "model/DailyGame.h"

#include <algorithm>

namespace twinless {

namespace {

constexpr CalendarDate kFirstDay{2027, 1, 2};

// SplitMix64's finaliser: neighbouring dates and counts give unrelated seeds.
uint64_t Mix(uint64_t value) {
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

}  // namespace

CollectableType DailySet(CalendarDate date) {
    const int64_t offset = date.Days() - kFirstDay.Days();
    // The remainder keeps the sign of a negative offset. With eight sets, the day before the first
    // gives -1, then 7, a valid set number.
    const int64_t turn =
        ((offset % CollectableTypeCount()) + CollectableTypeCount()) % CollectableTypeCount();
    return static_cast<CollectableType>(turn);
}

uint64_t DailyBoardSeed(CalendarDate date, int32_t found) {
    return Mix(Mix(uint64_t(date.Days())) ^ uint64_t(uint32_t(found)));
}

// Played days 10, 11, 12 and 14 give a longest run of 3. With today 15 the current run is 1; with
// today 16 it is 0.
DailyStreaks StreaksOf(std::vector<CalendarDate> days, CalendarDate today) {
    std::vector<int64_t> numbers;
    numbers.reserve(days.size());
    for (const CalendarDate& day : days) numbers.push_back(day.Days());
    std::sort(numbers.begin(), numbers.end());
    // Repeats must go before counting: a second copy of a day is not its predecessor plus one and
    // would restart the run.
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());

    DailyStreaks streaks;
    int32_t run = 0;
    for (size_t i = 0; i < numbers.size(); ++i) {
        run = i > 0 && numbers[i] == numbers[i - 1] + 1 ? run + 1 : 1;
        streaks.longest = std::max(streaks.longest, run);
    }
    // The run that ends today, or yesterday: a day not yet played breaks nothing until it is over.
    const int64_t now = today.Days();
    // Days later than today are passed over here, though they still count toward the longest run.
    auto last = std::upper_bound(numbers.begin(), numbers.end(), now);
    if (last == numbers.begin()) return streaks;
    --last;
    if (*last < now - 1) return streaks;
    int64_t expected = *last;
    for (auto it = std::make_reverse_iterator(last + 1); it != numbers.rend(); ++it) {
        if (*it != expected) break;
        ++streaks.current;
        --expected;
    }
    return streaks;
}

}  // namespace twinless

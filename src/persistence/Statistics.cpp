/*
 * Keeps a tally of finished games per set, as pairs of a score and how often it was reached, plus
 * one result per calendar day. Totals, averages and bests are not stored but worked out from the
 * tally on each call. Score lists stay sorted by score and daily results by date, each key once:
 * RecoverIfNeeded establishes this for data from outside, and the two Record methods keep it by
 * inserting in place. The lookups and the merge of two copies depend on that order.
 */
#include "persistence/Statistics.h"

#include <algorithm>
#include <limits>
#include <set>

namespace twinless {

namespace {

// Bounds both recording and repair, so a score that RecordGame accepts is not dropped by a later
// repair.
constexpr int32_t kLargestScore = 1'000'000;

// Expects `more` to be zero or above: the test subtracts it from the maximum, so that the sum
// itself is never computed when it would overflow.
int64_t SaturatingAdd(int64_t total, int64_t more) {
    return total > std::numeric_limits<int64_t>::max() - more ? std::numeric_limits<int64_t>::max()
                                                              : total + more;
}

}  // namespace

std::shared_ptr<Statistics> Statistics::_DefaultValue() {
    return std::make_shared<Statistics>();
}

// The first valid entry wins wherever a set, a score or a day is repeated; counts of repeats are
// not added up. With scores 5 (2 games), 3 (1 game), 5 (9 games), the result is 3 (1 game), 5 (2
// games).
void Statistics::RecoverIfNeeded() {
    std::vector<SetStatistics> keptSets;
    for (SetStatistics& entry : sets) {
        if (!IsValidCollectableType(static_cast<int32_t>(entry.type))) continue;
        if (std::any_of(keptSets.begin(), keptSets.end(),
                        [&entry](const SetStatistics& own) { return own.type == entry.type; }))
            continue;
        std::vector<ScoreCount> keptScores;
        std::set<int32_t> seen;
        for (const ScoreCount& count : entry.scores) {
            if (count.score < 0 || count.score > kLargestScore || count.count < 1) continue;
            if (seen.insert(count.score).second) keptScores.push_back(count);
        }
        // RecordGame's binary search, Best and the one-pass merge need ascending scores.
        std::sort(keptScores.begin(), keptScores.end(),
                  [](const ScoreCount& a, const ScoreCount& b) { return a.score < b.score; });
        entry.scores = std::move(keptScores);
        keptSets.push_back(std::move(entry));
    }
    sets = std::move(keptSets);

    std::vector<DailyResult> keptDays;
    std::set<std::string> seenDays;
    for (DailyResult& result : daily) {
        const auto date = CalendarDate::Parse(result.date);
        if (!date || !IsValidCollectableType(static_cast<int32_t>(result.type)) || result.score < 0)
            continue;
        // The set takes a copy of the date, so the result can still be moved afterwards.
        if (seenDays.insert(result.date).second) keptDays.push_back(std::move(result));
    }
    // The text sorts as the date does: four digits of year, two of month and day.
    std::stable_sort(keptDays.begin(), keptDays.end(),
                     [](const DailyResult& a, const DailyResult& b) { return a.date < b.date; });
    daily = std::move(keptDays);
}

void Statistics::RecordGame(CollectableType type, int32_t score) {
    if (score < 0 || score > kLargestScore) return;
    auto set = std::find_if(sets.begin(), sets.end(),
                            [type](const SetStatistics& entry) { return entry.type == type; });
    if (set == sets.end()) {
        sets.push_back({type, {}});
        set = std::prev(sets.end());
    }
    auto at = std::lower_bound(
        set->scores.begin(), set->scores.end(), score,
        [](const ScoreCount& entry, int32_t value) { return entry.score < value; });
    if (at != set->scores.end() && at->score == score) {
        // A full count stays at its maximum instead of overflowing.
        if (at->count < std::numeric_limits<int32_t>::max()) ++at->count;
    } else {
        set->scores.insert(at, {score, 1});
    }
}

bool Statistics::RecordDaily(CalendarDate date, CollectableType type, int32_t score, bool relaxed) {
    // The first result of a day stands; a later one is refused and changes nothing.
    if (DailyOn(date)) return false;
    DailyResult result{date.ToString(), type, score, relaxed};
    auto at = std::upper_bound(
        daily.begin(), daily.end(), result.date,
        [](const std::string& value, const DailyResult& entry) { return value < entry.date; });
    daily.insert(at, std::move(result));
    return true;
}

// The pointer leads into `daily`, so it holds only until that list next changes; the same goes for
// For and `sets`.
const Statistics::DailyResult* Statistics::DailyOn(CalendarDate date) const {
    const std::string text = date.ToString();
    auto found = std::find_if(daily.begin(), daily.end(),
                              [&text](const DailyResult& entry) { return entry.date == text; });
    return found == daily.end() ? nullptr : &*found;
}

std::vector<CalendarDate> Statistics::DailyDays() const {
    std::vector<CalendarDate> days;
    for (const DailyResult& result : daily) {
        if (auto date = CalendarDate::Parse(result.date)) days.push_back(*date);
    }
    return days;
}

const Statistics::SetStatistics* Statistics::For(CollectableType type) const {
    auto found = std::find_if(sets.begin(), sets.end(),
                              [type](const SetStatistics& entry) { return entry.type == type; });
    return found == sets.end() ? nullptr : &*found;
}

int64_t Statistics::GamesPlayed(CollectableType type) const {
    int64_t games = 0;
    if (const SetStatistics* set = For(type)) {
        for (const ScoreCount& entry : set->scores) games = SaturatingAdd(games, entry.count);
    }
    return games;
}

int64_t Statistics::PiecesFound(CollectableType type) const {
    int64_t found = 0;
    if (const SetStatistics* set = For(type)) {
        // Widened before multiplying: 1,000,000 pieces times 2,147,483,647 games overflows 32 bits
        // but fits easily in 64.
        for (const ScoreCount& entry : set->scores)
            found = SaturatingAdd(found, int64_t(entry.score) * entry.count);
    }
    return found;
}

int32_t Statistics::Best(CollectableType type) const {
    const SetStatistics* set = For(type);
    // The last entry is the highest because the list is ascending; a set without games gives 0.
    return set && !set->scores.empty() ? set->scores.back().score : 0;
}

double Statistics::Average(CollectableType type) const {
    const int64_t games = GamesPlayed(type);
    // Two games of 3 and one of 5 give 11 / 3, about 3.67.
    return games > 0 ? double(PiecesFound(type)) / games : 0;
}

int64_t Statistics::TotalGames() const {
    int64_t games = 0;
    // GamesPlayed looks the set up again by type, so a type listed twice would have its first
    // entry counted twice.
    for (const SetStatistics& set : sets) games = SaturatingAdd(games, GamesPlayed(set.type));
    return games;
}

int64_t Statistics::TotalPiecesFound() const {
    int64_t found = 0;
    for (const SetStatistics& set : sets) found = SaturatingAdd(found, PiecesFound(set.type));
    return found;
}

}  // namespace twinless

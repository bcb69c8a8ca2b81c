#pragma once
// The player's statistics: how often each score was reached in each set, and the result of every
// daily game, one a day. Games played, pieces found, best and average all follow from the score
// counts, so two copies merge by taking the larger count of each score and the union of the days.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/CalendarDate.h"
#include "model/CollectableType.h"
#include "persistence/ISaveable.h"

namespace twinless {

class Statistics final : public ISaveable {
  public:
    // What the store's log calls it.
    static constexpr const char* typeName = "Statistics";
    static constexpr const char* pathName = "statistics";

    struct ScoreCount {
        int32_t score = 0;
        int32_t count = 0;  // games that ended with this score
    };
    struct SetStatistics {
        CollectableType type = CollectableType::seashell;
        std::vector<ScoreCount> scores;  // ascending by score, each score once
    };
    struct DailyResult {
        std::string date;  // "YYYY-MM-DD"
        CollectableType type = CollectableType::seashell;
        int32_t score = 0;
        bool relaxed = false;  // played at the relaxed pace
    };

    std::string PathName() const override { return pathName; }
    std::shared_ptr<ISaveable> DefaultValue() const override { return _DefaultValue(); }
    // Drops entries naming no set, scores below 0 or over a million (no game lasts that long),
    // counts below 1 and days that are no date; a
    // set, score or day given twice keeps its first entry. Days end up in date order, scores in
    // score order.
    void RecoverIfNeeded() override;
    static std::shared_ptr<Statistics> _DefaultValue();

    void RecordGame(CollectableType type, int32_t score);
    // The day's first finished daily game is its result; false (and nothing changes) when the day
    // already has one.
    bool RecordDaily(CalendarDate date, CollectableType type, int32_t score, bool relaxed);
    const DailyResult* DailyOn(CalendarDate date) const;
    std::vector<CalendarDate> DailyDays() const;

    // A set's figures; all 0 for a set never played. Sums of a hand-made file that would not fit
    // stop at the largest number.
    int64_t GamesPlayed(CollectableType type) const;
    int64_t PiecesFound(CollectableType type) const;
    int32_t Best(CollectableType type) const;
    double Average(CollectableType type) const;
    int64_t TotalGames() const;
    int64_t TotalPiecesFound() const;
    const SetStatistics* For(CollectableType type) const;

    std::vector<SetStatistics> sets;
    std::vector<DailyResult> daily;  // in date order
};

}  // namespace twinless

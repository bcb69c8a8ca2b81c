#include "persistence/ProgressMerge.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "model/AttributeValue.h"
#include "persistence/AccessSettings.h"
#include "persistence/CollectionData.h"
#include "persistence/GameData.h"
#include "persistence/PlayerSettings.h"
#include "persistence/Statistics.h"
#include "persistence/UnlockData.h"

namespace twinless {

namespace {

// The scores of one set on both sides. Both copies usually hold the same games already (each
// was in step with the other once), so the lists meet as multisets: a value appears as often as
// the side that holds it most often has it. Then the lowest go until five are left; the
// survivors keep the order they had (mine first), so the list still reads oldest first.
void MergeScores(std::vector<int32_t>& mine, const std::vector<int32_t>& other, size_t limit) {
    // With mine 10, 20 and the other 20, 20, 30, the first 20 is already held, the second exceeds
    // the one held and is added, and so is 30: 10, 20, 20, 30. When the list is cut, the earliest
    // of equal lowest scores goes first.
    std::map<int32_t, int> held;
    for (int32_t score : mine) ++held[score];
    std::map<int32_t, int> added;
    for (int32_t score : other) {
        if (++added[score] > held[score]) mine.push_back(score);
    }
    while (mine.size() > limit) mine.erase(std::min_element(mine.begin(), mine.end()));
}

void MergeScoreLists(std::vector<GameData::CollecableScore>& mine,
                     const std::vector<GameData::CollecableScore>& other, size_t limit) {
    for (const GameData::CollecableScore& entry : other) {
        auto found = std::find_if(
            mine.begin(), mine.end(),
            [&entry](const GameData::CollecableScore& own) { return own.type == entry.type; });
        // A set that only the other side has starts here with no scores, so its scores pass
        // through the same merge and the same limit. The iterator is taken again because push_back
        // may move the elements.
        if (found == mine.end()) {
            mine.push_back(entry);
            found = std::prev(mine.end());
            found->scores.clear();
        }
        MergeScores(found->scores, entry.scores, limit);
    }
}

// The relaxed games' scores meet like the best five; the settings are the device's own choice.
void Merge(AccessSettings& mine, const AccessSettings& other, bool mineIsTheDevicesOwn) {
    MergeScoreLists(mine.relaxedScores, other.relaxedScores, size_t(mine.NumScoresSaved()));
    // Scores are merged before this return, since they count whichever side's choices are kept.
    if (mineIsTheDevicesOwn) return;
    mine.colorSymbols = other.colorSymbols;
    mine.relaxedPace = other.relaxedPace;
    mine.reducedMotion = other.reducedMotion;
    mine.largerText = other.largerText;
    mine.language = other.language;
}

void Merge(GameData& mine, const GameData& other, bool mineIsTheDevicesOwn) {
    MergeScoreLists(mine.scores, other.scores, size_t(mine.NumScoresSaved()));
    for (const GameData::TutorialData& tutorial : other.seenTutorials) {
        auto found = std::find_if(mine.seenTutorials.begin(), mine.seenTutorials.end(),
                                  [&tutorial](const GameData::TutorialData& own) {
                                      return own.tutorialType == tutorial.tutorialType;
                                  });
        if (found == mine.seenTutorials.end()) {
            mine.seenTutorials.push_back(tutorial);
        } else {
            // Seen on either side wins, so a merge cannot turn a seen tutorial back into an unseen
            // one.
            found->seen = found->seen || tutorial.seen;
        }
    }
    if (!mineIsTheDevicesOwn) mine.selectedType = other.selectedType;
}

// A record the game could have made: a set that exists, and attributes that are values the game
// knows. Anything else (a set number from nowhere, a value misspelt, no attributes at all) names
// no piece a player can have found, and is dropped by a merge.
bool NamesAKnownPiece(const CollectionStateData& record) {
    const int32_t type = static_cast<int32_t>(record.collectableType);
    if (type < 0 || type >= CollectableTypeCount() || record.collectionElements.empty())
        return false;
    return std::all_of(record.collectionElements.begin(), record.collectionElements.end(),
                       [](const CollectionStateData::CollectableElement& element) {
                           const std::optional<Enumeration> enumeration =
                               ParseEnumeration(element.type);
                           return enumeration && ParseMember(*enumeration, element.value);
                       });
}

struct RecordHash {
    size_t operator()(const CollectionStateData* record) const {
        size_t hash = size_t(record->collectableType);
        for (const auto& element : record->collectionElements) {
            hash = hash * 1000003u ^ std::hash<std::string>{}(element.type);
            hash = hash * 1000003u ^ std::hash<std::string>{}(element.value);
        }
        return hash;
    }
};

struct SameRecord {
    bool operator()(const CollectionStateData* a, const CollectionStateData* b) const {
        return a->collectableType == b->collectableType && a->Equals(*b);
    }
};

// One pass over each side with a hash set of the records kept so far: a collection at the size
// cap (16 MiB of text, some 150,000 records) merges in milliseconds. Repeats within either copy go
// too. Records never change once collected, so the server's are shared rather than copied.
void Merge(CollectionData& mine, const CollectionData& other) {
    std::unordered_set<const CollectionStateData*, RecordHash, SameRecord> held;
    held.reserve(mine.collectedCollectables.size() + other.collectedCollectables.size());
    std::vector<CollectionStateDataPtr> merged;
    merged.reserve(mine.collectedCollectables.size() + other.collectedCollectables.size());
    auto keep = [&](const std::vector<CollectionStateDataPtr>& side) {
        for (const CollectionStateDataPtr& record : side) {
            if (record && NamesAKnownPiece(*record) && held.insert(record.get()).second)
                merged.push_back(record);
        }
    };
    keep(mine.collectedCollectables);
    keep(other.collectedCollectables);
    mine.collectedCollectables = std::move(merged);
}

void Merge(UnlockData& mine, const UnlockData& other) {
    for (CollectableType type : other.unlockedTypes) {
        // CollectableUnlocked answers true for seashell even when the list lacks it, so seashell
        // is not added here; RecoverIfNeeded is what puts it back.
        if (!mine.CollectableUnlocked(type)) mine.unlockedTypes.push_back(type);
    }
    // The larger balance and not the sum: 40 and 25 give 40. A sum would double the points when a
    // copy meets itself.
    mine.purchasePoints = std::max(mine.purchasePoints, other.purchasePoints);
}

// Two lists sorted by a key, each key once (repair sorts them so), meet in one pass: `less` orders
// two entries by their keys, `pick` makes one entry of two with the same key.
template <class Entry, class Less, class Pick>
std::vector<Entry> MergeSorted(const std::vector<Entry>& mine, const std::vector<Entry>& other,
                               Less less, Pick pick) {
    std::vector<Entry> merged;
    merged.reserve(mine.size() + other.size());
    auto own = mine.begin(), theirs = other.begin();
    while (own != mine.end() || theirs != other.end()) {
        if (theirs == other.end() || (own != mine.end() && less(*own, *theirs))) {
            merged.push_back(*own++);
        } else if (own == mine.end() || less(*theirs, *own)) {
            merged.push_back(*theirs++);
        } else {
            merged.push_back(pick(*own++, *theirs++));
        }
    }
    return merged;
}

// Counts are merged by the larger of the two: both copies usually hold the same games already,
// so adding them would count those twice. A day played on both keeps the device's own result.
void Merge(Statistics& mine, const Statistics& other) {
    for (const Statistics::SetStatistics& theirs : other.sets) {
        auto set = std::find_if(mine.sets.begin(), mine.sets.end(),
                                [&theirs](const auto& own) { return own.type == theirs.type; });
        if (set == mine.sets.end()) {
            mine.sets.push_back({theirs.type, {}});
            set = std::prev(mine.sets.end());
        }
        set->scores = MergeSorted(
            set->scores, theirs.scores,
            [](const Statistics::ScoreCount& a, const Statistics::ScoreCount& b) {
                return a.score < b.score;
            },
            [](Statistics::ScoreCount own, const Statistics::ScoreCount& count) {
                own.count = std::max(own.count, count.count);
                return own;
            });
    }
    mine.daily = MergeSorted(
        mine.daily, other.daily,
        [](const Statistics::DailyResult& a, const Statistics::DailyResult& b) {
            return a.date < b.date;
        },
        [](const Statistics::DailyResult& own, const Statistics::DailyResult&) { return own; });
}

}  // namespace

void MergeProgress(ISaveable& mine, const ISaveable& other, bool mineIsTheDevicesOwn) {
    if (auto* progress = dynamic_cast<GameData*>(&mine)) {
        if (auto* theirs = dynamic_cast<const GameData*>(&other))
            Merge(*progress, *theirs, mineIsTheDevicesOwn);
    } else if (auto* collection = dynamic_cast<CollectionData*>(&mine)) {
        if (auto* theirs = dynamic_cast<const CollectionData*>(&other)) Merge(*collection, *theirs);
    } else if (auto* unlocks = dynamic_cast<UnlockData*>(&mine)) {
        if (auto* theirs = dynamic_cast<const UnlockData*>(&other)) Merge(*unlocks, *theirs);
    } else if (auto* access = dynamic_cast<AccessSettings*>(&mine)) {
        if (auto* theirs = dynamic_cast<const AccessSettings*>(&other))
            Merge(*access, *theirs, mineIsTheDevicesOwn);
    } else if (auto* statistics = dynamic_cast<Statistics*>(&mine)) {
        if (auto* theirs = dynamic_cast<const Statistics*>(&other)) Merge(*statistics, *theirs);
    } else if (auto* settings = dynamic_cast<PlayerSettings*>(&mine)) {
        if (auto* theirs = dynamic_cast<const PlayerSettings*>(&other);
            theirs && !mineIsTheDevicesOwn)
            *settings = *theirs;
    }
}

}  // namespace twinless

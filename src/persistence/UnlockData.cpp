#include "persistence/UnlockData.h"

#include <algorithm>

#include "sets/SetRegistry.h"

namespace twinless {

namespace {
// The sets without a price, which every player starts with: seashell.
std::vector<CollectableType> FreeSets() {
    std::vector<CollectableType> free;
    for (const SetRecord* set : AllSets()) {
        if (set->price == 0) free.push_back(set->type);
    }
    return free;
}
}  // namespace

std::shared_ptr<UnlockData> UnlockData::_DefaultValue() {
    return std::make_shared<UnlockData>(FreeSets(), 0);
}

void UnlockData::RecoverIfNeeded() {
    RemoveUnknownSets();
    RemoveRepeatedSets();
    ClampPoints();
    KeepFreeSetsUnlocked();
}

void UnlockData::RemoveUnknownSets() {
    std::erase_if(unlockedTypes, [](CollectableType type) {
        return !IsValidCollectableType(static_cast<int32_t>(type));
    });
}

// A list that was lost or emptied (a damaged or hand-edited file) gets back the sets that every new
// document starts with; the sets bought since are kept in their order behind them.
void UnlockData::KeepFreeSetsUnlocked() {
    std::vector<CollectableType> missing;
    for (CollectableType type : FreeSets()) {
        if (std::find(unlockedTypes.begin(), unlockedTypes.end(), type) == unlockedTypes.end())
            missing.push_back(type);
    }
    unlockedTypes.insert(unlockedTypes.begin(), missing.begin(), missing.end());
}

void UnlockData::RemoveRepeatedSets() {
    std::vector<CollectableType> seen;
    std::erase_if(unlockedTypes, [&seen](CollectableType type) {
        if (std::find(seen.begin(), seen.end(), type) != seen.end()) return true;
        seen.push_back(type);
        return false;
    });
}

void UnlockData::ClampPoints() {
    purchasePoints = std::max(purchasePoints, 0);
}

void UnlockData::UnlockCollectable(CollectableType collectableType) {
    if (!CollectableUnlocked(collectableType)) unlockedTypes.push_back(collectableType);
}

bool UnlockData::CollectableUnlocked(CollectableType collectableType) const {
    const SetRecord* set = FindSet(collectableType);
    return (set && set->price == 0) || std::find(unlockedTypes.begin(), unlockedTypes.end(),
                                                 collectableType) != unlockedTypes.end();
}

}  // namespace twinless

#include "persistence/UnlockData.h"

#include <algorithm>

namespace twinless {

std::shared_ptr<UnlockData> UnlockData::_DefaultValue() {
    return std::make_shared<UnlockData>(std::vector<CollectableType>{CollectableType::seashell}, 0);
}

void UnlockData::RecoverIfNeeded() {
    RemoveUnknownSets();
    RemoveRepeatedSets();
    ClampPoints();
    KeepSeashellUnlocked();
}

void UnlockData::RemoveUnknownSets() {
    std::erase_if(unlockedTypes, [](CollectableType type) {
        return !IsValidCollectableType(static_cast<int32_t>(type));
    });
}

// A list that was lost or emptied (a damaged or hand-edited file) gets back the set that every new
// document starts with; the sets bought since are kept in their order behind it.
void UnlockData::KeepSeashellUnlocked() {
    if (std::find(unlockedTypes.begin(), unlockedTypes.end(), CollectableType::seashell) ==
        unlockedTypes.end()) {
        unlockedTypes.insert(unlockedTypes.begin(), CollectableType::seashell);
    }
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
    return collectableType == CollectableType::seashell ||
           std::find(unlockedTypes.begin(), unlockedTypes.end(), collectableType) !=
               unlockedTypes.end();
}

}  // namespace twinless

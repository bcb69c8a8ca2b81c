#include "persistence/UnlockData.h"

#include <algorithm>

namespace twinless {

std::shared_ptr<UnlockData> UnlockData::_DefaultValue() {
    return std::make_shared<UnlockData>(std::vector<CollectableType>{CollectableType::seashell}, 0);
}

void UnlockData::RecoverIfNeeded() {
    std::erase_if(unlockedTypes, [](CollectableType type) { return !IsValidCollectableType(static_cast<int32_t>(type)); });
}

void UnlockData::UnlockCollectable(CollectableType collectableType) {
    if (!CollectableUnlocked(collectableType)) unlockedTypes.push_back(collectableType);
}

bool UnlockData::CollectableUnlocked(CollectableType collectableType) const {
    return std::find(unlockedTypes.begin(), unlockedTypes.end(), collectableType) != unlockedTypes.end();
}

}  // namespace twinless

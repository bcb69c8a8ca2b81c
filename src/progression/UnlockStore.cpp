/*
 * Keeps the player's points and sells sets for them. A purchase runs from UnlockCollectable, which
 * checks, to BuyCollectable, which marks the set, takes the cost and saves. Balance and unlocked
 * sets are both reached through Document, so the unlock document must be loaded before they are
 * read or changed. Prices are separate: they are copied from the set records when the store is
 * constructed.
 */
#include "progression/UnlockStore.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "sets/SetRegistry.h"

namespace twinless {

UnlockStoreData::UnlockStoreData() {
    for (const SetRecord* set : AllSets()) {
        if (set->price > 0) costs.push_back({set->price, set->type});
    }
}

int UnlockStoreData::GetCostForCollectable(CollectableType collectableType) const {
    auto row =
        std::find_if(costs.begin(), costs.end(), [collectableType](const CollectableCost& c) {
            return c.collectableType == collectableType;
        });
    if (row == costs.end()) {
        throw std::out_of_range("no cost for the set " +
                                std::string(CollectableTypeName(collectableType)));
    }
    return row->pointCost;
}

namespace {
int32_t ClampedSum(int64_t value) {
    return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}
}  // namespace

twinless::UnlockData& UnlockStore::Document() const {
    auto document = gameState.UnlockData();
    if (!document) throw std::logic_error("the unlock document has not been loaded yet");
    return *document;
}

void UnlockStore::Save() const {
    gameState.SaveData(gameState.UnlockData());
}

int UnlockStore::CurrentPoints() const {
    return Document().purchasePoints;
}

int UnlockStore::AddPoints(int points) {
    if (points < 0) {
        Log::Warning("Cannot add negitive points");
        return -1;
    }
    twinless::UnlockData& document = Document();
    // The sum is made in 64 bits and only then narrowed: 2147483600 plus 100 is 2147483700, which
    // is stored as 2147483647.
    document.purchasePoints = ClampedSum(int64_t(document.purchasePoints) + points);
    Save();
    return document.purchasePoints;
}

bool UnlockStore::UnlockCollectable(CollectableType collectableType) {
    // This test must stay ahead of the price lookup: a free set has no row, so GetCost would throw
    // for one that is already unlocked.
    if (CollectableUnlocked(collectableType)) return false;
    int cost = GetCost(collectableType);
    if (CurrentPoints() < cost) return false;
    BuyCollectable(collectableType, cost);
    return true;
}

// With a balance of 100 and a cost of 150 this still unlocks the set and leaves -50, so callers
// must check first.
void UnlockStore::BuyCollectable(CollectableType collectableType, int cost) {
    twinless::UnlockData& document = Document();
    document.UnlockCollectable(collectableType);
    document.purchasePoints = ClampedSum(int64_t(document.purchasePoints) - cost);
    Save();
}

bool UnlockStore::CollectableUnlocked(CollectableType collectableType) const {
    return Document().CollectableUnlocked(collectableType);
}

bool UnlockStore::CollectableCanBeUnlocked() const {
    const int balance = CurrentPoints();
    for (int i = 0; i < CollectableTypeCount(); ++i) {
        auto type = static_cast<CollectableType>(i);
        // Skipping here also keeps unlocked free sets away from GetCost.
        if (CollectableUnlocked(type)) continue;
        if (GetCost(type) < balance) return true;
    }
    return false;
}

bool UnlockStore::AllCollectablesUnlocked() const {
    for (int i = 0; i < CollectableTypeCount(); ++i) {
        if (!CollectableUnlocked(static_cast<CollectableType>(i))) return false;
    }
    return true;
}

}  // namespace twinless

#pragma once
// Points and unlocking. The balance and the unlocked sets live in the store's UnlockData and are
// read afresh at every call, so every UnlockStore made from one store sees the others' changes;
// each change is saved through the store at once, which tells every UnlockData subscriber.
#include <vector>

#include "model/CollectableType.h"
#include "persistence/IGameState.h"

namespace twinless {

struct CollectableCost {
    int pointCost;
    CollectableType collectableType;
};

// The prices of the sets, from their records; a free set (seashell) has no row.
class UnlockStoreData {
  public:
    UnlockStoreData();
    // Throws std::out_of_range for a set without a row.
    int GetCostForCollectable(CollectableType collectableType) const;

    std::vector<CollectableCost> costs;
};

class UnlockStore {
  public:
    explicit UnlockStore(IGameState& gameState) : gameState(gameState) {}

    int CurrentPoints() const;
    // The new balance, or -1 for negative points (refused, nothing saved). The balance stops at the
    // largest int instead of overflowing.
    int AddPoints(int points);
    int GetCost(CollectableType collectableType) const {
        return unlockStoreData.GetCostForCollectable(collectableType);
    }
    // Unlocks a locked set whose cost the balance covers; a balance equal to the cost is enough.
    bool UnlockCollectable(CollectableType collectableType);
    // Unlocks and charges without checks.
    void BuyCollectable(CollectableType collectableType, int cost);
    bool CollectableUnlocked(CollectableType collectableType) const;
    // Whether some locked set costs strictly less than the balance.
    bool CollectableCanBeUnlocked() const;
    bool AllCollectablesUnlocked() const;

  private:
    // The store's current document; throws std::logic_error before it has been loaded.
    twinless::UnlockData& Document() const;
    void Save() const;

    IGameState& gameState;
    UnlockStoreData unlockStoreData;
};

}  // namespace twinless

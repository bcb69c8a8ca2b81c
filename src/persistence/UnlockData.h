#pragma once
// The unlocks: the sets that can be played, in the order unlocked, and the points not yet spent.
#include <memory>
#include <string>
#include <vector>

#include "model/CollectableType.h"
#include "persistence/ISaveable.h"

namespace twinless {

class UnlockData final : public ISaveable {
  public:
    // What the store's log calls it.
    static constexpr const char* typeName = "UnlockData";
    static constexpr const char* pathName = "unlocked";

    UnlockData() = default;
    UnlockData(std::vector<CollectableType> unlockedTypes, int32_t purchasePoints)
        : unlockedTypes(std::move(unlockedTypes)), purchasePoints(purchasePoints) {}

    std::string PathName() const override { return pathName; }
    std::shared_ptr<ISaveable> DefaultValue() const override { return _DefaultValue(); }
    // Drops stored numbers that name no set and repeats of a set (the first stays), makes a
    // negative balance 0, and puts the free sets (seashell) back first when the list lacks them.
    void RecoverIfNeeded() override;
    static std::shared_ptr<UnlockData> _DefaultValue();

    void UnlockCollectable(CollectableType collectableType);
    // A free set (seashell) counts as unlocked whatever the list holds: it is every player's first
    // set and has no price, so no screen may offer it for sale.
    bool CollectableUnlocked(CollectableType collectableType) const;

    std::vector<CollectableType> unlockedTypes;
    int32_t purchasePoints = 0;

  private:
    void RemoveUnknownSets();
    void RemoveRepeatedSets();
    void ClampPoints();
    void KeepFreeSetsUnlocked();
};

}  // namespace twinless

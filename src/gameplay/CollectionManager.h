#pragma once
// CollectionManager: the pieces found in a game, each added to the saved collection as it is found
// and listed for the results (with whether it was new). A correct selection is announced twice
// and counted once; starting over clears the list.
#include <vector>

#include "gameplay/GamePlayState.h"
#include "platform/core/Component.h"

namespace twinless {

class CollectionManager : public Component, public IGamePlayStateListener {
  public:
    struct CollectedPeice {
        ICollectableStatePtr collectableState;
        bool newPeice = false;
    };

    void StateUpdated(GamePlayState state) override;
    const std::vector<CollectedPeice>& CollectedStates() const { return collectedStates; }
    // The set selected in the game progress.
    CollectableType type() const;
    // Whether this very piece (by identity) was new when found; throws std::out_of_range for a
    // piece that is not in the list.
    bool IsNewCollecable(const ICollectableState& piece) const;
    // One of the pieces found, chosen at random; null when none was found.
    ICollectableStatePtr RandomCollectedPeice() const;

  private:
    void AddToCollection(const ICollectableStatePtr& piece);
    void ResetCurrentCollectedPeices() { collectedStates = {}; }

    std::vector<CollectedPeice> collectedStates;
    int prevScore = 0;
};

}  // namespace twinless

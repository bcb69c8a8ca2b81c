#pragma once
// CollectableGridDisplay: makes one item per piece and hands them to the grid on its node. Items
// are appended to those made since the last reset, so a caller showing a new list resets first.
#include <vector>

#include "board/BoardState.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "presentation/Collectable.h"
#include "presentation/DisplayFactory.h"
#include "presentation/IGridDisplay.h"

namespace twinless {

class CollectableGridDisplay : public Component {
  public:
    Template<Collectable> baseCollectable;  // set in the scene

    void ResetGrid();
    // An empty list makes nothing and returns the items as they were.
    std::vector<Ref<Collectable>> SetGridObjects(
        const std::vector<ICollectableStatePtr>& collectableStates,
        ICollectableListener* collectableListener);
    // Hides, in place, every item whose piece object is no longer on the board.
    void UpdateBoard(const IBoardState& state);

    const std::vector<Ref<Collectable>>& BoardCollectables() const { return boardCollectables; }
    DisplayFactory* GetDisplayFactory() const { return displayFactory.Get(); }

  protected:
    void Awake() override;

  private:
    Ref<DisplayFactory> displayFactory;
    IGridDisplay* gridDisplay =
        nullptr;  // a component of this node, so it lives as long as this one
    std::vector<Ref<Collectable>> boardCollectables;
};

}  // namespace twinless

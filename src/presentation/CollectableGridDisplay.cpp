/*
 * Turns piece states into items and passes them to the grid display found on the same node. Awake
 * must have run before ResetGrid or SetGridObjects, since both use gridDisplay without a check.
 * SetGridObjects fills boardCollectables, UpdateBoard later walks that list to hide items, and
 * ResetGrid empties it.
 */
#include "presentation/CollectableGridDisplay.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Engine.h"

namespace twinless {

void CollectableGridDisplay::Awake() {
    displayFactory = GetEngine().FindFirst<DisplayFactory>();
    std::vector<IGridDisplay*> grids;
    GetNode().GetComponents(grids);
    if (grids.empty())
        throw std::runtime_error("a collectable grid needs a grid display on its node");
    gridDisplay = grids.front();
}

void CollectableGridDisplay::ResetGrid() {
    gridDisplay->ResetGrid();
    boardCollectables = {};
}

std::vector<Ref<Collectable>> CollectableGridDisplay::SetGridObjects(
    const std::vector<ICollectableStatePtr>& collectableStates,
    ICollectableListener* collectableListener) {
    // Past this return boardCollectables holds at least one item, which front() below relies on.
    if (collectableStates.empty()) return boardCollectables;
    for (const ICollectableStatePtr& state : collectableStates) {
        Collectable& item = baseCollectable.Instantiate(GetNode());
        item.ConstructCollectable(state, collectableListener);
        boardCollectables.push_back(item);
    }
    const Collectable* first = boardCollectables.front().Get();
    DisplayFactory* factory = displayFactory.Get();
    // One ratio, taken from the first item, serves the whole grid. Without a factory or a live
    // first item it falls back to 1, a square.
    const float ratio =
        factory && first ? factory->GetHeightWidthRatio(first->State().get()) : 1.0f;

    std::vector<IGridDisplayable*> displayables;
    displayables.reserve(boardCollectables.size());
    for (const Ref<Collectable>& item : boardCollectables) {
        if (Collectable* live = item.Get()) displayables.push_back(live);
    }
    // The grid receives the items of earlier calls too: 4 items, then 3 more without a reset, are
    // laid out as 7.
    gridDisplay->SetGridObjects(displayables, ratio);
    return boardCollectables;
}

void CollectableGridDisplay::UpdateBoard(const IBoardState& state) {
    const PieceList& onBoard = state.CollectableStates();
    for (const Ref<Collectable>& item : boardCollectables) {
        Collectable* live = item.Get();
        if (!live) continue;
        // The board keeps the piece objects it was built with: identity, not equality, tells
        // which items lost their piece.
        if (std::find(onBoard.begin(), onBoard.end(), live->State()) == onBoard.end()) live->Hide();
    }
}

}  // namespace twinless

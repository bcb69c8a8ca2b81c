/*
 * Puts a board state on screen as grid items and picks out its unique piece for the highlight and
 * the correct-selection effects. MakeBoard keeps both the state and the item references, and the
 * later lookups read that pair; UpdateBoard passes its state to the grid without replacing the
 * kept one.
 */
#include "presentation/BoardDisplay.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "presentation/CorrectSelectionManager.h"
#include "presentation/PieceFeedback.h"
#include "presentation/PiecePop.h"

namespace twinless {

void BoardDisplay::MakeBoard(std::shared_ptr<IBoardState> state) {
    boardState = std::move(state);
    collectableGridDisplay->ResetGrid();
    boardCollectables =
        collectableGridDisplay->SetGridObjects(boardState->CollectableStates(), boardManager.Get());
    DealIn();
}

void BoardDisplay::DealIn() {
    // A wave from the top left: each step along a row or down a column comes dealStagger later.
    for (const Ref<Collectable>& ref : boardCollectables) {
        Collectable* item = ref.Get();
        PieceFeedback* feedback = item ? item->GetComponent<PieceFeedback>() : nullptr;
        if (!feedback) continue;
        const Node& node = item->GetNode();
        const int column = node.SiblingIndex();
        const int row = node.Parent() ? node.Parent()->SiblingIndex() : 0;
        // A sibling index below zero counts as 0. With a stagger of 0.02, the item in row 2,
        // column 3 gets a delay of 0.02 * 5 = 0.1.
        feedback->DealIn(dealStagger * float(std::max(row, 0) + std::max(column, 0)));
    }
}

void BoardDisplay::UpdateBoard(std::shared_ptr<IBoardState> state) {
    collectableGridDisplay->UpdateBoard(*state);
}

void BoardDisplay::ResetBoard() {
    collectableGridDisplay->ResetGrid();
}

Collectable* BoardDisplay::UniqueCollectable() const {
    if (!boardState || !boardState->UniqueState()) return nullptr;
    const ICollectableState& unique = *boardState->UniqueState();
    for (const Ref<Collectable>& item : boardCollectables) {
        Collectable* live = item.Get();
        // Pieces are compared by value, and items already gone are skipped.
        if (live && live->State() && live->State()->Equals(unique)) return live;
    }
    return nullptr;
}

void BoardDisplay::HighlightUnquie() {
    if (Collectable* unique = UniqueCollectable()) unique->Highlight();
}

// The piece is looked up in the kept board, so this has to run before MakeBoard replaces it;
// afterwards the effects would play on the new board's unique piece.
void BoardDisplay::ShowCorrectSelection() {
    Collectable* unique = UniqueCollectable();
    CorrectSelectionManager* effect = correctSelectionManager.Get();
    if (!unique) return;
    if (Node* layer = popLayer.Get()) PiecePop::Play(*layer, *unique);
    if (effect) effect->PlaySystem(unique->Transform(), unique->Transform());
}

}  // namespace twinless

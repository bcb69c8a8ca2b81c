#pragma once
// BoardDisplay: the game board on screen, as the board manager drives it. Every board item reports
// its taps to the board manager, the scene's collectable listener.
#include <memory>
#include <vector>

#include "gameplay/GamePlayState.h"
#include "gameplay/IBoardDisplay.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "presentation/CollectableGridDisplay.h"

namespace twinless {

class CorrectSelectionManager;

class BoardDisplay : public Component, public IBoardDisplay {
  public:
    Ref<CollectableGridDisplay> collectableGridDisplay;  // set in the scene
    // Set in the scene: how much later each next row or column of a new board pops in.
    float dealStagger = 0.02f;
    // Set in the scene: where a correctly tapped piece pops over the new board (drawn above the
    // board, covering the screen); none: no pop.
    Ref<Node> popLayer;
    // Set in the scene: what hears a tap on a piece (the board manager), and the burst a correct
    // selection plays.
    Ref<ICollectableListener> boardManager;
    Ref<CorrectSelectionManager> correctSelectionManager;

    void MakeBoard(std::shared_ptr<IBoardState> state) override;
    void UpdateBoard(std::shared_ptr<IBoardState> state) override;
    void ResetBoard() override;
    void HighlightUnquie() override;
    void ShowCorrectSelection() override;

    const std::shared_ptr<IBoardState>& BoardState() const { return boardState; }
    const std::vector<Ref<Collectable>>& BoardCollectables() const { return boardCollectables; }
    // The item showing the board's unique piece; null when there is none.
    Collectable* UniqueCollectable() const;

  private:
    void DealIn();

    std::vector<Ref<Collectable>> boardCollectables;
    std::shared_ptr<IBoardState> boardState;
};

}  // namespace twinless

#pragma once
// What the board manager asks of the board on screen.
#include <memory>

#include "board/BoardState.h"

namespace twinless {

class IBoardDisplay {
  public:
    virtual ~IBoardDisplay() = default;
    // After every new board: one tappable item per piece, reporting taps to the board manager.
    virtual void MakeBoard(std::shared_ptr<IBoardState> state) = 0;
    // After pieces left the board (a wrong tap, a hint): their items are hidden in place.
    virtual void UpdateBoard(std::shared_ptr<IBoardState> state) = 0;
    // When the play stage is reset: every item and row goes.
    virtual void ResetBoard() = 0;
    // When time runs out: shows the player the piece they were looking for.
    virtual void HighlightUnquie() = 0;
    // After a correct tap, before the next board is made: the effect plays at the unique piece.
    virtual void ShowCorrectSelection() = 0;
};

}  // namespace twinless

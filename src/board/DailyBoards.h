#pragma once
// The boards of one date's daily game. Board k (dealt once k pieces have been found) is drawn from
// a source seeded by the date and k alone, and keeps its unique piece off the place it took on
// board k - 1, so every device deals the same sequence, however often it asks for a board, and
// wrong taps, hints and time change nothing of it.
#include <memory>
#include <vector>

#include "board/BoardFactory.h"
#include "model/CalendarDate.h"

namespace twinless {

class DailyBoards final : public IBoardFactory {
  public:
    explicit DailyBoards(CalendarDate date);

    // The board for the pieces found so far (the difficulty last set: one more per find).
    std::shared_ptr<IBoardState> BuildBoard() override;
    void SetDifficulty(int32_t difficulty) override;

    CalendarDate Date() const { return date; }
    CollectableType Set() const { return set; }
    const BoardFactory& Factory() const { return factory; }

  private:
    std::shared_ptr<IBoardState> Build(int32_t found);

    CalendarDate date;
    CollectableType set;
    BoardFactory factory;
    int32_t found = 0;
    std::vector<int32_t> uniqueIndices;  // of board k, for each k built so far
};

}  // namespace twinless

#include "board/DailyBoards.h"

#include <algorithm>

#include "model/DailyGame.h"
#include "platform/core/Random.h"

namespace twinless {

DailyBoards::DailyBoards(CalendarDate date)
    : date(date), set(DailySet(date)), factory(DailySet(date)) {}

void DailyBoards::SetDifficulty(int32_t difficulty) {
    found = std::max(0, difficulty);
}

std::shared_ptr<IBoardState> DailyBoards::BuildBoard() {
    // Board k depends on where board k - 1 put its unique piece: the boards before it are
    // reckoned first when nobody asked for them yet.
    for (auto k = int32_t(uniqueIndices.size()); k < found; ++k) Build(k);
    return Build(found);
}

std::shared_ptr<IBoardState> DailyBoards::Build(int32_t k) {
    Pcg32 source(DailyBoardSeed(date, k));
    Random::ScopedSource scope(source);
    factory.SetDifficulty(k);
    factory.AvoidUniqueAt(k > 0 ? uniqueIndices[size_t(k - 1)] : 0);
    std::shared_ptr<IBoardState> board = factory.BuildBoard();
    if (size_t(k) < uniqueIndices.size()) {
        uniqueIndices[size_t(k)] = board->IndexOfUnquie();
    } else {
        uniqueIndices.push_back(board->IndexOfUnquie());
    }
    return board;
}

}  // namespace twinless

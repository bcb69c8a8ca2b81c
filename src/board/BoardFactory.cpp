/*
 * Turns a difficulty into finished boards. The translator turns the current difficulty into fresh
 * settings for each try, the makers that accept those settings enter a weighted draw, and the
 * chosen one builds the board. A board that repeats the last index of the unique piece is dropped
 * and the whole draw starts again.
 */
#include "board/BoardFactory.h"

#include <array>

#include "platform/core/Random.h"

namespace twinless {

BoardFactory::BoardFactory(CollectableType collectableType) {
    boardMakers.push_back(std::make_unique<JumbleBoardMaker>());
    boardMakers.push_back(std::make_unique<SimilarBoardMaker>());
    boardMakers.push_back(std::make_unique<OneSharedBoardMaker>());
    StartFactory(collectableType);
}

void BoardFactory::StartFactory(CollectableType collectableType) {
    // The new translator starts at difficulty 0, so SetDifficulty has to be called again after
    // every StartFactory.
    collectableAttributes = &attributeList.GetAttributesForCollectable(collectableType);
    difficultyTranslator = std::make_unique<DifficultyTranslator>(*collectableAttributes);
}

void BoardFactory::SetDifficulty(int32_t difficulty) {
    difficultyTranslator->UpdateDifficulty(difficulty);
}

// Redrawing on a repeated index always ends: every board offers at least three positions for the
// unique piece.
std::shared_ptr<IBoardState> BoardFactory::BuildBoard() {
    while (true) {
        DifficultyValues values = difficultyTranslator->MakeSettings();
        std::array<IBoardMaker*, 3> valid{};
        size_t validCount = 0;
        int32_t total = 0;
        for (const auto& maker : boardMakers) {
            // JumbleBoardMaker accepts any settings, so valid[0] is set and total is at least 5.
            if (maker->ValidGiven(values, *collectableAttributes)) {
                valid[validCount++] = maker.get();
                total += static_cast<int32_t>(maker->Rate());
            }
        }
        int32_t r = Random::Range(0, total);
        IBoardMaker* chosen = valid[0];
        // With weights 5, 5 and 1, a draw of 10 falls to 5, then to 0, and picks the third maker.
        for (size_t i = 0; i < validCount; ++i) {
            auto rate = static_cast<int32_t>(valid[i]->Rate());
            if (rate > r) {
                chosen = valid[i];
                break;
            }
            r -= rate;
        }
        std::shared_ptr<IBoardState> board = chosen->BuildBoard(*collectableAttributes, values);
        if (board->IndexOfUnquie() == prevUnquieIndex) continue;
        prevUnquieIndex = board->IndexOfUnquie();
        lastMaker = chosen;
        return board;
    }
}

}  // namespace twinless

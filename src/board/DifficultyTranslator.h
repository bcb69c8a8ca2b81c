#pragma once
// Turns the game's difficulty into the two numbers that shape a board: how many values may vary
// and how many non-unique pieces it holds.
#include <cstdint>

#include "model/Attributes.h"

namespace twinless {

struct DifficultyValues {
    DifficultyValues(int32_t attributeLimit, int32_t numPeices)
        : AttributeLimit(attributeLimit), NumPeices(numPeices) {}
    int32_t AttributeLimit;  // at least 1: the numVars of VariableAttributes
    int32_t NumPeices;       // at least 3: the board holds one more, the unique piece
};

class DifficultyTranslator {
  public:
    explicit DifficultyTranslator(const IAttributes& attributes);

    void UpdateDifficulty(int32_t newDifficulty) { difficulty = newDifficulty; }
    int32_t Difficulty() const { return difficulty; }
    int32_t AttributeLimit() const;
    int32_t NumPeices() const;
    DifficultyValues MakeSettings() const;

  private:
    float pieceRate;
    int32_t maxDifficulty;
    int32_t difficulty = 0;
    const IAttributes* attributes;
};

}  // namespace twinless

#include "board/DifficultyTranslator.h"

#include <algorithm>
#include <cmath>

namespace twinless {

DifficultyTranslator::DifficultyTranslator(const IAttributes& attributes)
    : pieceRate(attributes.DifficultySettings().PieceRate),
      maxDifficulty(attributes.DifficultySettings().MaxDifficulty),
      attributes(&attributes) {}

// The variety follows a power curve that reaches the set's number of varying values at
// maxDifficulty. The single-precision steps are deliberate: they decide at which difficulty each
// limit is reached (gems reach 6 at 36, not at 35), and the tables players know depend on them.
int32_t DifficultyTranslator::AttributeLimit() const {
    float n = float(attributes->NumVarAttributeValues());
    auto power = float(std::log(double(n)) / std::log(double(float(maxDifficulty))));
    float raised = std::pow(float(difficulty), power);
    return std::max(int32_t(std::trunc(raised)), int32_t(1));
}

int32_t DifficultyTranslator::NumPeices() const {
    float q = float(difficulty) / pieceRate;
    return std::max(int32_t(std::trunc(q)) + 3, int32_t(3));
}

DifficultyValues DifficultyTranslator::MakeSettings() const {
    int32_t limit = AttributeLimit();
    int32_t pieces = NumPeices();
    return {limit, pieces};
}

}  // namespace twinless

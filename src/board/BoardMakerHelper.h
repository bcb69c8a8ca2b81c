#pragma once
// Makes the pieces of one board: random pieces, pieces one attribute away from a given piece, and
// pieces that share one value with a given piece and differ from it everywhere else. Only the
// attributes in the value pools take values other than member 0.
#include <optional>

#include "board/DifficultyTranslator.h"
#include "model/CollectableState.h"

namespace twinless {

class BoardMakerHelper {
  public:
    BoardMakerHelper(const IAttributes& attributes, DifficultyValues difficulty,
                     VariableAttributeMap variableAttributes);

    CollectableStatePtr MakeRandomPeice(const ICollectableState* differentThan = nullptr);
    CollectableStatePtr MakePeiceSimilarTo(const CollectableState& state);
    // No piece when the board has too little variety.
    CollectableStatePtr MakePeiceMatchingAttribute(AttributeValue attributeValue,
                                                   const CollectableState& differentThan);

    // The pools, as changed by the draws so far.
    const VariableAttributeMap& VariableAttributes() const { return variableAttributes; }

  private:
    std::vector<AttributeValue>* Pool(Enumeration descriptor);

    const IAttributes* attributes;
    DifficultyValues difficulty;
    VariableAttributeMap variableAttributes;
};

}  // namespace twinless

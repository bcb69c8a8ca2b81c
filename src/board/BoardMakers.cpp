/*
 * Builds boards through one fixed sequence in BoardMakerBase, with two steps left to each maker:
 * the unique piece and the piece of each group. A fresh helper is made for every board and stays
 * with the maker afterwards. The unique piece comes first because every group piece is made by
 * comparison with it.
 */
#include "board/BoardMakers.h"

#include "model/RandomElement.h"

namespace twinless {

// The count must be at least 2, or there is no last piece to repeat; DifficultyValues promises 3.
// For 5 the loop adds two pairs, the odd step makes the second pair a triple, and the unique piece
// brings the list to 6, the size reserved.
std::shared_ptr<IBoardState> BoardMakerBase::BuildBoard(const IAttributes& attributes,
                                                        DifficultyValues difficulty) {
    boardHelper = std::make_unique<BoardMakerHelper>(
        attributes, difficulty, attributes.VariableAttributes(difficulty.AttributeLimit));
    CollectableStatePtr unique = MakeUnique(*boardHelper, attributes, difficulty);

    auto pieces = std::make_shared<PieceList>();
    pieces->reserve(size_t(difficulty.NumPeices) + 1);
    for (int32_t i = 0; i < difficulty.NumPeices / 2; ++i) {
        CollectableStatePtr piece = MakeGroupPiece(*boardHelper, *unique);
        pieces->push_back(piece);
        pieces->push_back(std::move(piece));
    }
    if (int32_t(pieces->size()) < difficulty.NumPeices) pieces->push_back(pieces->back());
    // The list and the board state hold the same object, because IndexOfUnquie compares pointers
    // and not values.
    pieces->push_back(unique);
    RandomElement::ShuffleList(*pieces);
    return std::make_shared<BoardState>(std::move(pieces), std::move(unique));
}

namespace {
// Shared by the two makers that need a second value or attribute to work with; a limit of 1 leaves
// only the jumble board.
bool HasVariety(DifficultyValues setting, const IAttributes& attributes) {
    return setting.AttributeLimit >= 2 && attributes.AttributeList().size() > 1;
}
}  // namespace

CollectableStatePtr JumbleBoardMaker::MakeUnique(BoardMakerHelper& helper, const IAttributes&,
                                                 DifficultyValues) {
    return helper.MakeRandomPeice();
}
CollectableStatePtr JumbleBoardMaker::MakeGroupPiece(BoardMakerHelper& helper,
                                                     const CollectableState& unique) {
    // Passing the unique piece makes the helper redraw any equal piece, so no group can look like
    // it.
    return helper.MakeRandomPeice(&unique);
}

bool SimilarBoardMaker::ValidGiven(DifficultyValues setting, const IAttributes& attributes) const {
    return HasVariety(setting, attributes);
}
CollectableStatePtr SimilarBoardMaker::MakeUnique(BoardMakerHelper& helper, const IAttributes&,
                                                  DifficultyValues) {
    return helper.MakeRandomPeice();
}
CollectableStatePtr SimilarBoardMaker::MakeGroupPiece(BoardMakerHelper& helper,
                                                      const CollectableState& unique) {
    return helper.MakePeiceSimilarTo(unique);
}

bool OneSharedBoardMaker::ValidGiven(DifficultyValues setting,
                                     const IAttributes& attributes) const {
    return HasVariety(setting, attributes);
}
// The shared value is drawn from the values the limit allows and written over the random piece,
// replacing only its own attribute. It is kept in the maker for the group pieces that follow.
CollectableStatePtr OneSharedBoardMaker::MakeUnique(BoardMakerHelper& helper,
                                                    const IAttributes& attributes,
                                                    DifficultyValues difficulty) {
    CollectableStatePtr unique = helper.MakeRandomPeice();
    sharedValue =
        RandomElement::RandomListElement(attributes.VariableValues(difficulty.AttributeLimit));
    unique->SetValue(sharedValue);
    return unique;
}
CollectableStatePtr OneSharedBoardMaker::MakeGroupPiece(BoardMakerHelper& helper,
                                                        const CollectableState& unique) {
    // MakeUnique has filled sharedValue by now, since BuildBoard calls it before any group is
    // made.
    return helper.MakePeiceMatchingAttribute(*sharedValue, unique);
}

}  // namespace twinless

#pragma once
// The three kinds of board. Each maker builds the same way (a unique piece, pairs of one piece
// object, a third copy of the last pair's piece when the count is odd, the unique piece last, then
// a shuffle) and differs only in how it makes the unique piece and the pieces of each group.
#include <memory>
#include <optional>

#include "board/BoardMakerHelper.h"
#include "board/BoardState.h"

namespace twinless {

// The weight of a maker in the factory's choice.
enum class BoardRate : int32_t { common = 5, uncommon = 3, rare = 1 };

class IBoardMaker {
  public:
    virtual ~IBoardMaker() = default;
    virtual BoardRate Rate() const = 0;
    virtual std::shared_ptr<IBoardState> BuildBoard(const IAttributes& attributes,
                                                    DifficultyValues difficulty) = 0;
    virtual bool ValidGiven(DifficultyValues setting, const IAttributes& attributes) const = 0;
    virtual const char* Name() const = 0;
};

class BoardMakerBase : public IBoardMaker {
  public:
    std::shared_ptr<IBoardState> BuildBoard(const IAttributes& attributes,
                                            DifficultyValues difficulty) final;
    // The helper of the board built last.
    const BoardMakerHelper* Helper() const { return boardHelper.get(); }

  protected:
    virtual CollectableStatePtr MakeUnique(BoardMakerHelper& helper, const IAttributes& attributes,
                                           DifficultyValues difficulty) = 0;
    virtual CollectableStatePtr MakeGroupPiece(BoardMakerHelper& helper,
                                               const CollectableState& unique) = 0;

    std::unique_ptr<BoardMakerHelper> boardHelper;
};

class JumbleBoardMaker final : public BoardMakerBase {
  public:
    BoardRate Rate() const override { return BoardRate::common; }
    bool ValidGiven(DifficultyValues, const IAttributes&) const override { return true; }
    const char* Name() const override { return "JumbleBoardMaker"; }

  protected:
    CollectableStatePtr MakeUnique(BoardMakerHelper& helper, const IAttributes&,
                                   DifficultyValues) override;
    CollectableStatePtr MakeGroupPiece(BoardMakerHelper& helper,
                                       const CollectableState& unique) override;
};

class SimilarBoardMaker final : public BoardMakerBase {
  public:
    BoardRate Rate() const override { return BoardRate::common; }
    bool ValidGiven(DifficultyValues setting, const IAttributes& attributes) const override;
    const char* Name() const override { return "SimilarBoardMaker"; }

  protected:
    CollectableStatePtr MakeUnique(BoardMakerHelper& helper, const IAttributes&,
                                   DifficultyValues) override;
    CollectableStatePtr MakeGroupPiece(BoardMakerHelper& helper,
                                       const CollectableState& unique) override;
};

class OneSharedBoardMaker final : public BoardMakerBase {
  public:
    BoardRate Rate() const override { return BoardRate::rare; }
    bool ValidGiven(DifficultyValues setting, const IAttributes& attributes) const override;
    const char* Name() const override { return "OneSharedBoardMaker"; }
    // The value the unique piece shares with every group of the board built last.
    std::optional<AttributeValue> SharedValue() const { return sharedValue; }

  protected:
    CollectableStatePtr MakeUnique(BoardMakerHelper& helper, const IAttributes& attributes,
                                   DifficultyValues difficulty) override;
    CollectableStatePtr MakeGroupPiece(BoardMakerHelper& helper,
                                       const CollectableState& unique) override;

  private:
    std::optional<AttributeValue> sharedValue;
};

}  // namespace twinless

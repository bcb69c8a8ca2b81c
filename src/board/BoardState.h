#pragma once
// A board: the pieces in display order and the one unique piece, which is also in the list.
#include <memory>
#include <vector>

#include "model/CollectableState.h"

namespace twinless {

using PieceList = std::vector<ICollectableStatePtr>;

class IBoardState {
  public:
    virtual ~IBoardState() = default;
    virtual PieceList& CollectableStates() const = 0;
    virtual const ICollectableStatePtr& UniqueState() const = 0;
    virtual int32_t IndexOfUnquie() const = 0;
    virtual bool IsUniqueCollectable(const ICollectableState& collectableState) const = 0;
    virtual void RemoveNonUnquie() = 0;
    virtual void RemoveState(const ICollectableState& state) = 0;
};

// A value record of two references: every copy shares the one list, so a removal through any copy
// is seen by all.
class BoardState final : public IBoardState {
  public:
    static constexpr int32_t minimumStateCount = 3;

    BoardState(std::shared_ptr<PieceList> collectableStates, ICollectableStatePtr uniqueState);

    PieceList& CollectableStates() const override { return *collectableStates; }
    const ICollectableStatePtr& UniqueState() const override { return uniqueState; }
    // Looks for the very object, not an equal one; -1 once it has left the board.
    int32_t IndexOfUnquie() const override;
    bool IsUniqueCollectable(const ICollectableState& collectableState) const override;
    void RemoveNonUnquie() override;
    void RemoveState(const ICollectableState& state) override;

  private:
    std::shared_ptr<PieceList> collectableStates;
    ICollectableStatePtr uniqueState;
};

}  // namespace twinless

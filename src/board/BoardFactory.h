#pragma once
// Builds every board of a game: chooses a maker by weight among those that suit the difficulty,
// and never places the unique piece where it stood on the previous board.
#include <memory>
#include <vector>

#include "board/BoardMakers.h"
#include "board/DifficultyTranslator.h"
#include "model/AttributeList.h"

namespace twinless {

class IBoardFactory {
  public:
    virtual ~IBoardFactory() = default;
    virtual std::shared_ptr<IBoardState> BuildBoard() = 0;
    virtual void SetDifficulty(int32_t difficulty) = 0;
};

class BoardFactory final : public IBoardFactory {
  public:
    explicit BoardFactory(CollectableType collectableType);

    void StartFactory(CollectableType collectableType);
    std::shared_ptr<IBoardState> BuildBoard() override;
    void SetDifficulty(int32_t difficulty) override;

    const IAttributes& CollectableAttributes() const { return *collectableAttributes; }
    const DifficultyTranslator& Translator() const { return *difficultyTranslator; }
    // The next board will not put its unique piece at this position (the last board's, normally).
    void AvoidUniqueAt(int32_t index) { prevUnquieIndex = index; }
    // The maker of the board built last.
    const IBoardMaker* LastMaker() const { return lastMaker; }

  private:
    AttributeList attributeList;
    const IAttributes* collectableAttributes = nullptr;
    std::unique_ptr<DifficultyTranslator> difficultyTranslator;
    int32_t prevUnquieIndex = 0;
    std::vector<std::unique_ptr<IBoardMaker>> boardMakers;
    const IBoardMaker* lastMaker = nullptr;
};

}  // namespace twinless

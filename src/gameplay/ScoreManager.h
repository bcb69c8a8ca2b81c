#pragma once
// ScoreManager: the running score of a game, told to its label after every change of the
// game's state, and the saved best scores of a set. The board manager announces every correct
// selection twice and a stage start twice; the score simply follows the record it is sent.
#include <cstdint>
#include <vector>

#include "gameplay/GamePlayState.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twinless {

// Shows the running score (the game scene's label, a layer above): told at the score manager's
// start and after every change of the game's state.
class IScoreListener {
  public:
    virtual ~IScoreListener() = default;
    virtual void SetScore(int currentScore) = 0;
};

class ScoreManager : public Component, public IGamePlayStateListener {
  public:
    void StateUpdated(GamePlayState state) override;
    int Score() const { return score; }
    // Whether the game the score belongs to runs (or ran) at the relaxed pace.
    bool Relaxed() const { return relaxed; }
    // The saved best scores of a set (the document's own list).
    std::vector<int32_t>& Scores(CollectableType type);

    // Set in the scene.
    Ref<IScoreListener> scoreLabel;

  protected:
    void Start() override;

  private:
    void Show();
    int score = 0;
    bool relaxed = false;
};

}  // namespace twinless

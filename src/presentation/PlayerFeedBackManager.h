#pragma once
// PlayerFeedBackManager: times each selection and praises the quick ones, allowing more time at
// a higher difficulty; one praise shows at a time.
#include "gameplay/GameFlow.h"
#include "gameplay/GamePlayState.h"
#include "gameplay/PlayerInput.h"
#include "platform/core/Template.h"
#include "presentation/PlayerInterationEffect.h"

namespace twinless {

class PlayerFeedBackManager : public PlayerInput,
                              public IGamePlayStateListener,
                              public IGameFlowStateListener {
  public:
    void StateUpdated(GamePlayState state) override;
    void FlowUpdated(IGameFlowState& gameFlow) override;
    float Timer() const { return timer; }

    // Set in the scene.
    float difficultyTimeMultipler = 0;
    float amazingTimeMultipler = 0;
    float goodTimeMultipler = 0;
    Template<PlayerInterationEffect> playerInteration;

  protected:
    void Update() override;

  private:
    bool ShouldShowPlayerFeedback(const GamePlayState& state) const;
    void ShowPlayerFeedbackEffect(int difficulty);
    void SetInternalState(int currentScore);

    float timer = 0;
    bool choseIncorrect = false;
    bool isPlayingGame = false;
    int lastScore = 0;
    int streak = 0;
    Ref<PlayerInterationEffect> currentPraise;  // a new praise replaces the one still showing
};

}  // namespace twinless

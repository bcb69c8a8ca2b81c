#pragma once
// StartEndCoordinator: the start or the end stage of the flow loop. It stands for the effect of
// that stage, makes a fresh copy of it at every stage start, plays the stage's sound, and ends the
// stage when the effect ends.
#include "gameplay/GameFlow.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "presentation/GameEffect.h"

namespace twinless {

class StartEndCoordinator : public Component, public IGameFlowState {
  public:
    GameFlowValue StateValue() const override {
        return isEnd ? GameFlowValue::end : GameFlowValue::start;
    }
    void StartGameFlowState(CollectableType collectableType) override;
    void ResetFlowState() override {}
    Event<>& End() override { return end; }

    // Set in the scene.
    Template<GameFlowEffect> startGame;
    Template<GameFlowEffect> endGame;
    bool isEnd = false;

  private:
    void EffectEnded(GameFlowEffect& effect);

  public:
    GameFlowEffect* CurrentEffect() const { return gameFlowEffect.Get(); }

  private:
    Ref<GameFlowEffect> gameFlowEffect;
    EventHandle effectSubscription = 0;
    Event<> end;
};

}  // namespace twinless

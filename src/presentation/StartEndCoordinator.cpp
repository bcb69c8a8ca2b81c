#include "presentation/StartEndCoordinator.h"

#include "audio/AudioManager.h"

namespace twinless {

void StartEndCoordinator::StartGameFlowState(CollectableType collectableType) {
    GameFlowEffect& effect = (isEnd ? endGame : startGame).Instantiate(GetNode());
    gameFlowEffect = effect;
    effect.StartGameFlowState(collectableType);
    GameFlowEffect* raised = &effect;
    effectSubscription = effect.End().Subscribe([this, raised] { EffectEnded(*raised); });
    PlayGameSound(GetEngine(),
                  isEnd ? AudioManager::Sound::gameEndChime : AudioManager::Sound::gameStart);
}

void StartEndCoordinator::EffectEnded(GameFlowEffect& effect) {
    // The effect raises End from its own EndEffect, so it is still in memory (destroyed objects are
    // freed at the end of the frame) after the next stage has started inside this call.
    EventHandle subscription = effectSubscription;
    end.Notify();
    effect.End().Unsubscribe(subscription);
}

}  // namespace twinless

#pragma once
// ProgressEffectManager: the selected set's background particle effect on the collection screen.
#include <memory>
#include <optional>

#include "model/CollectableType.h"
#include "persistence/IGameState.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Component.h"

namespace twinless {

class GameStateComponent;

class ProgressEffectManager : public Component, public IGameStateListener<GameData> {
  public:
    void ShowCollectableType(CollectableType type);
    void StateUpdated(std::shared_ptr<GameData> newState) override;
    ParticleSystem* CurrentProgressEffect() const { return currentProgressEffect.Get(); }
    std::optional<CollectableType> ShownType() const { return collectableType; }

    // Set in the scene: where the effect is made (a particle system draws only under a canvas);
    // the scene root when empty.
    Ref<Node> effectParent;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    Ref<GameStateComponent> gameState;
    std::optional<CollectableType> collectableType;
    Ref<ParticleSystem> currentProgressEffect;
    bool subscribed = false;
};

}  // namespace twinless

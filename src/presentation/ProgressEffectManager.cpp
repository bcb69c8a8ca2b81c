/*
 * Keeps the background particle effect in step with the selected set. Start subscribes to GameData
 * in the store, and each update passes its selected type to ShowCollectableType, which destroys
 * the running effect and makes the one for the new type. ShowCollectableType can also be called
 * directly; the remembered type makes a repeated request do nothing.
 */
#include "presentation/ProgressEffectManager.h"

#include <memory>

#include "content/GameAssets.h"
#include "persistence/GameStateComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace twinless {

void ProgressEffectManager::Start() {
    GameStateComponent* store = FindStore(GetEngine());
    if (!store) return;
    gameState = store;
    subscribed = true;
    store->Store().Subscribe<GameData>(*this);
}

void ProgressEffectManager::OnDestroy() {
    // The flag is set only once Start has found a store, so an object that never subscribed does
    // not unsubscribe.
    if (GameStateComponent* store = gameState.Get(); store && subscribed)
        store->Store().Unsubscribe<GameData>(*this);
}

void ProgressEffectManager::StateUpdated(std::shared_ptr<GameData> newState) {
    if (newState) ShowCollectableType(newState->selectedType);
}

void ProgressEffectManager::ShowCollectableType(CollectableType type) {
    if (collectableType && *collectableType == type) return;
    // Recorded before the steps that can fail, so a type whose effect is missing or throws is not
    // tried again until another type has been asked for.
    collectableType = type;
    try {
        if (ParticleSystem* shown = currentProgressEffect.Get()) shown->GetNode().Destroy();
        currentProgressEffect.Reset();
        GameAssets* assets = FindAssets(GetEngine());
        if (!assets) throw std::runtime_error("no assets registry");
        const Template<ParticleSystem>& effect = assets->GetBackgroundParticleEffect(type);
        // The old effect is gone by now, so a set without an effect leaves the background empty.
        if (effect.Empty()) {
            Log::Message(Log::Format("No progress effect for {0}", CollectableTypeName(type)));
            return;
        }
        Node* parent = effectParent.Get();
        ParticleSystem& made = effect.Instantiate(parent ? *parent : GetEngine().SceneRoot());
        made.Play();
        currentProgressEffect = made;
    } catch (const std::exception&) {
        Log::Message("issue here");
    }
}

}  // namespace twinless

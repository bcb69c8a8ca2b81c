/*
 * Finds the scene's store: the component's registered instance first, otherwise the one required
 * from the engine.
 */
#include "gameplay/SceneObjects.h"

#include "persistence/GameStateComponent.h"

namespace twinless {

GameState& SceneStore(Engine& engine) {
    if (GameStateComponent* store = GameStateComponent::instance()) return store->Store();
    return engine.Require<GameStateComponent>().Store();
}

}  // namespace twinless

#pragma once
// How scene objects reach the store of saved documents: through their engine's services, where
// the component that keeps the one store alive (GameStateComponent) provides itself.
#include "persistence/IGameState.h"
#include "platform/core/Engine.h"

namespace twinless {

class GameState;
class GameStateComponent;

class IGameStateHolder {
  public:
    virtual ~IGameStateHolder() = default;
    virtual IGameState& Store() = 0;
};

// The store's component, or null when none lives (a scene without one).
GameStateComponent* FindStore(Engine& engine);
// The same, or std::runtime_error when none lives.
GameStateComponent& RequireStore(Engine& engine);
// The store itself, or std::runtime_error when none lives.
GameState& SceneStore(Engine& engine);
// The player's access settings, or null without a store or before they have loaded.
std::shared_ptr<AccessSettings> FindAccessSettings(Engine& engine);
// The player's statistics, or null without a store or before they have loaded.
std::shared_ptr<Statistics> FindStatistics(Engine& engine);

}  // namespace twinless

#pragma once
// How scene objects find the store: the scene component that keeps the one GameState alive
// either is an IGameState itself or holds one (IGameStateHolder).
#include "persistence/IGameState.h"
#include "platform/core/Engine.h"

namespace twinless {

class IGameStateHolder {
public:
    virtual ~IGameStateHolder() = default;
    virtual IGameState& Store() = 0;
};

// The first active store of the loaded scene (keep-alive objects first); null when there is none.
inline IGameState* FindGameState(Engine& engine) {
    if (IGameState* store = engine.FindFirst<IGameState>()) return store;
    if (IGameStateHolder* holder = engine.FindFirst<IGameStateHolder>()) return &holder->Store();
    return nullptr;
}

}  // namespace twinless

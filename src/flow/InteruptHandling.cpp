#include "flow/InteruptHandling.h"

#include "menus/MenuManager.h"
#include "persistence/GameStateComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace twinless {

void InteruptHandling::Start() {
    gameState = FindStore(GetEngine());
    menuManager = GetEngine().FindFirst<MenuManager>();
}

void InteruptHandling::OnApplicationPause(bool paused) {
    if (!paused) return;
    // A pause can arrive in the frame before this object has started.
    if (!menuManager) menuManager = GetEngine().FindFirst<MenuManager>();
    if (MenuManager* menus = menuManager.Get()) menus->PauseGame();
}

void InteruptHandling::OnVisibilityChange(const std::string& visibilityState) {
    Log::Message("Visablity Updated! " + visibilityState);
}

}  // namespace twinless

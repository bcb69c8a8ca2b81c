/*
 * Passes the application's pause notice on to the menu manager when one is set; a resume is
 * ignored, and visibility notices go no further than the log.
 */
#include "flow/InteruptHandling.h"

#include "menus/MenuManager.h"
#include "persistence/GameStateComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace twinless {

void InteruptHandling::Start() {
    gameState = FindStore(GetEngine());
}

void InteruptHandling::OnApplicationPause(bool paused) {
    if (!paused) return;
    if (MenuManager* menus = menuManager.Get()) menus->PauseGame();
}

void InteruptHandling::OnVisibilityChange(const std::string& visibilityState) {
    Log::Message("Visablity Updated! " + visibilityState);
}

}  // namespace twinless

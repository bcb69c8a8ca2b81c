#pragma once
// InteruptHandling: when the application is sent to the background, the pause-game menu opens
// (once, however often it is paused); it stays open when the application comes back, until the
// player closes it. The web host's visibility notices are only logged.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twinless {

class GameStateComponent;
class MenuManager;

class InteruptHandling : public Component {
  public:
    void OnVisibilityChange(const std::string& visibilityState);

    // Set in the scene: what opens the pause menu when the game is interrupted.
    Ref<MenuManager> menuManager;

  protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool) override {}

  private:
    Ref<GameStateComponent> gameState;
};

}  // namespace twinless

#pragma once
// What the back key means in each scene: one coordinator per scene, a back listener of the
// scene's BackButtonManager. The game and main menu coordinators leave the press to a top menu
// that answers the key itself (a tutorial); the manager then hands it to that menu instead.
#include "navigation/BackButtonManager.h"
#include "navigation/SceneNavigation.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twinless {

class MenuManager;
class GameOverManager;
class SceneCoordinator;

// Game scene: the results step back first; otherwise the menus answer, and with none open the
// pause menu opens.
class BackButtonGameCoordinator : public Component, public IBackListener {
  public:
    void Back() override;
    bool HandlesBack() const override;

    // Set in the scene.
    Ref<MenuManager> menuManager;
    Ref<GameOverManager> gameOverManager;

  protected:
    void Start() override;
};

// Main menu: the menus answer; with none open the exit confirmation opens.
class BackButtonMainMenuCoordinator : public Component, public IBackListener {
  public:
    void Back() override;
    bool HandlesBack() const override;

    // Set in the scene.
    Ref<MenuManager> menuManager;

  protected:
    void Start() override;
};

// Collection and credits: back returns to the main menu, without a sound.
class BackButtonSubSceneCoordinator : public Component, public IBackListener {
  public:
    void Back() override;
    bool HandlesBack() const override { return true; }

    // Set in the scene.
    Ref<SceneCoordinator> sceneCoordinator;
};

}  // namespace twinless

#pragma once
// What the back key means in each scene: one coordinator per scene, a back listener that the
// scene's BackButtonManager calls on every press. Several listeners hear every press; the
// coordinators leave a top menu that answers the key itself (a tutorial) alone, so exactly one
// of them acts.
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

    // Set in the scene.
    Ref<MenuManager> menuManager;

protected:
    void Start() override;
};

// Collection and credits: back returns to the main menu, without a sound.
class BackButtonSubSceneCoordinator : public Component, public IBackListener {
public:
    void Back() override;

    // Set in the scene.
    Ref<SceneCoordinator> sceneCoordinator;
};

}  // namespace twinless

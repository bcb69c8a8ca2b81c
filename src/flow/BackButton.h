#pragma once
// The back key. BackButtonManager reads it once a frame and hands every press to each back
// listener of the scene; one coordinator per scene decides what back means there. Several
// listeners hear every press; the coordinators leave a top menu that answers the key itself (a
// tutorial) alone, so exactly one of them acts.
#include <vector>

#include "flow/SceneNavigation.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twinless {

class MenuManager;
class GameOverManager;
class SceneCoordinator;

class BackButtonManager : public Component {
public:
    void Subscribe(IBackListener& listener);
    void Unsubscribe(IBackListener& listener);
    size_t ListenerCount() const { return backListeners.size(); }

protected:
    void Start() override;
    void Update() override;

private:
    void BackPressed();

    struct Entry {
        Ref<Component> owner;  // empty for a listener that is no scene object
        IBackListener* listener;
        bool ownedByObject;
    };
    std::vector<Entry> backListeners;
};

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

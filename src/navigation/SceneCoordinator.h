#pragma once
// SceneCoordinator: the one object that loads scenes or quits. Each scene holds one; a scene change
// takes effect at the end of the frame in which it was asked for.
#include "navigation/SceneNavigation.h"
#include "platform/core/Component.h"

namespace twinless {

// The four scenes, loaded by name.
inline constexpr const char* MainMenuSceneName = "MainMenu";
inline constexpr const char* GameSceneName = "Game";
inline constexpr const char* CollectionSceneName = "Collection";
inline constexpr const char* CreditsSceneName = "Credits";

class SceneCoordinator : public Component, public ISceneCoordinator {
  public:
    void GoToMainMenu() override;
    void GoToCollection() override;
    void GoToGame() override;
    void GoToCredits() override;
    void ExitGame();
};

}  // namespace twinless

/*
 * Each navigation call hands one fixed scene name to the engine, and ExitGame asks the engine to
 * quit; the class keeps no state of its own.
 */
#include "navigation/SceneCoordinator.h"

#include "platform/core/Engine.h"

namespace twinless {

void SceneCoordinator::GoToMainMenu() {
    GetEngine().LoadScene(MainMenuSceneName);
}
void SceneCoordinator::GoToCollection() {
    GetEngine().LoadScene(CollectionSceneName);
}
void SceneCoordinator::GoToGame() {
    GetEngine().LoadScene(GameSceneName);
}
void SceneCoordinator::GoToCredits() {
    GetEngine().LoadScene(CreditsSceneName);
}
void SceneCoordinator::ExitGame() {
    GetEngine().Quit();
}

}  // namespace twinless

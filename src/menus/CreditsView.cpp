/*
 * Paints the credits scene from the palette and, on leaving, plays the positive sound before
 * asking the scene coordinator for the main menu; without a coordinator only the sound plays.
 */
#include "menus/CreditsView.h"

#include "audio/AudioManager.h"
#include "navigation/SceneNavigation.h"

namespace twinless {

void CreditsView::GoToMainMenu() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuPositive);
    if (ISceneCoordinator* scenes = sceneCoordinator.Get()) scenes->GoToMainMenu();
}

void CreditsView::DisplayColors(const ColorSettings& colors) {
    PaintGradient(background.Get(), colors);
    PaintImage(logoBackground, colors.darkBase);
    PaintImage(logoInsideMenu, colors.lightBase);
}

}  // namespace twinless

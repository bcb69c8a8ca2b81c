/*
 * Answers the collection screen's buttons and paints it in the current palette. Each button plays
 * the menu sound first and then asks the scene coordinator or the menu manager to act; if that
 * reference is empty, only the sound happens.
 */
#include "presentation/CollectionView.h"

#include <memory>

#include "audio/AudioManager.h"
#include "menus/MenuManager.h"
#include "navigation/SceneNavigation.h"
#include "platform/core/Engine.h"
#include "platform/media/MediaDevices.h"

namespace twinless {

void CollectionView::MainMenu() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuPositive);
    if (ISceneCoordinator* scenes = sceneCoordinator.Get()) scenes->GoToMainMenu();
}

void CollectionView::PlayGame() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuPositive);
    if (ISceneCoordinator* scenes = sceneCoordinator.Get()) scenes->GoToGame();
}

void CollectionView::ShowScores() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuPositive);
    if (MenuManager* menus = menuManager.Get()) menus->ShowAllScoreMenu();
}

void CollectionView::DisplayColors(const ColorSettings& colors) {
    PaintImage(boardHolder, colors.darkBase);
    PaintImage(gridBackground, colors.lightBase);
    if (Text* title = collectionType.Get()) title->SetColor(colors.highlight.ToColor());
    if (Image* image = background.Get()) {
        // Made on the first paint that has a background, then kept for later palettes.
        if (!gradientMaker)
            gradientMaker = std::make_unique<GradientMaker>(Devices(GetEngine()).Renderer());
        image->SetSprite(gradientMaker->GraidentWithColors(colors.backgroundColors));
        // White, so that the tint leaves the gradient's own colours as they are.
        image->SetColor({1, 1, 1, 1});
    }
}

}  // namespace twinless

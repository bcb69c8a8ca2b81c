/*
 * Carries out the player's answer to the quit question: quitting goes to the scene coordinator,
 * staying goes back through the menu manager that opened the menu.
 */
#include "menus/ExitGameMenu.h"

#include "audio/AudioManager.h"
#include "menus/MenuManager.h"
#include "navigation/SceneCoordinator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace twinless {

void ExitGameMenu::Start() {
    ColoredMenu::Start();
    // The manager hands itself over before the menu starts, so its coordinator can be read here.
    // With no manager the reference stays empty and ExitGame only logs a warning.
    if (MenuManager* menus = menuManager.Get()) sceneCoordinator = menus->sceneCoordinator;
}

void ExitGameMenu::ExitGame() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuNegitive);
    if (SceneCoordinator* scenes = sceneCoordinator.Get()) {
        scenes->ExitGame();
    } else {
        Log::Warning("There is no scene coordinator to quit the game");
    }
}

void ExitGameMenu::Close() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuNegitive);
    if (MenuManager* menus = menuManager.Get()) menus->Close();
}

void ExitGameMenu::DisplayColors(const ColorSettings& colors) {
    if (Image* image = background.Get()) image->SetColor(colors.darkBase.ToColor());
    if (Image* image = forground.Get()) image->SetColor(colors.accent.ToColor());
    if (Text* label = text.Get()) label->SetColor(colors.highlight.ToColor());
}

}  // namespace twinless

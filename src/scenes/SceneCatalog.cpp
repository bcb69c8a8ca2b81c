/*
 * Passes one registry through each scene's own registration function, and names the main menu as
 * the opening scene without consulting the registry it is given.
 */
#include "scenes/SceneCatalog.h"

#include "scenes/CollectionScene.h"
#include "scenes/CreditsScene.h"
#include "scenes/GalleryScene.h"
#include "scenes/GameScene.h"
#include "scenes/MainMenuScene.h"

namespace twinless {

void RegisterAllScenes(SceneRegistry& registry) {
    RegisterGalleryScenes(registry);
    RegisterGameScene(registry);
    RegisterMainMenuScene(registry);
    RegisterCollectionScene(registry);
    RegisterCreditsScene(registry);
}

const char* StartSceneName(const SceneRegistry&) {
    return MainMenuSceneName;
}

}  // namespace twinless

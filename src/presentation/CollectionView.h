/*
 * Ties the buttons to scene changes and the score menu, and receives palettes through the
 * ColoredView override; the scene supplies the references, while the gradient maker is owned here.
 */
#pragma once
// CollectionView: the collection screen's buttons and colours.
#include <memory>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "theme/ColoredView.h"
#include "theme/GradientMaker.h"

namespace twinless {

class MenuManager;
class ISceneCoordinator;

class CollectionView : public ColoredView {
  public:
    void MainMenu();
    void PlayGame();
    void ShowScores();
    void DisplayColors(const ColorSettings& colorSettings) override;

    // Set in the scene.
    Ref<Text> collectionType;
    Ref<Image> background;
    Ref<Image> gridBackground;
    Ref<Image> boardHolder;
    Ref<ISceneCoordinator> sceneCoordinator;
    Ref<MenuManager> menuManager;

  private:
    // Null until DisplayColors first runs with a background set.
    std::unique_ptr<GradientMaker> gradientMaker;
};

}  // namespace twinless

#pragma once
// CollectablesFoundMenu: the second results menu, every piece found in the game.
#include <vector>

#include "menus/ColoredMenu.h"
#include "model/CollectableState.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace twinless {

class CollectableGridDisplay;
class CollectionManager;

class CollectablesFoundMenu : public ColoredMenu {
  public:
    void ShowCollectablesFound(const std::vector<ICollectableStatePtr>& pieces);
    void DisplayColors(const ColorSettings& colorSettings) override;

    // Set in the scene.
    Ref<Text> noCollectablesText;
    Ref<Image> backgroundImage;
    Ref<Image> insideImage;
    Ref<Text> titleText;
    Ref<CollectableGridDisplay> collectableGridDisplay;
    Ref<CollectionManager> collectionManager;

  protected:
    void Start() override;
};

}  // namespace twinless

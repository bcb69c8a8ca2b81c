#pragma once
// The galleries: every piece of a set, laid out by the collectable grid in the set's palette with
// the shadows, for looking at the art and checking that every piece stands apart. "Gallery-SET"
// shows one set ("Gallery-gem"); "Gallery-all" is a contact sheet of the eight sets, two columns
// of four panels. "Gallery-gem-symbols" and "Gallery-all-symbols" show the pieces with their colour
// symbols, whatever the player's settings. Node names: Canvas/Panel-SET/Board/Grid holds the items
// of a set.
#include <string>
#include <string_view>
#include <vector>

#include "model/CollectableType.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneRegistry.h"
#include "platform/media/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/CollectableGridDisplay.h"
#include "theme/ColoredView.h"

namespace twinless {

inline constexpr const char* kGalleryAll = "all";
inline constexpr const char* kSymbolsSuffix = "-symbols";

// "Gallery-gem", "Gallery-all" ("Gallery-gem-symbols" with symbols); empty for a name that is
// neither a set nor "all".
std::string GallerySceneName(std::string_view set, bool symbols = false);
void RegisterGalleryScenes(SceneRegistry& registry);

// One set's panel: painted in the set's palette by a colour context of its own (on the panel's
// node, holding that palette) and, once its grid has a size, lays out every piece of the set.
class GalleryPanel : public ColoredView {
  public:
    CollectableType type = CollectableType::seashell;
    Ref<CollectableGridDisplay> grid;
    Ref<Image> background;      // gradient of the palette's background colours
    Ref<Image> gridBackground;  // light base
    Ref<Text> title;            // highlight

    bool Built() const { return built; }
    void DisplayColors(const ColorSettings& colorSettings) override;

  protected:
    void Start() override;

  private:
    void Build();

    SpritePtr gradient;
    bool built = false;
};

}  // namespace twinless

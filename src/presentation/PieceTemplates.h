#pragma once
// The pieces' content as the scenes use it: the view templates of every set (from the
// records of DisplayContent and the sprites of the catalogue), the item with its two layers and
// overlays, and the rows of a grid. Every scene that shows pieces builds its factory, item
// template and grids from here and sets the sizes that belong to it.
#include "platform/core/Template.h"
#include "platform/media/Material.h"
#include "platform/ui/LayoutGroup.h"
#include "presentation/Collectable.h"
#include "presentation/CollectableGridDisplay.h"
#include "presentation/DisplayFactory.h"
#include "presentation/ResizeableImage.h"
#include "presentation/UniformGridDisplay.h"
#include "presentation/ViewTemplate.h"

namespace twinless {

// The materials of one item template. The shadow material is shared by every copy of the template:
// tinting it for one item tints the shadows of all of them.
struct PieceMaterials {
    MaterialPtr lockedMaterial;
    MaterialPtr shadowMaterial;
    MaterialPtr flashMaterial;  // the ink silhouette of a wrong tap
    static PieceMaterials Make();
};

// Every set's display information, in the order of their numbers, built with the templates its
// record names; their view prototypes are built under `templates` (inactive).
std::vector<CollectableDisplayDataPtr> MakeDisplayInformation(Node& templates);
// A node "DisplayFactory" under parent with the factory and, in an inactive child "Templates",
// the prototypes of every view.
DisplayFactory& AddDisplayFactory(Node& parent);

ViewTemplate HighlightTemplate();
Template<ResizeableImage> NewLabelTemplate();

// An item: node "Collectable" with its button, the hiding animator ("Show") and two layers,
// "Shadow" (beneath, a little down and to the right) and "Piece".
Template<Collectable> CollectableTemplate(const PieceMaterials& materials);
inline constexpr const char* kHiddenState = "Hidden";

Template<HorizontalLayoutGroup> GridRowTemplate();

struct GridSettings {
    float spacing = 20;
    float maxSize = 300;
};
// Makes `node` a grid of items: a uniform grid over its rectangle, rows stacked by a vertical
// group in a child "Rows", and the collectable grid that fills it with copies of `item`.
CollectableGridDisplay& AddCollectableGrid(Node& node, const GridSettings& settings,
                                           Template<Collectable> item);

}  // namespace twinless

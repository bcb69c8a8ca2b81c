#include "scenes/OrientedPlacement.h"

#include "platform/core/Engine.h"
#include "scenes/SceneWidgets.h"

namespace twinless {

void OrientedPlacement::Apply() {
    const Vec2 screen = GetEngine().ScreenSize();
    const int wanted = screen.x > screen.y ? 1 : 0;
    if (wanted == shown) return;
    shown = wanted;
    const Anchors& a = wanted ? landscape : portrait;
    Place(GetNode(), a.min, a.max, a.offsetMin, a.offsetMax);
}

void PlaceOriented(Node& node, const Anchors& portrait, const Anchors& landscape) {
    Place(node, portrait.min, portrait.max, portrait.offsetMin, portrait.offsetMax);
    OrientedPlacement& placement = node.AddComponent<OrientedPlacement>();
    placement.portrait = portrait;
    placement.landscape = landscape;
}

}  // namespace twinless

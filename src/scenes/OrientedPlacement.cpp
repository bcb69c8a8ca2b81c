/*
 * Re-anchors a node as the screen turns between tall and wide. Start and Update both go through
 * Apply, which compares the screen with the shape and safe area it last placed for and returns
 * early when neither matters. The free functions attach the component and fill in its anchors, so
 * they belong at build time, before its first Apply.
 */
#include "scenes/OrientedPlacement.h"

#include "platform/core/Engine.h"
#include "scenes/SceneWidgets.h"

namespace twinless {

namespace {

// With a screen 2000 wide and a safe area 1800 wide starting at 100, anchor 0 becomes 0.05 and
// anchor 1 becomes 0.95.
Vec2 InSafeArea(Vec2 anchor, Vec2 screen, const Rect& safe) {
    return {(safe.x + anchor.x * safe.width) / screen.x,
            (safe.y + anchor.y * safe.height) / screen.y};
}

}  // namespace

void OrientedPlacement::Apply() {
    const Vec2 screen = GetEngine().ScreenSize();
    // A square screen counts as portrait.
    const int wanted = screen.x > screen.y ? 1 : 0;
    const Rect safe = GetEngine().SafeArea();
    const bool safeMoved = landscapeInSafeArea && wanted == 1 &&
                           (safe.x != shownSafe.x || safe.y != shownSafe.y ||
                            safe.width != shownSafe.width || safe.height != shownSafe.height);
    if (wanted == shown && !safeMoved) return;
    const bool first = shown < 0;
    const bool turned = wanted != shown;
    shown = wanted;
    shownSafe = safe;
    Node& node = GetNode();
    if (keepsPortrait && turned) {
        // The node already has its portrait placement, while `portrait` is still unfilled: placing
        // by it would collapse the node.
        if (wanted == 0 && first) return;
        // Saved before Place overwrites it, including when the first frame is already wide.
        if (wanted == 1)
            portrait = {node.AnchorMin(), node.AnchorMax(), node.OffsetMin(), node.OffsetMax()};
    }
    const Anchors a = Wanted();
    Place(node, a.min, a.max, a.offsetMin, a.offsetMax);
}

Anchors OrientedPlacement::Wanted() const {
    const Vec2 screen = GetEngine().ScreenSize();
    const bool wide = screen.x > screen.y;
    Anchors a = wide ? landscape : portrait;
    if (wide && landscapeInSafeArea && screen.x > 0 && screen.y > 0) {
        const Rect safe = GetEngine().SafeArea();
        a.min = InSafeArea(a.min, screen, safe);
        a.max = InSafeArea(a.max, screen, safe);
    }
    return a;
}

void PlaceOriented(Node& node, const Anchors& portrait, const Anchors& landscape) {
    Place(node, portrait.min, portrait.max, portrait.offsetMin, portrait.offsetMax);
    OrientedPlacement& placement = node.AddComponent<OrientedPlacement>();
    placement.portrait = portrait;
    placement.landscape = landscape;
}

void PlaceOrientedInSafeArea(Node& node, const Anchors& portrait, const Anchors& landscape) {
    PlaceOriented(node, portrait, landscape);
    node.GetComponent<OrientedPlacement>()->landscapeInSafeArea = true;
}

void PlaceInLandscape(Node& node, const Anchors& landscape) {
    OrientedPlacement& placement = node.AddComponent<OrientedPlacement>();
    placement.landscape = landscape;
    placement.keepsPortrait = true;
}

}  // namespace twinless

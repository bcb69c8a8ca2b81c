#pragma once
// Placement that follows the screen's orientation: a node keeps its portrait anchors on screens
// taller than wide and takes its landscape anchors on wider ones, where a layout of rows made for
// a phone held upright would squeeze every row under a finger's width.
#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace twinless {

struct Anchors {
    Vec2 min, max;
    Vec2 offsetMin{0, 0}, offsetMax{0, 0};
};

class OrientedPlacement : public Component {
  public:
    Anchors portrait;
    Anchors landscape;
    // The portrait placement is whatever the node has when the screen turns wide (one sized by
    // another component when it started), and it is given back when the screen turns tall again.
    bool keepsPortrait = false;
    // The landscape anchors are fractions of the screen's safe area, for a node whose parent
    // covers the whole screen (it follows the safe area as it changes).
    bool landscapeInSafeArea = false;

    void Start() override { Apply(); }
    void Update() override { Apply(); }
    // Places the node for the screen's shape now, as it does from its first frame on.
    void Apply();
    // The anchors it places the node by for the screen's shape now (those of the safe area given
    // as the screen's).
    Anchors Wanted() const;

  private:
    int shown = -1;  // 0 portrait, 1 landscape
    Rect shownSafe{};
};

// Places the node by `portrait` now and by `landscape` whenever the screen is wider than tall.
void PlaceOriented(Node& node, const Anchors& portrait, const Anchors& landscape);
// The same for a node on the whole screen whose landscape place is given in the safe area.
void PlaceOrientedInSafeArea(Node& node, const Anchors& portrait, const Anchors& landscape);
// Leaves the node's placement as it is on tall screens and places it by `landscape` on wide ones.
void PlaceInLandscape(Node& node, const Anchors& landscape);

}  // namespace twinless

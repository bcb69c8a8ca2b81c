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

    void Start() override { Apply(); }
    void Update() override { Apply(); }

  private:
    void Apply();
    int shown = -1;  // 0 portrait, 1 landscape
};

// Places the node by `portrait` now and by `landscape` whenever the screen is wider than tall.
void PlaceOriented(Node& node, const Anchors& portrait, const Anchors& landscape);

}  // namespace twinless

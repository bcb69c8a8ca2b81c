#pragma once
// Horizontal and vertical layout groups: they place their node's active children one after the
// other along an axis, inside the padding, with `spacing` between neighbours, and align the row
// (or column) and each child by `childAlignment`. The layout pass runs them parents first, so a
// group inside a group sees the size its parent gave it.
//
// Child size control, per axis:
//   control off                 the child keeps its own size
//   control on                  the child gets its preferred size: a LayoutElement's, a nested
//                               group's (from its own children), otherwise its current size
//   control on + force expand   along the axis, the space left is shared equally among the
//                               children; across it, the child fills the inner size
//   control off + force expand  along the axis, children keep their size and the space left is
//                               shared out as equal slots in which they are aligned
// Children get point anchors at the group's top left; their pivots are kept.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/media/Renderer.h"

namespace twinless {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Optional per child: a preferred size (negative: none) or leaving the layout alone.
class LayoutElement : public Component {
  public:
    float preferredWidth = -1;
    float preferredHeight = -1;
    bool ignoreLayout = false;
};

class LayoutGroup : public Component {
  public:
    Padding padding;
    float spacing = 0;
    TextAlign childAlignment = TextAlign::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    bool Horizontal() const { return horizontal; }
    void SetSpacing(float value);
    // Places the children now (the layout pass calls it; callers rarely need to).
    void Arrange();
    Vec2 PreferredSize() const;
    static Vec2 PreferredSizeOf(const Node& node);

  protected:
    explicit LayoutGroup(bool horizontal) : horizontal(horizontal) { uiRoles |= layoutRole; }

  private:
    struct Entry {
        Node* node;
        Vec2 size;
    };
    bool horizontal;
    std::vector<Entry> entries;  // kept between passes so that arranging does not allocate
};

class HorizontalLayoutGroup : public LayoutGroup {
  public:
    HorizontalLayoutGroup() : LayoutGroup(true) {}
};

class VerticalLayoutGroup : public LayoutGroup {
  public:
    VerticalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace twinless

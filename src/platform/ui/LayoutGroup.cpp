/*
 * Lays out a node's children in a row or a column with one piece of code, by naming the two
 * directions main (along the row or column) and cross. Arrange gathers the children that take part
 * with their sizes, shares out the space left, then writes anchors, size and position to each.
 * PreferredSize adds up the same sizes without moving anything, and recurses through
 * PreferredSizeOf when a child is itself a group. The size rules appear in both methods, so a
 * change to one usually needs the same change in the other.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"

namespace twinless {

namespace {
float Axis(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void SetAxis(Vec2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

// 0 for left/top, 0.5 for centre/middle, 1 for right/bottom.
float AlignFactor(TextAlign align, int axis) {
    // Relies on TextAlign being numbered row by row with three columns: index 5 is column 2, row
    // 1, which gives 1 horizontally and 0.5 vertically.
    int index = int(align);
    int column = index % 3, row = index / 3;
    return (axis == 0 ? column : row) * 0.5f;
}

// Children refused here use up neither space nor a gap, in measuring as well as in arranging.
bool TakesPart(const Node& child) {
    if (child.IsDestroyed() || !child.ActiveSelf()) return false;
    const auto* element = child.GetComponent<LayoutElement>();
    return !(element && element->ignoreLayout);
}

// A disabled group counts as none, so its node is measured by its current size.
const LayoutGroup* ActiveGroupOn(const Node& node) {
    const auto* group = node.GetComponent<LayoutGroup>();
    return group && group->Enabled() ? group : nullptr;
}
}  // namespace

void LayoutGroup::SetSpacing(float value) {
    spacing = value;
    GetEngine().MarkLayoutDirty();
}

// Later sources override earlier ones, each dimension on its own: a group preferring 200 x 50 with
// a LayoutElement of width 80 and height -1 gives 80 x 50.
Vec2 LayoutGroup::PreferredSizeOf(const Node& node) {
    Vec2 size = node.Size();
    if (const auto* group = ActiveGroupOn(node)) size = group->PreferredSize();
    if (const auto* element = node.GetComponent<LayoutElement>()) {
        if (element->preferredWidth >= 0) size.x = element->preferredWidth;
        if (element->preferredHeight >= 0) size.y = element->preferredHeight;
    }
    return size;
}

Vec2 LayoutGroup::PreferredSize() const {
    const Node& node = GetNode();
    int main = horizontal ? 0 : 1, cross = 1 - main;
    bool controlMain = horizontal ? childControlWidth : childControlHeight;
    bool controlCross = horizontal ? childControlHeight : childControlWidth;
    float sumMain = 0, maxCross = 0;
    int count = 0;
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        const Node& child = node.Child(i);
        if (!TakesPart(child)) continue;
        Vec2 own = child.Size();
        // Preferred sizes can mean walking a whole nested subtree, so they are asked for only when
        // at least one axis is controlled.
        Vec2 preferred = (controlMain || controlCross) ? PreferredSizeOf(child) : own;
        sumMain += Axis(controlMain ? preferred : own, main);
        maxCross = std::max(maxCross, Axis(controlCross ? preferred : own, cross));
        ++count;
    }
    // Gaps lie between neighbours, so n children have n - 1; the test keeps an empty group from
    // subtracting one. Padding is added even when there are no children.
    if (count > 1) sumMain += spacing * float(count - 1);
    Vec2 size;
    SetAxis(size, main,
            sumMain + (horizontal ? padding.left + padding.right : padding.top + padding.bottom));
    SetAxis(size, cross,
            maxCross + (horizontal ? padding.top + padding.bottom : padding.left + padding.right));
    return size;
}

void LayoutGroup::Arrange() {
    Node& node = GetNode();
    int main = horizontal ? 0 : 1, cross = 1 - main;
    bool controlMain = horizontal ? childControlWidth : childControlHeight;
    bool controlCross = horizontal ? childControlHeight : childControlWidth;
    bool expandMain = horizontal ? childForceExpandWidth : childForceExpandHeight;
    bool expandCross = horizontal ? childForceExpandHeight : childForceExpandWidth;

    Vec2 size = node.Size();
    Vec2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    Vec2 start{padding.left, padding.top};

    entries.clear();
    float sumMain = 0;
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        if (!TakesPart(child)) continue;
        Vec2 own = child.Size();
        Vec2 preferred = (controlMain || controlCross) ? PreferredSizeOf(child) : own;
        Vec2 childSize;
        SetAxis(childSize, main, Axis(controlMain ? preferred : own, main));
        float crossSize = Axis(own, cross);
        // Across the main axis, force expand has an effect only together with control; otherwise
        // the child keeps its own size.
        if (controlCross) crossSize = expandCross ? Axis(inner, cross) : Axis(preferred, cross);
        SetAxis(childSize, cross, crossSize);
        sumMain += Axis(childSize, main);
        entries.push_back({&child, childSize});
    }
    if (entries.empty()) return;
    float n = float(entries.size());
    // Two children of 100 in an inner length of 260 with spacing 20 leave 40. Children that are
    // too long make this negative.
    float free = Axis(inner, main) - sumMain - spacing * (n - 1);
    float slotExtra = 0;
    // With those 40 to share, controlled children grow to 120 each, while uncontrolled ones stay
    // at 100 inside slots of 120.
    if (expandMain && free > 0) {
        if (controlMain) {
            for (auto& entry : entries)
                SetAxis(entry.size, main, Axis(entry.size, main) + free / n);
        } else {
            slotExtra = free / n;
        }
        // The space is now inside the children or their slots; left in, it would also shift the
        // first child.
        free = 0;
    }
    // Negative space moves the start too: at -40, centred children begin 20 before the padding and
    // overflow both ends equally.
    float cursor = Axis(start, main) + free * AlignFactor(childAlignment, main);
    for (auto& entry : entries) {
        float mainSize = Axis(entry.size, main);
        float slot = mainSize + slotExtra;
        float mainPos = cursor + (slot - mainSize) * AlignFactor(childAlignment, main);
        float crossPos = Axis(start, cross) + (Axis(inner, cross) - Axis(entry.size, cross)) *
                                                  AlignFactor(childAlignment, cross);
        Vec2 topLeft;
        SetAxis(topLeft, main, mainPos);
        SetAxis(topLeft, cross, crossPos);
        Node& child = *entry.node;
        Vec2 pivot = child.Pivot();
        // With both anchors on one point the size delta is the full size, and the position is that
        // of the pivot: a child 100 wide with its left edge at 20 and pivot 0.5 goes to x = 70.
        child.SetAnchors({0, 0}, {0, 0});
        child.SetSizeDelta(entry.size);
        child.SetLocalPosition(
            {topLeft.x + entry.size.x * pivot.x, topLeft.y + entry.size.y * pivot.y});
        cursor += slot + spacing;
    }
}

}  // namespace twinless

/*
 * Lays out and colours a fixed row of slots from a list of bars. Show and Paint each store their
 * part and call Apply, which redraws everything from both, so they may come in either order.
 */
#include "menus/BarChart.h"

#include <algorithm>

namespace twinless {

namespace {
// Zero offsets make the node fill exactly the rectangle between its anchors.
void SpanAnchors(Node& node, Vec2 anchorMin, Vec2 anchorMax) {
    node.SetAnchors(anchorMin, anchorMax);
    node.SetOffsetMin({0, 0});
    node.SetOffsetMax({0, 0});
}
}  // namespace

void BarChart::Show(const std::vector<Bar>& bars) {
    shown = bars;
    Apply();
}

void BarChart::Paint(Color bar, Color mark, Color stub) {
    barColor = bar;
    markColor = mark;
    stubColor = stub;
    Apply();
}

void BarChart::Apply() {
    // Starting at 1 keeps the division below valid when no bar has a positive value.
    int64_t largest = 1;
    for (const Bar& entry : shown) largest = std::max(largest, entry.value.value_or(0));
    // A stub of 4 % keeps an empty or nil slot visible on the plate.
    constexpr float stub = 0.04f;
    for (size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        Node* column = slot.column.Get();
        if (!column) continue;
        column->SetActive(i < shown.size());
        if (i >= shown.size()) continue;
        const Bar& entry = shown[i];
        const int64_t value = entry.value.value_or(0);
        // With a largest value of 200 and barHeight 0.8, a value of 50 gives share 0.25 and top
        // 0.2, so the bar spans 0.8 to 1. A value of 2 is raised to the stub's height but keeps
        // its bar colour.
        const float share = value > 0 ? std::max(stub, float(value) / float(largest)) : stub;
        const float top = share * barHeight;
        if (Image* image = slot.bar.Get()) {
            SpanAnchors(image->GetNode(), {0.14f, 1 - top}, {0.86f, 1});
            image->SetColor(value > 0 ? (entry.marked ? markColor : barColor) : stubColor);
        }
        // Texts without words are hidden: their boxes would lie over their neighbours' ones.
        if (Text* number = slot.number.Get()) {
            const bool shownNumber = entry.numbered && value > 0;
            number->GetNode().SetActive(shownNumber);
            number->SetText(shownNumber ? std::to_string(value) : "");
            // The box is as high as the room barHeight leaves: for top 0.2 it spans 0.6 to 0.8,
            // and for the largest bar 0 to 0.2.
            SpanAnchors(number->GetNode(), {-textReach, 1 - top - (1 - barHeight)},
                        {1 + textReach, 1 - top});
        }
        if (Text* caption = slot.caption.Get()) {
            caption->GetNode().SetActive(!entry.caption.empty());
            caption->SetText(entry.caption);
        }
    }
}

}  // namespace twinless

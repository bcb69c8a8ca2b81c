#pragma once
// BarChart: a row of bars drawn by the game on the chart's own plate, each a rounded bar rising
// from the baseline to its share of the largest value, with its number above it and an optional
// caption beneath. A slot without a value keeps a low stub, so that a gap reads as a gap. The
// bars, numbers and captions are made in the scene, one set per slot; Show fills them.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace twinless {

class BarChart : public Component {
  public:
    struct Bar {
        std::optional<int64_t> value;  // nothing: an empty slot
        std::string caption;           // "": none
        bool marked = false;           // drawn in the mark colour (today, say)
        bool numbered = true;          // its number stands above it
    };
    struct Slot {
        Ref<Node> column;  // spans the slot's share of the width; holds the bar and its texts
        Ref<Image> bar;
        Ref<Text> number;
        Ref<Text> caption;
    };

    // Slots beyond the bars given are hidden.
    void Show(const std::vector<Bar>& bars);
    void Paint(Color barColor, Color markColor, Color stubColor);
    const std::vector<Bar>& Shown() const { return shown; }

    // Set in the scene.
    std::vector<Slot> slots;
    // The share of a column's height the bars may take (the rest holds the number above).
    float barHeight = 0.8f;
    // How far a number or caption may reach into the columns beside it, in column widths: where
    // only every other column has one, it may take the room of the ones beside it.
    float textReach = 0;

  private:
    void Apply();

    std::vector<Bar> shown;
    Color barColor{1, 1, 1, 1}, markColor{1, 1, 1, 1}, stubColor{1, 1, 1, 0.4f};
};

}  // namespace twinless

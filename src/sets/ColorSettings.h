#pragma once
// A palette: six colour slots and the colours of the background gradient.
#include <cstdint>
#include <memory>
#include <vector>

#include "sets/Color32.h"

namespace twinless {

enum class ColorRelation : int32_t {
    lightBase = 0,
    midBase = 1,
    darkBase = 2,
    highlight = 3,
    accent = 4,
    negitiveAccent = 5,
};

using ColorList = std::vector<Color32>;
// Shared by every copy of a palette and never changed once the palette is built.
using SharedColorList = std::shared_ptr<const ColorList>;

struct ColorSettings {
    Color32 lightBase;
    Color32 midBase;
    Color32 darkBase;
    Color32 highlight;
    Color32 accent;
    Color32 negitiveAccent;
    // Bottom to top; empty (no list at all) in the all-zero palette a holder starts with.
    SharedColorList backgroundColors;

    ColorSettings() = default;
    ColorSettings(Color32 lightBase, Color32 midBase, Color32 darkBase, Color32 highlight,
                  Color32 accent, Color32 negitiveAccent, ColorList backgroundColors);

    // Opaque white for a relation outside the six slots.
    Color32 ColorGivenRelation(ColorRelation relation) const;
};

}  // namespace twinless

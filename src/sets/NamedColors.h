/*
 * Gathers the fixed colours in one place, as constexpr functions that return a Color32 by value.
 * The set records use them for palette slots, background gradients and tints, so one change here
 * can show in several sets at once. Channels are whole bytes, and the braces reject a constant
 * above 255 at compile time.
 */
#pragma once
// The fixed named colours the palettes and the pieces' tints are built from.
#include "sets/Color32.h"

namespace twinless {

// Ten hues, each in a light, a plain and a dark variant. Palettes often take the three variants of
// one hue as their light, mid and dark base, so keep the steps between them visible.
class PastelColors {
  public:
    static constexpr Color32 LightRed() { return {251, 177, 177, 255}; }
    static constexpr Color32 Red() { return {251, 151, 151, 255}; }
    static constexpr Color32 DarkRed() { return {245, 135, 144, 255}; }
    static constexpr Color32 LightOrange() { return {255, 217, 158, 255}; }
    static constexpr Color32 Orange() { return {255, 187, 112, 255}; }
    static constexpr Color32 DarkOrange() { return {255, 163, 98, 255}; }
    static constexpr Color32 LightYellow() { return {255, 236, 153, 255}; }
    static constexpr Color32 Yellow() { return {255, 223, 123, 255}; }
    static constexpr Color32 DarkYellow() { return {255, 209, 93, 255}; }
    static constexpr Color32 LightGreen() { return {202, 236, 180, 255}; }
    static constexpr Color32 Green() { return {160, 221, 146, 255}; }
    static constexpr Color32 DarkGreen() { return {142, 213, 132, 255}; }
    static constexpr Color32 LightTeal() { return {173, 247, 209, 255}; }
    static constexpr Color32 Teal() { return {118, 243, 195, 255}; }
    static constexpr Color32 DarkTeal() { return {73, 221, 181, 255}; }
    static constexpr Color32 LightBlue() { return {144, 221, 255, 255}; }
    // Used both as a palette colour and as a tint: in the art set it is the accent and also the
    // colour of blue utensils, so changing it alters both.
    static constexpr Color32 Blue() { return {113, 179, 255, 255}; }
    static constexpr Color32 DarkBlue() { return {93, 138, 245, 255}; }
    static constexpr Color32 LightPurple() { return {230, 193, 255, 255}; }
    static constexpr Color32 Purple() { return {191, 142, 255, 255}; }
    static constexpr Color32 DarkPurple() { return {169, 123, 255, 255}; }
    static constexpr Color32 LightPink() { return {255, 200, 225, 255}; }
    static constexpr Color32 Pink() { return {255, 165, 244, 255}; }
    static constexpr Color32 DarkPink() { return {246, 147, 234, 255}; }
    static constexpr Color32 LightBrown() { return {255, 209, 150, 255}; }
    static constexpr Color32 Brown() { return {235, 170, 112, 255}; }
    static constexpr Color32 DarkBrown() { return {219, 140, 81, 255}; }
    // The highlight of all eight built-in palettes, and the colour that stands for white in the
    // tea and winter tints. At 243 a channel it becomes about 0.95, just short of pure white.
    static constexpr Color32 LightGrey() { return {243, 243, 243, 255}; }
    static constexpr Color32 Grey() { return {200, 200, 200, 255}; }
    static constexpr Color32 DarkGrey() { return {156, 156, 156, 255}; }
};

// Colours for the cake set's fillings, background and accents, kept apart from the pastels so that
// either can be tuned alone.
class CakeColors {
  public:
    static constexpr Color32 lightSponge() { return {255, 222, 162, 255}; }
    static constexpr Color32 neutralSponge() { return {240, 186, 139, 255}; }
    static constexpr Color32 darkSponge() { return {252, 204, 138, 255}; }
    static constexpr Color32 strawberryPink() { return {251, 131, 180, 255}; }
    // The same bytes as PastelColors::Yellow, but a separate definition: changing one leaves the
    // other as it is. The orange below matches its pastel in the same way.
    static constexpr Color32 bananaYellow() { return {255, 223, 123, 255}; }
    static constexpr Color32 orangeOrange() { return {255, 187, 112, 255}; }
    static constexpr Color32 blackBerryPurple() { return {154, 124, 193, 255}; }
    // One step away from PastelColors::Green in the green channel, 222 against 221, so the two do
    // not compare equal.
    static constexpr Color32 kiwiGreen() { return {160, 222, 146, 255}; }
};

// Kept with the others although no palette uses them; softPurple is deliberately translucent.
class SeashellColors {
  public:
    // As a Color the alpha is 225 / 255, about 0.88.
    static constexpr Color32 softPurple() { return {200, 138, 255, 225}; }
    static constexpr Color32 softPink() { return {229, 165, 203, 255}; }
    static constexpr Color32 softAquaBlue() { return {80, 204, 228, 255}; }
    static constexpr Color32 lightWaterBlue() { return {94, 133, 239, 255}; }
    static constexpr Color32 midWaterBlue() { return {67, 103, 201, 255}; }
    static constexpr Color32 darkWaterBlue() { return {71, 84, 172, 255}; }
};

// Has to be spelled out because a default Color32 is zero in all channels, alpha included, and so
// fully transparent. It is the default for untinted pieces and the answer for an unknown palette
// relation.
inline constexpr Color32 kOpaqueWhite{255, 255, 255, 255};

}  // namespace twinless

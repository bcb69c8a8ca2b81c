/*
 * Maps the attribute values of a piece to the tints and sprite choices of its picture. The
 * functions are plain lookups that share no state, so they can be called in any order. Each switch
 * returns from its cases and has no default, which leaves the return after it for values outside
 * the enumeration and lets a compiler warn about a member that was added but not handled.
 */
#include "presentation/DisplayColors.h"

#include "theme/NamedColors.h"

namespace twinless {

using P = PastelColors;

// Every switch falls back to a neutral colour for a member outside the enumeration (a corrupt
// value), so such a piece is still drawn.

Color32 SeashellTint(SeashellColor color) {
    switch (color) {
        case SeashellColor::pink:
            return P::Pink();
        case SeashellColor::blue:
            return P::Teal();  // the sea-blue shells read better in teal
        case SeashellColor::purple:
            return P::Purple();
    }
    // The neutral colour is light grey here, where the other lookups fall back to opaque white.
    return P::LightGrey();
}

Color32 GemTint(GemColor color) {
    switch (color) {
        case GemColor::ruby:
            return P::Red();
        case GemColor::saphire:
            return P::Blue();
        case GemColor::emerald:
            return P::Green();
        case GemColor::amethyst:
            return P::Purple();
    }
    return kOpaqueWhite;
}

Color32 ArtTint(ArtColor color) {
    switch (color) {
        case ArtColor::red:
            return P::Red();
        case ArtColor::blue:
            return P::Blue();
        case ArtColor::yellow:
            return P::Yellow();
        case ArtColor::green:
            return P::Green();
        case ArtColor::orange:
            return P::Orange();
        case ArtColor::purple:
            return P::Purple();
    }
    return kOpaqueWhite;
}

// Fillings come from CakeColors, not from the pastel palette used by the other sets.
Color32 CakeFillingColor(CakeFruitFlavor flavor) {
    switch (flavor) {
        case CakeFruitFlavor::strawberry:
            return CakeColors::strawberryPink();
        case CakeFruitFlavor::banana:
            return CakeColors::bananaYellow();
        case CakeFruitFlavor::orange:
            return CakeColors::orangeOrange();
        case CakeFruitFlavor::blackberry:
            return CakeColors::blackBerryPurple();
        case CakeFruitFlavor::kiwi:
            return CakeColors::kiwiGreen();
    }
    return kOpaqueWhite;
}

Color32 TeaTint(TeaColor color) {
    switch (color) {
        case TeaColor::white:
            // White tea is drawn in light grey, so it differs from the opaque white of the
            // fallback.
            return P::LightGrey();
        case TeaColor::blue:
            return P::LightBlue();
        case TeaColor::yellow:
            return P::Yellow();
    }
    return kOpaqueWhite;
}

// A value outside the enumeration answers false, so it goes with the simple dishes although
// TeaTint gives it opaque white.
bool UsesWhiteDishes(TeaColor color) {
    return color == TeaColor::white;
}

// Shape decides only the petal sprite, and colour decides the face and the tint. The petal choice
// rests on the numeric value: a shape of value 3 has remainder 1 and gets many petals, one of
// value 2 gets few. Reordering FlowerShape would therefore change the pictures.
FlowerLook FlowerLookFor(FlowerShape shape, FlowerColor color) {
    // The big shapes (odd members) carry the many-petal sprite.
    const bool manyPetals = static_cast<int>(shape) % 2 == 1;
    switch (color) {
        case FlowerColor::white:
            return {manyPetals, false, kOpaqueWhite};
        case FlowerColor::blue:
            return {manyPetals, false, P::Blue()};
        case FlowerColor::yellow:
            // Yellow is the one colour with the dark face.
            return {manyPetals, true, P::Yellow()};
    }
    // An unknown colour looks like a white flower but keeps the petal sprite of its shape.
    return {manyPetals, false, kOpaqueWhite};
}

WinterWearTints WinterWearTintsFor(WinterColorCombos combo) {
    // In the combination names "white" is the light grey of the palette, not pure white.
    switch (combo) {
        // The first colour in the name goes to the base and the second to the detail, so this
        // member and the next use the same two tints the other way round. Swapping the order in
        // one case would make two different pieces look alike.
        case WinterColorCombos::blueLightblue:
            return {P::Blue(), P::LightBlue()};
        case WinterColorCombos::lightblueBlue:
            return {P::LightBlue(), P::Blue()};
        case WinterColorCombos::blueWhite:
            return {P::Blue(), P::LightGrey()};
        case WinterColorCombos::whiteBlue:
            return {P::LightGrey(), P::Blue()};
        case WinterColorCombos::lightblueWhite:
            return {P::LightBlue(), P::LightGrey()};
        case WinterColorCombos::whiteLightblue:
            return {P::LightGrey(), P::LightBlue()};
    }
    return {kOpaqueWhite, kOpaqueWhite};
}

}  // namespace twinless

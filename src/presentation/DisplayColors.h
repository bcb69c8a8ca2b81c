#pragma once
// How each set turns a piece's values into the colours of its picture. The display information of
// each set applies these to its view template.
#include "model/AttributeValue.h"
#include "theme/Color32.h"

namespace twinless {

Color32 SeashellTint(SeashellColor color);
Color32 GemTint(GemColor color);
Color32 ArtTint(ArtColor color);
Color32 CakeFillingColor(CakeFruitFlavor flavor);
Color32 TeaTint(TeaColor color);

// White tea dishes have their own, decorated templates; every other colour uses the simple ones.
bool UsesWhiteDishes(TeaColor color);

struct FlowerLook {
    bool manyPetals;
    bool darkFace;
    Color32 petalColors;
};
FlowerLook FlowerLookFor(FlowerShape shape, FlowerColor color);

struct WinterWearTints {
    Color32 baseColor;
    Color32 detailColor;
};
WinterWearTints WinterWearTintsFor(WinterColorCombos combo);

}  // namespace twinless

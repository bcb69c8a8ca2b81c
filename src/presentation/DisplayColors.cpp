#include "presentation/DisplayColors.h"

#include "sets/SetRegistry.h"

namespace twinless {

PieceTint TintOf(CollectableType set, AttributeValue value) {
    const SetRecord& record = SetOf(set);
    for (const PieceTint& tint : record.tints) {
        if (tint.value == value) return tint;
    }
    return {value, record.untinted, record.untinted, false};
}

namespace {
template <class T>
Color32 Tint(CollectableType set, T member) {
    return TintOf(set, AttributeValue::Of(member)).color;
}
}  // namespace

Color32 ArtTint(ArtColor color) {
    return Tint(CollectableType::art, color);
}

Color32 CakeFillingColor(CakeFruitFlavor flavor) {
    return Tint(CollectableType::cake, flavor);
}

Color32 TeaTint(TeaColor color) {
    return Tint(CollectableType::tea, color);
}

bool UsesWhiteDishes(TeaColor color) {
    return color == TeaColor::white;
}

FlowerLook FlowerLookFor(FlowerShape shape, FlowerColor color) {
    // The big shapes (odd members) carry the many-petal sprite.
    const bool manyPetals = static_cast<int>(shape) % 2 == 1;
    const PieceTint tint = TintOf(CollectableType::flower, AttributeValue::Of(color));
    return {manyPetals, tint.darkFace, tint.color};
}

WinterWearTints WinterWearTintsFor(WinterColorCombos combo) {
    const PieceTint tint = TintOf(CollectableType::winter, AttributeValue::Of(combo));
    return {tint.color, tint.detailColor};
}

}  // namespace twinless

/*
 * Finds a value's tint in its set's record and reshapes it for the flower and winter views, which
 * both go through TintOf and so share its fallback for a value without a tint.
 */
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

bool UsesWhiteDishes(TeaColor color) {
    return color == TeaColor::white;
}

// The shape alone decides the petals, the colour alone the face and tint: member 3 has many
// petals, member 2 few.
FlowerLook FlowerLookFor(CollectableType set, FlowerShape shape, FlowerColor color) {
    // The big shapes (odd members) carry the many-petal sprite.
    const bool manyPetals = static_cast<int>(shape) % 2 == 1;
    const PieceTint tint = TintOf(set, AttributeValue::Of(color));
    return {manyPetals, tint.darkFace, tint.color};
}

WinterWearTints WinterWearTintsFor(CollectableType set, WinterColorCombos combo) {
    const PieceTint tint = TintOf(set, AttributeValue::Of(combo));
    return {tint.color, tint.detailColor};
}

}  // namespace twinless

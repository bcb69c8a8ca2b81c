#pragma once
// How each set turns a piece's values into the colours of its picture, as its record's tints say.
// The display information of each set applies these to its view template.
#include "model/AttributeValue.h"
#include "sets/SetRecord.h"

namespace twinless {

// The tint of `value` among the set's tints; a value without one (only a corrupt value) gets the
// set's untinted colour for both colours, and a light face.
PieceTint TintOf(CollectableType set, AttributeValue value);

template <class T>
Color32 TintColor(CollectableType set, T member) {
    return TintOf(set, AttributeValue::Of(member)).color;
}

// White tea dishes have their own, decorated templates; every other colour uses the simple ones.
bool UsesWhiteDishes(TeaColor color);

struct FlowerLook {
    bool manyPetals;
    bool darkFace;
    Color32 petalColors;
};
FlowerLook FlowerLookFor(CollectableType set, FlowerShape shape, FlowerColor color);

struct WinterWearTints {
    Color32 baseColor;
    Color32 detailColor;
};
WinterWearTints WinterWearTintsFor(CollectableType set, WinterColorCombos combo);

}  // namespace twinless

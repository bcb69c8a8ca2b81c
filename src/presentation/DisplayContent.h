#pragma once
// The content of the sets' display information, as plain data: which sprite each value
// shows and which sprites each view template holds. Sprites are named by their catalogue key
// "<set>/<stem>", the path of the art under assets/sprites without ".svg". The display
// information objects build their templates from these records; every value of the attribute a
// list is keyed by has exactly one record.
#include <stdexcept>
#include <string>
#include <vector>

#include "model/AttributeValue.h"
#include "model/CollectableType.h"
#include "sets/SetRecord.h"

namespace twinless {

template <class Key>
struct SpriteRecord {
    Key key;
    std::string sprite;
};

template <class Key, class View>
struct ViewRecord {
    Key key;
    View view;
};

// The sprites of one view template. Within a template every sprite has the same canvas, and the
// images are stacked in the order the fields are listed (first beneath).
struct FlowerViewSprites {
    std::string manyPetals, fewPetals;  // the `petals` image, tinted with the petal colour
    std::string darkFace, lightFace;    // the `face` image above it, never tinted
};

struct ArtViewSprites {
    std::string coloredImage;  // tinted with the art colour
    std::string baseImage;     // above it, never tinted
};

struct WinterWearViewSprites {
    std::string baseImage;    // tinted with the base colour
    std::string detailImage;  // above it, tinted with the detail colour
};

struct CakeViewSprites {
    std::string cakeBottom;                          // empty when the template has none
    std::string vanillaFrosting, chocolateFrosting;  // the `cakeImage`, never tinted
    std::string fillingImage;                        // tinted with the filling colour
    // The fruit image comes last and covers the whole view (size scale 1 x 1, position 0 x 0):
    // every cake shape leaves the fruit's place at the same spot of the canvas.
};

struct TeaSetViewSprites {
    std::vector<std::string> coloredImage;  // each tinted with the tea colour
    std::vector<std::string> baseImages;    // above them, never tinted
};

// A set drawn as single images: one sprite for each value of its first attribute.
struct SingleImageDisplayContent {
    std::vector<SpriteRecord<AttributeValue>> sprites;
};
struct FlowerDisplayContent {
    std::vector<ViewRecord<FlowerShape, FlowerViewSprites>> flowerViews;
};
struct ArtDisplayContent {
    std::vector<ViewRecord<ArtUtensil, ArtViewSprites>> artViewData;
};
struct WinterWearDisplayContent {
    std::vector<ViewRecord<WinterAttire, WinterWearViewSprites>> winterWearViewData;
};
struct CakeDisplayContent {
    std::vector<ViewRecord<CakeShape, CakeViewSprites>> cakeViews;
    std::vector<SpriteRecord<CakeFruitFlavor>> fruitSprites;  // never tinted
};
struct TeaSetDisplayContent {
    std::vector<ViewRecord<TeaDish, TeaSetViewSprites>> whiteDishes;
    std::vector<ViewRecord<TeaDish, TeaSetViewSprites>> simpleDishes;
};

SingleImageDisplayContent SingleImageContent(const SetRecord& set);
const FlowerDisplayContent& FlowerContent();
const ArtDisplayContent& ArtContent();
const WinterWearDisplayContent& WinterWearContent();
const CakeDisplayContent& CakeContent();
const TeaSetDisplayContent& TeaSetContent();

// The canvas of the set's art, as its record gives it.
SpriteCanvas CanvasFor(CollectableType type);

// Shared art: the highlight overlay, the "new" label and the icon of each set.
inline constexpr const char* kHighlightSprite = "ui/highlight";
inline constexpr const char* kNewLabelSprite = "ui/new_label";
std::string SetIconSprite(CollectableType type);

inline AttributeValue AsValue(AttributeValue value) {
    return value;
}
template <class T>
AttributeValue AsValue(T typed) {
    return AttributeValue::Of(typed);
}

// The first record whose key equals `key`; throws std::out_of_range when the content has none.
template <class Record, class Key>
const Record& FindRecord(const std::vector<Record>& records, Key key) {
    for (const Record& record : records) {
        if (record.key == key) return record;
    }
    throw std::out_of_range("No display record for " + QualifiedName(AsValue(key)));
}

}  // namespace twinless

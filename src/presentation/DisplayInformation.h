#pragma once
// The display information of each set, of the kind of template its record names: it picks the view
// template that fits a piece's shape-like value, writes the piece's other values into it as sprites
// and its set's tints, and returns it. The
// template returned is the template object itself, changed in place: the caller copies it before
// asking for the next piece. Every list must hold a record for every value of the attribute it is
// keyed by; a missing record, like an unknown set, is an error raised to the caller.
#include <memory>
#include <vector>

#include "model/AttributeValue.h"
#include "model/CollectableState.h"
#include "platform/media/Sprite.h"
#include "presentation/ViewTemplate.h"

namespace twinless {

class CollectableDisplayData {
  public:
    explicit CollectableDisplayData(twinless::CollectableType type) : type(type) {}
    virtual ~CollectableDisplayData() = default;
    twinless::CollectableType CollectableType() const { return type; }
    // That of the canvas the set's art is drawn on.
    float HeightWidthRatio() const;
    virtual ViewTemplate& GetDisplayObject(const ICollectableState& state) = 0;

  protected:
    twinless::CollectableType type;
};

using CollectableDisplayDataPtr = std::shared_ptr<CollectableDisplayData>;

struct ValueSprite {
    AttributeValue value;
    SpritePtr sprite;
};
struct FlowerPetalData {
    ViewTemplate view;
    FlowerShape shape;
};
struct ArtData {
    ViewTemplate artView;
    ArtUtensil artUtensil;
};
struct WinterWearViewData {
    WinterAttire attire;
    ViewTemplate view;
};
struct CakeViewData {
    ViewTemplate view;
    CakeShape shape;
};
struct FruitSpriteData {
    SpritePtr fruitSprite;
    CakeFruitFlavor cakeFruit;
};
struct TeaSetViewData {
    TeaDish dish;
    ViewTemplate teaSetView;
};

// One image, its sprite picked by the piece's value of the set's first attribute and tinted as the
// set's tints say (a set without tints, like the aliens, keeps the colours of its art).
class SingleImageDisplayInformation : public CollectableDisplayData {
  public:
    using CollectableDisplayData::CollectableDisplayData;
    std::vector<ValueSprite> sprites;
    ViewTemplate base;
    ViewTemplate& GetDisplayObject(const ICollectableState& state) override;
};

class FlowerDisplayInformation : public CollectableDisplayData {
  public:
    std::vector<FlowerPetalData> flowerViews;
    using CollectableDisplayData::CollectableDisplayData;
    ViewTemplate& GetDisplayObject(const ICollectableState& state) override;
};

class ArtDisplayInformation : public CollectableDisplayData {
  public:
    std::vector<ArtData> artViewData;
    using CollectableDisplayData::CollectableDisplayData;
    ViewTemplate& GetDisplayObject(const ICollectableState& state) override;
};

class WinterWearDisplayInformation : public CollectableDisplayData {
  public:
    std::vector<WinterWearViewData> winterWearViewData;
    using CollectableDisplayData::CollectableDisplayData;
    ViewTemplate& GetDisplayObject(const ICollectableState& state) override;
};

class CakeDisplayInformation : public CollectableDisplayData {
  public:
    std::vector<CakeViewData> cakeViews;
    std::vector<FruitSpriteData> fruitSprites;
    using CollectableDisplayData::CollectableDisplayData;
    ViewTemplate& GetDisplayObject(const ICollectableState& state) override;
};

class TeaSetDisplayInformation : public CollectableDisplayData {
  public:
    std::vector<TeaSetViewData> whiteDishes;
    std::vector<TeaSetViewData> simpleDishes;
    using CollectableDisplayData::CollectableDisplayData;
    ViewTemplate& GetDisplayObject(const ICollectableState& state) override;
};

}  // namespace twinless

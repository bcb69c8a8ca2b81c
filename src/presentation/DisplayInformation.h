#pragma once
// The display information of each set: it picks the view template that fits a piece's shape-like
// value, writes the piece's other values into it as sprites and colours, and returns it. The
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
    virtual ~CollectableDisplayData() = default;
    virtual twinless::CollectableType CollectableType() const = 0;
    virtual float HeightWidthRatio() const { return 1; }
    virtual ViewTemplate& GetDisplayObject(const ICollectableState& state) = 0;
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
    explicit SingleImageDisplayInformation(twinless::CollectableType type) : type(type) {}
    std::vector<ValueSprite> sprites;
    ViewTemplate base;
    twinless::CollectableType CollectableType() const override { return type; }
    float HeightWidthRatio() const override;
    ViewTemplate& GetDisplayObject(const ICollectableState& state) override;

  private:
    twinless::CollectableType type;
};

class FlowerDisplayInformation : public CollectableDisplayData {
  public:
    std::vector<FlowerPetalData> flowerViews;
    twinless::CollectableType CollectableType() const override { return CollectableType::flower; }
    ViewTemplate& GetDisplayObject(const ICollectableState& state) override;
};

class ArtDisplayInformation : public CollectableDisplayData {
  public:
    std::vector<ArtData> artViewData;
    twinless::CollectableType CollectableType() const override { return CollectableType::art; }
    float HeightWidthRatio() const override;
    ViewTemplate& GetDisplayObject(const ICollectableState& state) override;
};

class WinterWearDisplayInformation : public CollectableDisplayData {
  public:
    std::vector<WinterWearViewData> winterWearViewData;
    twinless::CollectableType CollectableType() const override { return CollectableType::winter; }
    ViewTemplate& GetDisplayObject(const ICollectableState& state) override;
};

class CakeDisplayInformation : public CollectableDisplayData {
  public:
    std::vector<CakeViewData> cakeViews;
    std::vector<FruitSpriteData> fruitSprites;
    twinless::CollectableType CollectableType() const override { return CollectableType::cake; }
    ViewTemplate& GetDisplayObject(const ICollectableState& state) override;
};

class TeaSetDisplayInformation : public CollectableDisplayData {
  public:
    std::vector<TeaSetViewData> whiteDishes;
    std::vector<TeaSetViewData> simpleDishes;
    twinless::CollectableType CollectableType() const override { return CollectableType::tea; }
    ViewTemplate& GetDisplayObject(const ICollectableState& state) override;
};

}  // namespace twinless

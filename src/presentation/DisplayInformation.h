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

struct SeashellSprite {
    SeashellType shape;
    SpritePtr sprite;
};
struct GemSpriteData {
    GemShape shape;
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
struct AlienData {
    AlienType alienType;
    SpritePtr alienSprite;
};

class SeashellDisplayInformation : public CollectableDisplayData {
  public:
    std::vector<SeashellSprite> coloredSeashells;
    ViewTemplate seashellBase;
    twinless::CollectableType CollectableType() const override { return CollectableType::seashell; }
    ViewTemplate& GetDisplayObject(const ICollectableState& state) override;
};

class GemDisplayInformation : public CollectableDisplayData {
  public:
    std::vector<GemSpriteData> gemSprites;
    ViewTemplate gemBase;
    twinless::CollectableType CollectableType() const override { return CollectableType::gem; }
    ViewTemplate& GetDisplayObject(const ICollectableState& state) override;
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
    // Art utensils are half again as tall as wide.
    float HeightWidthRatio() const override { return 1.5f; }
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

class AlienDisplayInformation : public CollectableDisplayData {
  public:
    std::vector<AlienData> alienSprites;
    ViewTemplate collectableView;
    twinless::CollectableType CollectableType() const override { return CollectableType::alien; }
    ViewTemplate& GetDisplayObject(const ICollectableState& state) override;
};

}  // namespace twinless

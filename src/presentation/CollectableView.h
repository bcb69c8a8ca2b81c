#pragma once
// The picture of one piece: a view component over a small stack of images. Each set's view knows
// which of its images take a piece's colours and which take a material. Views are copied from
// view templates (ViewTemplate.h); every view is laid out so that zero corner offsets make it
// fill its parent.
#include <optional>
#include <vector>

#include "model/AttributeValue.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/media/Color.h"
#include "platform/media/Material.h"
#include "platform/media/Sprite.h"
#include "platform/ui/Image.h"
#include "presentation/ResizeableImage.h"

namespace twinless {

class Node;

class ICollectableView {
  public:
    virtual ~ICollectableView() = default;
    virtual void SetRectTransformNeutral() = 0;
    virtual void SetTransformParent(Node& parent, Vec2 size) = 0;
    virtual void SetMaterial(const MaterialPtr& material, std::optional<Color> color) = 0;
};

// The base view, used as it is by the sets of one image (seashell, gem, alien) and the highlight.
class CollectableView : public Component, public ICollectableView {
  public:
    Ref<Image> image;  // the main image; the view's rectangle is its node's

    // Both corner offsets (0, 0): the view fills the box its anchors give it.
    void SetRectTransformNeutral() override;
    // `parent` becomes the parent, local scale (1, 1); the base does not use `size`.
    void SetTransformParent(Node& parent, Vec2 size) override;
    // The main image takes the material and, when given, the colour.
    void SetMaterial(const MaterialPtr& material, std::optional<Color> color) override;
};

// Coloured utensil beneath, untinted base above.
class ArtView : public CollectableView {
  public:
    Ref<Image> baseImage;
    Ref<Image> coloredImage;

    void Display(Color color);
    void SetMaterial(const MaterialPtr& material, std::optional<Color> color) override;
};

struct CakeViewState {
    SpritePtr fruitSprite;
    CakeFrosing cakeFrosing = CakeFrosing::vanillia;
    Color fillingColor;
};

class CakeView : public CollectableView {
  public:
    Ref<Image> cakeImage;
    Ref<ResizeableImage> fruitImage;
    Ref<Image> fillingImage;
    Ref<Image> cakeBottom;  // may be empty
    SpritePtr vanillaFrosting;
    SpritePtr chocolateFrosting;

    void DisplayState(const CakeViewState& state);
    // The fruit keeps its own colours: it takes the material but never the colour.
    void SetMaterial(const MaterialPtr& material, std::optional<Color> color) override;
    // As the base, then the fruit is fitted to `size`.
    void SetTransformParent(Node& parent, Vec2 size) override;
};

struct FlowerViewState {
    bool manyPetals = false;
    bool darkFace = false;
    Color petalColors;
};

class FlowerView : public CollectableView {
  public:
    Ref<Image> petals;
    Ref<Image> face;
    SpritePtr manyPetals, fewPetals, darkFace, lightFace;

    void DisplayState(const FlowerViewState& state);
    // Both images take the material; a colour goes to the petals only.
    void SetMaterial(const MaterialPtr& material, std::optional<Color> color) override;
};

class TeaSetView : public CollectableView {
  public:
    std::vector<Ref<Image>> baseImages;
    std::vector<Ref<Image>> coloredImage;

    void Display(Color teaColor);
    void SetMaterial(const MaterialPtr& material, std::optional<Color> color) override;
};

class WinterWearView : public CollectableView {
  public:
    Ref<Image> baseImage;
    Ref<Image> detailImage;

    void DisplayWinterWear(Color baseColor, Color detailColor);
    void SetMaterial(const MaterialPtr& material, std::optional<Color> color) override;
};

}  // namespace twinless

#pragma once
// Image: a sprite (or a plain rectangle when it has none) drawn over the node's rectangle in its
// colour, through its material (none: the default texture x tint).
#include "platform/media/Material.h"
#include "platform/media/Renderer.h"
#include "platform/media/Sprite.h"
#include "platform/ui/Graphic.h"

namespace twinless {

class Image : public Graphic {
  public:
    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr value) { sprite = std::move(value); }
    const MaterialPtr& GetMaterial() const { return material; }
    void SetMaterial(MaterialPtr value) { material = std::move(value); }
    // Keep the sprite's proportions, centred in the rectangle.
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { preserveAspect = value; }

    // Sliced drawing: the sprite is cut at `border` (a fraction of its size from each edge) into
    // corners, edges and a middle; the corners keep a size of `corner` canvas units (at most half
    // the rectangle), edges and middle stretch. A round sprite cut at one half gives a rounded
    // rectangle whose corners never stretch, a pill when the corner is large.
    void SetSliced(float border, float corner) {
        sliceBorder = border;
        sliceCorner = corner;
    }
    float SliceCorner() const { return sliceCorner; }
    // A soft shadow drawn under the image: the sprite (a blurred disc, sliced at one half) spread
    // `blur` units around the rectangle and moved down by `drop`, in `color`.
    void SetShadow(SpritePtr softSprite, float drop, float blur, Color shadowColor) {
        shadow = std::move(softSprite);
        shadowDrop = drop;
        shadowBlur = blur;
        this->shadowColor = shadowColor;
    }

    // A rim under a sliced image: its rounded shape grown by `width` canvas units all round, in
    // `rimColor`, over the shadow. A plate in its surroundings' own colour keeps its outline.
    // An `edge` units wide ring of `edgeColor` may part the rim from its surroundings in turn
    // (an accent rim on a plate of the accent's lightness).
    void SetRim(float width, Color rimColor, float edge = 0, Color edgeColor = {}) {
        rimWidth = width;
        this->rimColor = rimColor;
        edgeWidth = edge;
        this->edgeColor = edgeColor;
    }
    float RimWidth() const { return rimWidth; }
    Color RimColor() const { return rimColor; }

    void Draw(IRenderer& renderer, const DrawContext& context) override;

  private:
    void DrawBlendedGradient(IRenderer& renderer, const std::vector<Color>& stops, const Rect& rect,
                             Color drawColor);
    void DrawSliced(IRenderer& renderer, const Sprite& from, const Rect& rect, float corner,
                    float border, Color drawColor);

    float sliceBorder = 0;
    float sliceCorner = 0;
    SpritePtr shadow;
    float shadowDrop = 0, shadowBlur = 0;
    Color shadowColor{};
    float rimWidth = 0, edgeWidth = 0;
    Color rimColor{}, edgeColor{};
    SpritePtr sprite;
    MaterialPtr material;
    bool preserveAspect = false;
};

}  // namespace twinless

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
    // `solidMiddle` says the sprite is opaque over its middle (a disc): the middle is then drawn as
    // a plain rectangle, which costs a software rasteriser far less than a textured one over a
    // large plate, and a shadow under an opaque plate leaves out the part the plate hides.
    void SetSliced(float border, float corner, bool solidMiddle = false) {
        sliceBorder = border;
        sliceCorner = corner;
        sliceSolidMiddle = solidMiddle;
    }
    float SliceCorner() const { return sliceCorner; }
    // An opaque plate covers this one but for its corners and its outer `edge` canvas units (a
    // rim around its face): the middle and the inner part of the edges are left out.
    void SetHollow(float edge) { hollow = edge; }
    // A fill that grows along a round-ended track: while it is narrower than tall it is drawn as a
    // disc of its width at the track's left end (which stays inside the track's round end and is
    // nothing at all when empty) instead of a squeezed capsule as tall as the track.
    void SetRoundFill(bool value) { roundFill = value; }
    // A gradient (a shade over a rounded panel) drawn with its top and/or bottom corners rounded
    // to `radius` canvas units, so that it stays inside the panel's corners.
    void SetGradientCorners(float radius, bool top, bool bottom) {
        gradientCorner = radius;
        gradientTopCorners = top;
        gradientBottomCorners = bottom;
    }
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
                             Color drawColor, float corner);
    void DrawSliced(IRenderer& renderer, const Sprite& from, const Rect& rect, float corner,
                    float border, Color drawColor, bool plainMiddle, float keepEdge = -1);
    void DrawRoundedStrip(IRenderer& renderer, const Rect& strip, const Rect& whole, float radius,
                          Color top, Color bottom);

    float sliceBorder = 0;
    float sliceCorner = 0;
    bool sliceSolidMiddle = false;
    bool roundFill = false;
    float hollow = -1;  // below 0: nothing covers the plate
    float gradientCorner = 0;
    bool gradientTopCorners = false, gradientBottomCorners = false;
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

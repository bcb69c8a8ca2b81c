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

    void Draw(IRenderer& renderer, const DrawContext& context) override;

private:
    SpritePtr sprite;
    MaterialPtr material;
    bool preserveAspect = false;
};

}  // namespace twinless

#pragma once
// The sprite atlas of the web build. The page carries the sprites' SVG sources and the index of the
// atlas that the desktop's tool packed from them; the browser draws each source into its place on
// the pages, and the gutters are bled as the tool bleeds them. The sources weigh a twentieth of the
// packed pictures, and the visit's download is what the player waits for.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/media/SpriteAtlas.h"

namespace twinless {

class WebSpriteAtlas {
  public:
    // Nothing and a reason when the index cannot be read; pictures the browser cannot draw stay
    // transparent, with a warning naming them.
    using Ready = std::function<void(std::optional<AtlasFiles> files, const std::string& error)>;

    // Reads `assets`/atlas/atlas.json and draws every sprite "SET/STEM" from
    // `assets`/sprites/SET/STEM.svg; `ready` runs later, on the main thread, between frames.
    static void Draw(const std::string& assets, Ready ready);

    // A sprite's look in brief, sampled on a grid of every fourth pixel: how much of it is covered,
    // and its colour weighted by coverage (0-255). Enough to tell a sprite drawn in its place from
    // a missing, shifted or wrongly scaled one.
    struct Sample {
        std::string name;
        float coverage = 0;
        float red = 0, green = 0, blue = 0;
    };
    static std::vector<Sample> SampleSprites(const AtlasFiles& files);

    // Gives the gutter around each sprite of a page its edge colour.
    static void BleedGutters(Bitmap& page, const AtlasIndex& index, int pageNumber);
};

}  // namespace twinless

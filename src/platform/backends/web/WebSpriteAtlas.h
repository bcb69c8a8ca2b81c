#pragma once
// The atlas pages of the web build. The page carries the sprites' SVG sources and the index of the
// atlas that the desktop's tool packed from them; the browser draws each source into its place on
// a page, at the density the canvas shows it at, and the gutters are bled as the tool bleeds them.
// The sources weigh a twentieth of the packed pictures, and the visit's download is what the
// player waits for. A page is drawn when the game first draws its sprites (the interface's before
// the game starts), and kept finished in Cache Storage per site version and size, so a later
// visit draws nothing it drew before.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/media/SpriteAtlas.h"

namespace twinless {

class WebSpriteAtlas : public IAtlasPageSource {
  public:
    // Reads `assets`/atlas/atlas.json: nothing and a reason when it cannot be read.
    static std::optional<AtlasIndex> ReadIndex(const std::string& assets, std::string* error);

    WebSpriteAtlas(std::string assets, AtlasIndex index);
    ~WebSpriteAtlas() override;

    // Pictures the browser cannot draw stay transparent, with a warning naming them.
    void Request(int page, float density) override;
    // The page cannot wait: what the browser has drawn so far.
    std::vector<Made> Take(bool wait) override;
    bool AnyDensity() const override { return true; }

    // Runs (between frames, on the main thread) each time a page has been drawn.
    void OnMade(std::function<void()> notice);
    // Pages asked for that are not finished yet.
    size_t Drawing() const;
    // From now on (the game runs), a page drawn is finished a few ms a frame, in Take: bleeding a
    // large page's gutters at a phone's density takes a hundred ms and more.
    void FinishInSlices();

    // A sprite's look in brief, sampled on a grid of every fourth pixel: how much of it is covered,
    // and its colour weighted by coverage (0-255). Enough to tell a sprite drawn in its place from
    // a missing, shifted or wrongly scaled one.
    struct Sample {
        std::string name;
        float density = 1;
        float coverage = 0;
        float red = 0, green = 0, blue = 0;
    };
    // Of every page drawn so far, the latest drawing of each sprite.
    std::vector<Sample> Samples() const;

    // Gives the gutter around each sprite of a page (at a density) its edge colour.
    static void BleedGutters(Bitmap& page, const AtlasIndex& index, int pageNumber, float density);

    struct State;

  private:
    std::shared_ptr<State> state;
};

}  // namespace twinless

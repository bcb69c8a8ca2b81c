#pragma once
// The galleries as pictures, for checking that their pieces stand apart: a gallery laid out with
// the null renderer at a given screen size (the same layout a window of that size shows), each
// piece's cell as a picture 100 px wide, either painted in software from the draw list and the art
// or cut out of a screenshot, and the pairs of cells that differ too little.
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/null/NullRenderer.h"
#include "platform/ui/UiEngine.h"
#include "presentation/PieceArt.h"
#include "scenes/GalleryScene.h"

namespace twinless::art {

// 4 levels of mean difference, the threshold of the art's own check (PieceArtTest.cpp says why).
inline constexpr double kDistinctThreshold = 4.0;
inline constexpr int kCellWidth = 100;

struct GalleryCell {
    Rect rect;  // screen pixels
    std::string name;
};

struct GallerySet {
    CollectableType type;
    std::vector<GalleryCell> cells;
};

class GalleryRun {
  public:
    // Loads the gallery scene ("Gallery-gem", "Gallery-all") on a screen of that size and runs
    // frames until every panel has laid out its pieces.
    GalleryRun(const std::string& scene, Vec2 screen);
    const std::vector<GallerySet>& Sets() const { return sets; }
    // The draw list of the last frame (valid while this run lives).
    std::span<const DrawCommand> Commands() const { return renderer.Commands(); }
    Engine& GetEngine() { return engine; }

  private:
    NullRenderer renderer;
    UiEngine engine;
    std::vector<GallerySet> sets;
};

// The screen under `area`, painted from the draw list and the art, scaled to `width` pixels wide.
Picture PaintDrawList(SpriteRasteriser& rasteriser, std::span<const DrawCommand> commands,
                      const Rect& area, int width = kCellWidth);
// `area` of a screenshot, scaled to `width` pixels wide (each output pixel the mean of the
// screenshot's pixels it covers).
Picture CropScaled(const Picture& screen, const Rect& area, int width = kCellWidth);

// "a and b (3.1)" for every pair of cells whose mean difference is not above the threshold.
std::vector<std::string> PairsAlike(const std::vector<Picture>& cells,
                                    const std::vector<GalleryCell>& names);
// "a and b (7.9)": the pair that differs least.
std::string ClosestPair(const std::vector<Picture>& cells, const std::vector<GalleryCell>& names);

}  // namespace twinless::art

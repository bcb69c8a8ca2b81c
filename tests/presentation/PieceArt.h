#pragma once
// Draws pieces the way their view templates stack and tint the art, straight from the SVG files:
// each sprite is rasterised by rsvg-convert and the layers are composed in memory. Used to check
// that the art tells every piece apart and to make contact sheets of it.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/CollectableState.h"
#include "sets/Color32.h"

namespace twinless::art {

struct Layer {
    std::string sprite;  // catalogue key "<set>/<stem>"
    Color32 tint;        // multiplies the sprite's texels
};

// The layers of a piece from the bottom up, as its set's display information configures them.
std::vector<Layer> PieceLayers(const ICollectableState& piece);

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // straight (not premultiplied) alpha, rows from the top

    Picture() = default;
    Picture(int width, int height, Color32 fill);
    Color32 At(int x, int y) const;
};

// Rasterises each sprite at each size once, into a private temporary folder.
class SpriteRasteriser {
  public:
    explicit SpriteRasteriser(std::filesystem::path spritesFolder);
    ~SpriteRasteriser();
    SpriteRasteriser(const SpriteRasteriser&) = delete;
    SpriteRasteriser& operator=(const SpriteRasteriser&) = delete;

    std::filesystem::path SvgPath(const std::string& sprite) const;
    // Throws std::runtime_error when the file is missing or rsvg-convert fails.
    const Picture& Raster(const std::string& sprite, int width, int height);

  private:
    std::filesystem::path spritesFolder;
    std::filesystem::path scratch;
    std::map<std::tuple<std::string, int, int>, Picture> cache;
};

// Draws `tinted` multiplied by `tint` over `target`, its top-left corner at (x, y).
void DrawOver(Picture& target, const Picture& source, int x, int y, Color32 tint);

// A piece as a grid cell shows it: the set's light base, the shadow layer (silhouette in the
// set's dark base at 0.75 alpha, a little down and right), then the piece's layers.
Picture RenderPiece(SpriteRasteriser& rasteriser, const ICollectableState& piece, int width);

// Mean absolute difference of the red, green and blue channels over all pixels, 0..255.
double MeanPixelDifference(const Picture& a, const Picture& b);

// Writes `text` in a small pixel font (stb_easy_font), for captions on contact sheets.
void DrawCaption(Picture& target, const std::string& text, int x, int y, Color32 color);

void WritePng(const Picture& picture, const std::filesystem::path& path);
// Throws std::runtime_error when the file cannot be read as a PNG.
Picture ReadPng(const std::filesystem::path& path);

std::string PieceName(const ICollectableState& piece);

}  // namespace twinless::art

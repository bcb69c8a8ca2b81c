/*
 * Turns a piece into a picture and offers the means to compare, caption, save and load such
 * pictures. `RenderPiece` is the main path: `PieceLayers` names the sprites and tints,
 * `SpriteRasteriser` makes or recalls a raster of each at the cell's size, and `DrawOver` blends
 * them over the base colour and a shadow. Rasters stay in the rasteriser's cache for its lifetime,
 * and callers receive references into it. Failures to find, convert, read or write a file are
 * thrown as std::runtime_error.
 */
#include "presentation/PieceArt.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <tuple>

#include "presentation/DisplayColors.h"
#include "presentation/DisplayContent.h"
#include "sets/BuiltInSets.h"
#include "sets/NamedColors.h"
#include "theme/ColorSettingLibrary.h"

// The stb implementations stay private to this file so they never clash with the engine's.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_easy_font.h>
#include <stb/stb_image_write.h>

namespace twinless::art {

namespace fs = std::filesystem;

// Each case looks up the sprites by one attribute and the tint by another. The order of the
// returned list is the order of drawing, so moving an entry changes what covers what.
std::vector<Layer> PieceLayers(const ICollectableState& piece) {
    // White multiplies by one, so layers with this tint keep the colours of their art.
    const Color32 white = kOpaqueWhite;
    switch (piece.CollectableType()) {
        case CollectableType::seashell:
            return {{FindRecord(SingleImageContent(SeashellSet()).sprites,
                                AttributeValue::Of(piece.GetValue<SeashellType>()))
                         .sprite,
                     TintOf(CollectableType::seashell,
                            AttributeValue::Of(piece.GetValue<SeashellColor>()))
                         .color}};
        case CollectableType::gem:
            return {{FindRecord(SingleImageContent(GemSet()).sprites,
                                AttributeValue::Of(piece.GetValue<GemShape>()))
                         .sprite,
                     TintOf(CollectableType::gem, AttributeValue::Of(piece.GetValue<GemColor>()))
                         .color}};
        case CollectableType::flower: {
            const FlowerShape shape = piece.GetValue<FlowerShape>();
            const FlowerViewSprites& view = FindRecord(FlowerContent().flowerViews, shape).view;
            // Shape and colour together decide the look: which petal sprite is used, how it is
            // tinted, and whether the face above it is dark or light.
            const FlowerLook look =
                FlowerLookFor(CollectableType::flower, shape, piece.GetValue<FlowerColor>());
            return {{look.manyPetals ? view.manyPetals : view.fewPetals, look.petalColors},
                    {look.darkFace ? view.darkFace : view.lightFace, white}};
        }
        case CollectableType::art: {
            const ArtViewSprites& view =
                FindRecord(ArtContent().artViewData, piece.GetValue<ArtUtensil>()).view;
            // The tinted image lies beneath the untinted one here, whereas winter wear tints both
            // of its layers.
            return {
                {view.coloredImage, TintColor(CollectableType::art, piece.GetValue<ArtColor>())},
                {view.baseImage, white}};
        }
        case CollectableType::winter: {
            const WinterWearViewSprites& view =
                FindRecord(WinterWearContent().winterWearViewData, piece.GetValue<WinterAttire>())
                    .view;
            const WinterWearTints tints =
                WinterWearTintsFor(CollectableType::winter, piece.GetValue<WinterColorCombos>());
            return {{view.baseImage, tints.baseColor}, {view.detailImage, tints.detailColor}};
        }
        case CollectableType::cake: {
            const CakeFruitFlavor fruit = piece.GetValue<CakeFruitFlavor>();
            const CakeViewSprites& view =
                FindRecord(CakeContent().cakeViews, piece.GetValue<CakeShape>()).view;
            std::vector<Layer> layers;
            // Some shapes have no bottom sprite. An empty name must not become a layer, as
            // `Raster` would then look for a file called ".svg".
            if (!view.cakeBottom.empty()) layers.push_back({view.cakeBottom, white});
            const bool chocolate = piece.GetValue<CakeFrosing>() == CakeFrosing::chocolate;
            layers.push_back({chocolate ? view.chocolateFrosting : view.vanillaFrosting, white});
            // The fruit sets both the colour of the filling and the sprite laid on top, while the
            // frosting is chosen on its own.
            layers.push_back({view.fillingImage, TintColor(CollectableType::cake, fruit)});
            layers.push_back({FindRecord(CakeContent().fruitSprites, fruit).sprite, white});
            return layers;
        }
        case CollectableType::tea: {
            const TeaColor color = piece.GetValue<TeaColor>();
            const TeaSetDisplayContent& content = TeaSetContent();
            // The colour picks the family of dishes as well as the tint, so it has to be read
            // before the dish is looked up.
            const TeaSetViewSprites& view =
                FindRecord(UsesWhiteDishes(color) ? content.whiteDishes : content.simpleDishes,
                           piece.GetValue<TeaDish>())
                    .view;
            std::vector<Layer> layers;
            // A dish may have several sprites of either kind. All the tinted ones go below all the
            // untinted ones.
            for (const std::string& sprite : view.coloredImage)
                layers.push_back({sprite, TintColor(CollectableType::tea, color)});
            for (const std::string& sprite : view.baseImages) layers.push_back({sprite, white});
            return layers;
        }
        case CollectableType::alien:
            return {{FindRecord(SingleImageContent(AlienSet()).sprites,
                                AttributeValue::Of(piece.GetValue<AlienType>()))
                         .sprite,
                     white}};
    }
    // Every case above returns, so this is reached only by a type that has no case.
    throw std::out_of_range("unknown collectable type");
}

// Four bytes per pixel are reserved up front so the buffer never grows in the loop: 2 by 3 pixels
// take 24 bytes.
Picture::Picture(int width, int height, Color32 fill) : width(width), height(height) {
    rgba.reserve(static_cast<size_t>(width) * height * 4);
    for (int i = 0; i < width * height; ++i)
        rgba.insert(rgba.end(), {fill.r, fill.g, fill.b, fill.a});
}

// x must be in 0..width-1 and y in 0..height-1. In a picture 10 wide, (3, 2) starts at byte (2 *
// 10 + 3) * 4 = 92.
Color32 Picture::At(int x, int y) const {
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

SpriteRasteriser::SpriteRasteriser(fs::path spritesFolder)
    : spritesFolder(std::move(spritesFolder)) {
    // mkdtemp creates the folder and replaces the six X's in place, so it needs a writable string,
    // which afterwards holds the real name.
    std::string pattern = (fs::temp_directory_path() / "twinless-art-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a scratch folder for the art");
    scratch = pattern;
}

SpriteRasteriser::~SpriteRasteriser() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
}

fs::path SpriteRasteriser::SvgPath(const std::string& sprite) const {
    return spritesFolder / (sprite + ".svg");
}

// The returned reference stays valid while the rasteriser lives: entries are never removed, and
// inserting into a std::map does not move those already there. `RenderPiece` relies on this when
// it holds several rasters at once.
const Picture& SpriteRasteriser::Raster(const std::string& sprite, int width, int height) {
    const auto key = std::make_tuple(sprite, width, height);
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    const fs::path svg = SvgPath(sprite);
    if (!fs::exists(svg)) throw std::runtime_error("missing sprite " + svg.string());
    // The cache grows by one with each success, so every cached raster had its own file number.
    // After a failure the number is simply used again.
    const fs::path png = scratch / (std::to_string(cache.size()) + ".png");
    const std::string command = "rsvg-convert --width " + std::to_string(width) + " --height " +
                                std::to_string(height) + " --output '" + png.string() + "' '" +
                                svg.string() + "'";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("rsvg-convert failed on " + svg.string());

    int w = 0, h = 0, channels = 0;
    // Asking for four channels gives RGBA whatever the PNG stores; `channels` only receives the
    // file's own count.
    unsigned char* pixels = stbi_load(png.c_str(), &w, &h, &channels, 4);
    if (!pixels) throw std::runtime_error("cannot read the raster of " + svg.string());
    Picture picture;
    picture.width = w;
    picture.height = h;
    // The pixels are copied into the picture because stb owns its buffer, which is released on the
    // next line.
    picture.rgba.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
    stbi_image_free(pixels);
    return cache.emplace(key, std::move(picture)).first->second;
}

// Blends with the usual "over" rule for straight alpha. White with a tint channel of 100 and tint
// alpha 191, over an opaque 200, gives 100 * 0.749 + 200 * 0.251 = 125, and the result stays
// opaque.
void DrawOver(Picture& target, const Picture& source, int x, int y, Color32 tint) {
    for (int sy = 0; sy < source.height; ++sy) {
        const int ty = y + sy;
        // Rows and columns outside the target are skipped, so x and y may be negative or push the
        // source past an edge, as the shadow's offset does.
        if (ty < 0 || ty >= target.height) continue;
        for (int sx = 0; sx < source.width; ++sx) {
            const int tx = x + sx;
            if (tx < 0 || tx >= target.width) continue;
            const uint8_t* s = &source.rgba[(static_cast<size_t>(sy) * source.width + sx) * 4];
            uint8_t* t = &target.rgba[(static_cast<size_t>(ty) * target.width + tx) * 4];
            const float alpha = s[3] / 255.0f * (tint.a / 255.0f);
            // Besides saving work, this keeps `outAlpha` above zero, which the division below
            // depends on when the target is transparent too.
            if (alpha <= 0) continue;
            const float tints[3] = {tint.r / 255.0f, tint.g / 255.0f, tint.b / 255.0f};
            const float under = t[3] / 255.0f;
            const float outAlpha = alpha + under * (1 - alpha);
            for (int c = 0; c < 3; ++c) {
                const float colour = s[c] * tints[c];
                t[c] = static_cast<uint8_t>(
                    std::lround((colour * alpha + t[c] * under * (1 - alpha)) / outAlpha));
            }
            t[3] = static_cast<uint8_t>(std::lround(outAlpha * 255));
        }
    }
}

namespace {

// The layers' union as a silhouette: white where any layer covers, alpha the coverage.
Picture Silhouette(const std::vector<const Picture*>& layers) {
    // Needs at least one layer, and all layers must have the size of the first, as they share its
    // byte indexes.
    Picture shape(layers.front()->width, layers.front()->height, Color32{255, 255, 255, 0});
    for (const Picture* layer : layers) {
        for (size_t i = 0; i < layer->rgba.size(); i += 4) {
            // Multiplies what each layer leaves uncovered, so overlaps never exceed full coverage:
            // two layers at alpha 128 give 1 - 0.498 * 0.498 = 0.752, stored as 192.
            const float covered =
                1 - (1 - shape.rgba[i + 3] / 255.0f) * (1 - layer->rgba[i + 3] / 255.0f);
            shape.rgba[i + 3] = static_cast<uint8_t>(std::lround(covered * 255));
        }
    }
    return shape;
}

}  // namespace

Picture RenderPiece(SpriteRasteriser& rasteriser, const ICollectableState& piece, int width) {
    const SpriteCanvas canvas = CanvasFor(piece.CollectableType());
    // Keeps the proportions of the set's canvas: one of 2 to 3 makes a cell 100 wide 150 high.
    const int height = width * canvas.height / canvas.width;
    const ColorSettings palette =
        ColorSettingLibrary::instance().SettingsForCollectable(piece.CollectableType());

    std::vector<Layer> layers = PieceLayers(piece);
    // Points into the rasteriser's cache, with one entry per layer in the same order, so index i
    // below pairs a raster with its tint.
    std::vector<const Picture*> rasters;
    for (const Layer& layer : layers)
        rasters.push_back(&rasteriser.Raster(layer.sprite, width, height));

    Picture cell(width, height, palette.lightBase);
    Color32 shadow = palette.darkBase;
    // 0.75 * 255 = 191.25 is stored as 191.
    shadow.a = static_cast<uint8_t>(std::lround(0.75 * 255));
    // Drawn before the layers so that they cover it. Both offsets come from the width, so a cell
    // 200 wide has its shadow 6 to the right and 8 down whatever its height.
    DrawOver(cell, Silhouette(rasters), width * 3 / 100, width * 4 / 100, shadow);
    for (size_t i = 0; i < layers.size(); ++i) DrawOver(cell, *rasters[i], 0, 0, layers[i].tint);
    return cell;
}

// Alpha is left out. Two pictures of two pixels that differ by 30 in one red channel give 30 / (2
// * 3) = 5.
double MeanPixelDifference(const Picture& a, const Picture& b) {
    if (a.width != b.width || a.height != b.height)
        throw std::invalid_argument("pictures of different sizes");
    double total = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4) {
        for (int c = 0; c < 3; ++c) total += std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c]));
    }
    return total / (static_cast<double>(a.width) * a.height * 3);
}

void DrawCaption(Picture& target, const std::string& text, int x, int y, Color32 color) {
    // stb_easy_font emits quads of four vertices (x, y, z, colour) = 16 bytes each.
    static char buffer[64 * 1024];
    // The text is laid out at the origin and moved to (x, y) below. The buffer is shared by all
    // calls and holds 65536 / 64 = 1024 quads.
    const int quads =
        stb_easy_font_print(0, 0, const_cast<char*>(text.c_str()), nullptr, buffer, sizeof buffer);
    const float* v = reinterpret_cast<const float*>(buffer);
    // A vertex fills four floats, so a quad is 16. Floats 0 and 1 are its first corner, and 8 and
    // 9 belong to the third vertex, the corner opposite.
    for (int q = 0; q < quads; ++q, v += 16) {
        const int x0 = x + static_cast<int>(v[0]), y0 = y + static_cast<int>(v[1]);
        const int x1 = x + static_cast<int>(v[8]), y1 = y + static_cast<int>(v[9]);
        // The bounds are cut to the target, so a caption that runs over an edge is clipped.
        for (int py = std::max(0, y0); py < std::min(target.height, y1); ++py) {
            for (int px = std::max(0, x0); px < std::min(target.width, x1); ++px) {
                uint8_t* p = &target.rgba[(static_cast<size_t>(py) * target.width + px) * 4];
                // Replaces the pixel instead of blending: the alpha of `color` is ignored and the
                // result is opaque.
                p[0] = color.r;
                p[1] = color.g;
                p[2] = color.b;
                p[3] = 255;
            }
        }
    }
}

void WritePng(const Picture& picture, const fs::path& path) {
    // Missing folders are made first, since the PNG writer only opens the file itself.
    fs::create_directories(path.parent_path());
    if (!stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.rgba.data(),
                        picture.width * 4)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

Picture ReadPng(const fs::path& path) {
    int width = 0, height = 0, channels = 0;
    // Forcing four channels gives a PNG without alpha an opaque one, so the picture has the same
    // layout as a rendered one.
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) throw std::runtime_error("cannot read " + path.string() + " as a PNG");
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return picture;
}

// Joins the names of the piece's attribute values with spaces, in the order of its keys; a piece
// without keys gives an empty name.
std::string PieceName(const ICollectableState& piece) {
    std::string name;
    for (Enumeration key : piece.Keys()) {
        if (!name.empty()) name += " ";
        name += std::string(piece.GetValueFor(key)->MemberName());
    }
    return name;
}

}  // namespace twinless::art

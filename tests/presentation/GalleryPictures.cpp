/*
 * Lays out a gallery, turns each of its cells into a picture and judges how alike the pictures
 * are. The GalleryRun constructor drives the engine until the panels are built, then records each
 * cell's rectangle and name. Such a rectangle is the area given to PaintDrawList, which paints the
 * draw commands in software, or to CropScaled, which averages the pixels of a screenshot.
 * PairsAlike and ClosestPair take the pictures and look the names up by the same index, so both
 * lists must be in the same order.
 */
#include "presentation/GalleryPictures.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace twinless::art {

namespace {

// Clamping comes first so that a channel outside 0 to 1 cannot wrap in the cast: 1.2 gives 255,
// and 0.5 gives 127.5, which rounds to 128.
uint8_t Byte(float channel) {
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}
Color32 Bytes(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

// What a material makes of a sprite's texels, before the tint: the shadow is a silhouette in its
// "_ShadowColor", the locked material a greyscale.
Picture ThroughMaterial(const Picture& texels, const Material* material) {
    if (!material || material->Kind() == MaterialKind::Default) return texels;
    Picture out = texels;
    const Color32 shadow = Bytes(material->GetColor("_ShadowColor"));
    for (size_t i = 0; i < out.rgba.size(); i += 4) {
        if (material->Kind() == MaterialKind::Shadow) {
            out.rgba[i] = shadow.r;
            out.rgba[i + 1] = shadow.g;
            out.rgba[i + 2] = shadow.b;
            // The sprite's alpha carries its shape, so it is scaled and not replaced: 200 under a
            // shadow alpha of 128 gives 100.
            out.rgba[i + 3] =
                static_cast<uint8_t>(std::lround(out.rgba[i + 3] * (shadow.a / 255.0)));
        } else {
            // The weights add up to 1, so white stays at 255, while pure red becomes 76. Alpha is
            // left alone.
            const auto grey = static_cast<uint8_t>(std::lround(
                0.299 * out.rgba[i] + 0.587 * out.rgba[i + 1] + 0.114 * out.rgba[i + 2]));
            out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = grey;
        }
    }
    return out;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

}  // namespace

GalleryRun::GalleryRun(const std::string& scene, Vec2 screen) {
    engine.SetRenderer(&renderer);
    engine.SetScreen(screen);
    RegisterGalleryScenes(engine.Scenes());
    engine.LoadSceneNow(scene);
    // At least three frames run, because all_of is true for an empty list and would end the loop
    // at once if no panel had appeared yet. Ten frames is the upper limit.
    for (int frame = 0; frame < 10; ++frame) {
        engine.Frame(1.0f / 60);
        const auto panels = engine.FindAll<GalleryPanel>();
        if (frame >= 2 &&
            std::all_of(panels.begin(), panels.end(), [](GalleryPanel* p) { return p->Built(); }))
            break;
    }
    for (GalleryPanel* panel : engine.FindAll<GalleryPanel>()) {
        GallerySet set{panel->type, {}};
        for (const Ref<Collectable>& item : panel->grid->BoardCollectables()) {
            set.cells.push_back({item->Transform().WorldRect(), PieceName(*item->State())});
        }
        sets.push_back(std::move(set));
    }
}

Picture PaintDrawList(SpriteRasteriser& rasteriser, std::span<const DrawCommand> commands,
                      const Rect& area, int width) {
    const double scale = width / area.width;
    Picture out(width, static_cast<int>(std::lround(area.height * scale)), Color32{0, 0, 0, 255});
    for (const DrawCommand& command : commands) {
        if (command.kind != DrawCommand::Kind::Sprite || !Overlaps(command.rect, area)) continue;
        const int x = static_cast<int>(std::lround((command.rect.x - area.x) * scale));
        const int y = static_cast<int>(std::lround((command.rect.y - area.y) * scale));
        // At least one pixel each way, so a very thin sprite still shows and the rasteriser is
        // never asked for a size of zero.
        const int w = std::max(1, static_cast<int>(std::lround(command.rect.width * scale)));
        const int h = std::max(1, static_cast<int>(std::lround(command.rect.height * scale)));
        const Color32 tint = Bytes(command.color);
        if (!command.sprite || command.sprite->texture != 0) {
            // A plain rectangle (the board's fill) or a picture made at run time (the gradient
            // behind the board, which no cell shows): a flat fill of the tint.
            DrawOver(out, Picture(w, h, Color32{255, 255, 255, 255}), x, y, tint);
            continue;
        }
        DrawOver(out,
                 ThroughMaterial(rasteriser.Raster(command.sprite->name, w, h), command.material),
                 x, y, tint);
    }
    return out;
}

Picture CropScaled(const Picture& screen, const Rect& area, int width) {
    // Source pixels per output pixel, the inverse of the scale in PaintDrawList: an area 250 wide
    // cut to 100 gives 2.5.
    const double scale = area.width / width;
    const int height = static_cast<int>(std::lround(area.height / scale));
    Picture out(width, height, Color32{0, 0, 0, 255});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int x0 = static_cast<int>(std::floor(area.x + x * scale));
            const int y0 = static_cast<int>(std::floor(area.y + y * scale));
            // One span ends where the next begins, so shrinking neither skips nor repeats a source
            // pixel: from x 0 at scale 2.5 the spans are 0 to 2, 2 to 5 and 5 to 7. When
            // enlarging, the max keeps a span from being empty.
            const int x1 = std::max(x0 + 1, static_cast<int>(std::floor(area.x + (x + 1) * scale)));
            const int y1 = std::max(y0 + 1, static_cast<int>(std::floor(area.y + (y + 1) * scale)));
            double sum[3] = {0, 0, 0};
            int count = 0;
            for (int sy = std::max(y0, 0); sy < std::min(y1, screen.height); ++sy) {
                for (int sx = std::max(x0, 0); sx < std::min(x1, screen.width); ++sx) {
                    const Color32 c = screen.At(sx, sy);
                    sum[0] += c.r;
                    sum[1] += c.g;
                    sum[2] += c.b;
                    ++count;
                }
            }
            // No part of the screenshot lies under this pixel, so it keeps the black fill and the
            // division by count is avoided.
            if (count == 0) continue;
            uint8_t* p = &out.rgba[(static_cast<size_t>(y) * width + x) * 4];
            for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::lround(sum[c] / count));
        }
    }
    return out;
}

std::vector<std::string> PairsAlike(const std::vector<Picture>& cells,
                                    const std::vector<GalleryCell>& names) {
    std::vector<std::string> alike;
    for (size_t i = 0; i < cells.size(); ++i) {
        for (size_t j = i + 1; j < cells.size(); ++j) {
            const double difference = MeanPixelDifference(cells[i], cells[j]);
            if (difference > kDistinctThreshold) continue;
            std::ostringstream text;
            text << names[i].name << " and " << names[j].name << " (" << difference << ")";
            alike.push_back(text.str());
        }
    }
    return alike;
}

std::string ClosestPair(const std::vector<Picture>& cells, const std::vector<GalleryCell>& names) {
    // Channel differences end at 255, so the first pair is always below this start. With fewer
    // than two cells the result stays empty.
    double smallest = 1e9;
    std::string closest;
    for (size_t i = 0; i < cells.size(); ++i) {
        for (size_t j = i + 1; j < cells.size(); ++j) {
            const double difference = MeanPixelDifference(cells[i], cells[j]);
            // On a tie the earlier pair is kept.
            if (difference >= smallest) continue;
            smallest = difference;
            std::ostringstream text;
            text << names[i].name << " and " << names[j].name << " (" << difference << ")";
            closest = text.str();
        }
    }
    return closest;
}

}  // namespace twinless::art

// Every piece of a set, as the gallery actually draws it (the display factory's templates, the
// items' two layers, the shadow material, the set's palette), must stand apart from every other.
// The gallery's draw list is painted in software from the art, each piece scaled to a 100 px cell,
// and every pair of cells is compared with the threshold of the art's own check (PieceArtTest.cpp
// gives the reason for 4 levels of mean difference). The art check draws pieces from the records;
// this one catches a template, tint or material that the code gets wrong.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/backends/null/NullRenderer.h"
#include "platform/core/Engine.h"
#include "presentation/PieceArt.h"
#include "scenes/GalleryScene.h"
#include "theme/ColorSettingLibrary.h"

namespace twinless {
namespace {

using art::Picture;

constexpr double kDistinctThreshold = 4.0;
constexpr int kCellWidth = 100;

const std::filesystem::path kSprites = std::filesystem::path(TWINLESS_SOURCE_DIR) / "assets" / "sprites";

uint8_t Byte(float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }
Color32 Bytes(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// What a material makes of a sprite's texels, before the tint.
Picture ThroughMaterial(const Picture& texels, const Material* material) {
    if (!material || material->Kind() == MaterialKind::Default) return texels;
    Picture out = texels;
    const Color32 shadow = Bytes(material->GetColor("_ShadowColor"));
    for (size_t i = 0; i < out.rgba.size(); i += 4) {
        if (material->Kind() == MaterialKind::Shadow) {
            out.rgba[i] = shadow.r;
            out.rgba[i + 1] = shadow.g;
            out.rgba[i + 2] = shadow.b;
            out.rgba[i + 3] = static_cast<uint8_t>(std::lround(out.rgba[i + 3] * (shadow.a / 255.0)));
        } else {
            const auto grey = static_cast<uint8_t>(
                std::lround(0.299 * out.rgba[i] + 0.587 * out.rgba[i + 1] + 0.114 * out.rgba[i + 2]));
            out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = grey;
        }
    }
    return out;
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The part of the screen under `cell`, scaled so the cell is `width` pixels wide.
Picture PaintCell(art::SpriteRasteriser& rasteriser, std::span<const DrawCommand> commands, const Rect& cell,
                  int width = kCellWidth) {
    const double scale = width / cell.width;
    Picture out(width, static_cast<int>(std::lround(cell.height * scale)), Color32{0, 0, 0, 255});
    for (const DrawCommand& command : commands) {
        if (command.kind != DrawCommand::Kind::Sprite || !Overlaps(command.rect, cell)) continue;
        const int x = static_cast<int>(std::lround((command.rect.x - cell.x) * scale));
        const int y = static_cast<int>(std::lround((command.rect.y - cell.y) * scale));
        const int w = std::max(1, static_cast<int>(std::lround(command.rect.width * scale)));
        const int h = std::max(1, static_cast<int>(std::lround(command.rect.height * scale)));
        const Color32 tint = Bytes(command.color);
        if (!command.sprite || command.sprite->texture != 0) {
            // A plain rectangle (the board's fill) or a picture made at run time (the gradient
            // behind the board, which no cell shows).
            art::DrawOver(out, Picture(w, h, Color32{255, 255, 255, 255}), x, y, tint);
            continue;
        }
        art::DrawOver(out, ThroughMaterial(rasteriser.Raster(command.sprite->name, w, h), command.material), x, y, tint);
    }
    return out;
}

class GalleryDistinctness : public testing::TestWithParam<CollectableType> {};

TEST_P(GalleryDistinctness, EveryPairOfPiecesDrawnByTheGalleryDiffersClearlyAt100px) {
    NullRenderer renderer;
    Engine engine;
    engine.SetRenderer(&renderer);
    RegisterGalleryScenes(engine.Scenes());
    engine.LoadSceneNow(GallerySceneName(CollectableTypeName(GetParam())));
    for (int i = 0; i < 3; ++i) engine.Frame(1.0f / 60);

    GalleryPanel* panel = engine.FindFirst<GalleryPanel>();
    ASSERT_TRUE(panel && panel->Built());
    const auto& items = panel->grid->BoardCollectables();
    ASSERT_FALSE(items.empty());

    art::SpriteRasteriser rasteriser(kSprites);
    std::vector<Picture> cells;
    std::vector<std::string> names;
    for (const Ref<Collectable>& item : items) {
        cells.push_back(PaintCell(rasteriser, renderer.Commands(), item->Transform().WorldRect()));
        names.push_back(art::PieceName(*item->State()));
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        for (size_t j = i + 1; j < cells.size(); ++j) {
            EXPECT_GT(art::MeanPixelDifference(cells[i], cells[j]), kDistinctThreshold)
                << names[i] << " and " << names[j] << " look alike in the gallery";
        }
    }
    // The cells really show the pieces: the shadow and the piece cover part of the cell, and the
    // board's fill the rest.
    const Color32 light = ColorSettingLibrary::instance().SettingsForCollectable(GetParam()).lightBase;
    EXPECT_EQ(cells[0].At(0, 0), (Color32{light.r, light.g, light.b, 255}));
    // With TWINLESS_ART_SHEETS=<folder>, the gallery as painted here (without its texts) for a look.
    if (const char* folder = std::getenv("TWINLESS_ART_SHEETS")) {
        const Vec2 screen = engine.ScreenSize();
        art::WritePng(PaintCell(rasteriser, renderer.Commands(), {0, 0, screen.x, screen.y}, 540),
                      std::filesystem::path(folder) / ("gallery-" + std::string(CollectableTypeName(GetParam())) + ".png"));
    }
}

INSTANTIATE_TEST_SUITE_P(EverySet, GalleryDistinctness,
                         testing::Values(CollectableType::seashell, CollectableType::gem, CollectableType::flower,
                                         CollectableType::art, CollectableType::winter, CollectableType::cake,
                                         CollectableType::tea, CollectableType::alien),
                         [](const testing::TestParamInfo<CollectableType>& info) {
                             return std::string(CollectableTypeName(info.param));
                         });

}  // namespace
}  // namespace twinless

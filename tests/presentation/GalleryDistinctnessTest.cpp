// Every piece of a set, as the gallery draws it (the display factory's templates, the items' two
// layers, the shadow material, the set's palette), must stand apart from every other. The art
// check (PieceArtTest.cpp) draws pieces from the records; this one paints the gallery's own draw
// list from the art, each piece scaled to a 100 px cell, and so catches a template, tint or
// material that the code gets wrong. The same comparison runs on real screenshots of the
// galleries (GalleryScreenshotTest.cpp).
#include <gtest/gtest.h>

#include <iostream>
#include <map>

#include "presentation/ColorVision.h"
#include "presentation/GalleryPictures.h"
#include "theme/ColorSettingLibrary.h"

namespace twinless::art {
namespace {

const std::filesystem::path kSprites =
    std::filesystem::path(TWINLESS_SOURCE_DIR) / "assets" / "sprites";

class GalleryDistinctness : public testing::TestWithParam<CollectableType> {};

TEST_P(GalleryDistinctness, EveryPairOfPiecesDrawnByTheGalleryDiffersClearlyAt100px) {
    GalleryRun run(GallerySceneName(CollectableTypeName(GetParam())), {1080, 1920});
    ASSERT_EQ(run.Sets().size(), 1u);
    const GallerySet& set = run.Sets()[0];
    ASSERT_FALSE(set.cells.empty());

    SpriteRasteriser rasteriser(kSprites);
    std::vector<Picture> cells;
    for (const GalleryCell& cell : set.cells)
        cells.push_back(PaintDrawList(rasteriser, run.Commands(), cell.rect));
    for (const std::string& pair : PairsAlike(cells, set.cells))
        ADD_FAILURE() << pair << " look alike in the gallery";

    // The cells show the board's fill around the piece.
    const Color32 light =
        ColorSettingLibrary::instance().SettingsForCollectable(GetParam()).lightBase;
    EXPECT_EQ(cells[0].At(0, 0), (Color32{light.r, light.g, light.b, 255}));

    // With TWINLESS_ART_SHEETS=<folder>, the gallery as painted here (without its texts), for a
    // look.
    if (const char* folder = std::getenv("TWINLESS_ART_SHEETS")) {
        const Vec2 screen = run.GetEngine().ScreenSize();
        WritePng(PaintDrawList(rasteriser, run.Commands(), {0, 0, screen.x, screen.y}, 540),
                 std::filesystem::path(folder) /
                     ("gallery-" + std::string(CollectableTypeName(GetParam())) + ".png"));
    }
}

INSTANTIATE_TEST_SUITE_P(EverySet, GalleryDistinctness,
                         testing::Values(CollectableType::seashell, CollectableType::gem,
                                         CollectableType::flower, CollectableType::art,
                                         CollectableType::winter, CollectableType::cake,
                                         CollectableType::tea, CollectableType::alien),
                         [](const testing::TestParamInfo<CollectableType>& info) {
                             return std::string(CollectableTypeName(info.param));
                         });

// With the colour symbols on, no piece is told from another by colour alone: every pair still
// stands apart under each of the three full colour-vision deficiencies. The smallest pair without
// the symbols is printed beside it, for comparison.
TEST_P(GalleryDistinctness, WithSymbolsEveryPairStaysApartUnderEachColourVisionDeficiency) {
    SpriteRasteriser rasteriser(kSprites);
    std::map<bool, std::vector<Picture>> cellsBySymbols;
    std::vector<GalleryCell> names;
    for (bool symbols : {false, true}) {
        GalleryRun run(GallerySceneName(CollectableTypeName(GetParam()), symbols), {1080, 1920});
        ASSERT_EQ(run.Sets().size(), 1u);
        names = run.Sets()[0].cells;
        for (const GalleryCell& cell : names)
            cellsBySymbols[symbols].push_back(PaintDrawList(rasteriser, run.Commands(), cell.rect));
    }
    for (Deficiency deficiency : kDeficiencies) {
        SCOPED_TRACE(DeficiencyName(deficiency));
        std::map<bool, std::vector<Picture>> seen;
        for (const auto& [symbols, cells] : cellsBySymbols) {
            for (const Picture& cell : cells) seen[symbols].push_back(Simulated(cell, deficiency));
        }
        for (const std::string& pair : PairsAlike(seen[true], names))
            ADD_FAILURE() << pair << " look alike with symbols";
        std::cout << CollectableTypeName(GetParam()) << " " << DeficiencyName(deficiency)
                  << ": closest pair without symbols " << ClosestPair(seen[false], names)
                  << ", with symbols " << ClosestPair(seen[true], names) << "\n";
    }
}

TEST(GalleryPictures, ACellCutOutOfTheScreenIsFarCloserToItsOwnPieceThanToAnyOther) {
    GalleryRun run(GallerySceneName("gem"), {540, 960});
    SpriteRasteriser rasteriser(kSprites);
    const Picture screen = PaintDrawList(rasteriser, run.Commands(), {0, 0, 540, 960}, 540);
    const auto& cells = run.Sets()[0].cells;
    const Picture cut = CropScaled(screen, cells[5].rect);
    // Drawn at another size and resampled, the same piece differs a little at its edges; any
    // other piece differs several times as much.
    const double own =
        MeanPixelDifference(cut, PaintDrawList(rasteriser, run.Commands(), cells[5].rect));
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i == 5) continue;
        EXPECT_GT(
            MeanPixelDifference(cut, PaintDrawList(rasteriser, run.Commands(), cells[i].rect)),
            2 * own)
            << cells[i].name;
    }
}

// The contact sheet's thumbnails, at the window's size, must stand apart too.
TEST(GalleryPictures, TheContactSheetsThumbnailsStandApart) {
    GalleryRun run(GallerySceneName(kGalleryAll), {540, 960});
    ASSERT_EQ(run.Sets().size(), 8u);
    SpriteRasteriser rasteriser(kSprites);
    const Picture screen = PaintDrawList(rasteriser, run.Commands(), {0, 0, 540, 960}, 540);
    for (const GallerySet& set : run.Sets()) {
        SCOPED_TRACE(std::string(CollectableTypeName(set.type)));
        std::vector<Picture> cells;
        for (const GalleryCell& cell : set.cells) cells.push_back(CropScaled(screen, cell.rect));
        for (const std::string& pair : PairsAlike(cells, set.cells))
            ADD_FAILURE() << pair << " look alike";
    }
    if (const char* folder = std::getenv("TWINLESS_ART_SHEETS")) {
        WritePng(screen, std::filesystem::path(folder) / "gallery-all.png");
    }
}

}  // namespace
}  // namespace twinless::art

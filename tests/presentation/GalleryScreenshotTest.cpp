// The galleries as a real window shows them: scripts/test.d/gallery.sh takes a screenshot of each
// gallery under Xvfb and runs these tests with TWINLESS_GALLERY_SHOTS=<folder of the pictures>.
// Each piece is cut out of the screenshot (its place comes from the same layout at the
// screenshot's size), scaled to 100 px, and compared with every other piece of its set; a cell
// that shows only the board's fill means the piece was not drawn at all (a sprite missing from the
// atlas draws as a flat rectangle and fails the comparison instead). Without the variable the
// tests are skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "presentation/ColorVision.h"
#include "presentation/GalleryPictures.h"
#include "theme/ColorSettingLibrary.h"

namespace twinless::art {
namespace {

class GalleryScreenshot : public testing::TestWithParam<std::string> {};

TEST_P(GalleryScreenshot, EveryPieceIsDrawnAndDiffersClearlyFromEveryOtherAt100px) {
    const char* folder = std::getenv("TWINLESS_GALLERY_SHOTS");
    if (!folder)
        GTEST_SKIP() << "set TWINLESS_GALLERY_SHOTS to the folder of the galleries' screenshots";
    const Picture shot =
        ReadPng(std::filesystem::path(folder) / ("gallery-" + GetParam() + ".png"));
    GalleryRun run(GallerySceneName(GetParam()),
                   {static_cast<float>(shot.width), static_cast<float>(shot.height)});
    ASSERT_EQ(run.Sets().size(), GetParam() == kGalleryAll ? 8u : 1u);

    for (const GallerySet& set : run.Sets()) {
        SCOPED_TRACE(std::string(CollectableTypeName(set.type)));
        const Color32 light =
            ColorSettingLibrary::instance().SettingsForCollectable(set.type).lightBase;
        std::vector<Picture> cells;
        for (const GalleryCell& cell : set.cells) {
            cells.push_back(CropScaled(shot, cell.rect));
            const Picture fill(cells.back().width, cells.back().height,
                               Color32{light.r, light.g, light.b, 255});
            EXPECT_GT(MeanPixelDifference(cells.back(), fill), kDistinctThreshold)
                << cell.name << " is not drawn";
        }
        for (const std::string& pair : PairsAlike(cells, set.cells))
            ADD_FAILURE() << pair << " look alike on screen";
        std::cout << GetParam() << "/" << CollectableTypeName(set.type) << ": closest pair "
                  << ClosestPair(cells, set.cells) << "\n";
    }
}

// The galleries drawn with their colour symbols ("gallery-SET-symbols.png"), seen three ways:
// every pair stays apart under each full colour-vision deficiency. The same gallery without the
// symbols, when its screenshot is there, gives the closest pair before.
TEST_P(GalleryScreenshot, WithSymbolsEveryPairStaysApartUnderEachColourVisionDeficiency) {
    const char* folder = std::getenv("TWINLESS_GALLERY_SHOTS");
    if (!folder)
        GTEST_SKIP() << "set TWINLESS_GALLERY_SHOTS to the folder of the galleries' screenshots";
    const std::filesystem::path shots(folder);
    const Picture withSymbols = ReadPng(shots / ("gallery-" + GetParam() + "-symbols.png"));
    const std::filesystem::path plainPath = shots / ("gallery-" + GetParam() + ".png");
    const bool havePlain = std::filesystem::exists(plainPath);
    const Picture plain = havePlain ? ReadPng(plainPath) : Picture();
    GalleryRun run(GallerySceneName(GetParam(), true),
                   {static_cast<float>(withSymbols.width), static_cast<float>(withSymbols.height)});
    for (const GallerySet& set : run.Sets()) {
        SCOPED_TRACE(std::string(CollectableTypeName(set.type)));
        for (Deficiency deficiency : kDeficiencies) {
            SCOPED_TRACE(DeficiencyName(deficiency));
            std::vector<Picture> cells, before;
            for (const GalleryCell& cell : set.cells) {
                cells.push_back(Simulated(CropScaled(withSymbols, cell.rect), deficiency));
                if (havePlain)
                    before.push_back(Simulated(CropScaled(plain, cell.rect), deficiency));
            }
            for (const std::string& pair : PairsAlike(cells, set.cells))
                ADD_FAILURE() << pair << " look alike with symbols";
            std::cout << GetParam() << "/" << CollectableTypeName(set.type) << " "
                      << DeficiencyName(deficiency) << ": closest pair "
                      << (havePlain ? "without symbols " + ClosestPair(before, set.cells) + ", "
                                    : "")
                      << "with symbols " << ClosestPair(cells, set.cells) << "\n";
        }
    }
}

// Every set's gallery, then the contact sheet of them all.
std::vector<std::string> Galleries() {
    std::vector<std::string> names;
    for (CollectableType type : AllCollectableTypes())
        names.emplace_back(CollectableTypeName(type));
    names.emplace_back(kGalleryAll);
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryGallery, GalleryScreenshot, testing::ValuesIn(Galleries()));

}  // namespace
}  // namespace twinless::art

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

INSTANTIATE_TEST_SUITE_P(EveryGallery, GalleryScreenshot,
                         testing::Values("seashell", "gem", "flower", "art", "winter", "cake",
                                         "tea", "alien", std::string(kGalleryAll)));

}  // namespace
}  // namespace twinless::art

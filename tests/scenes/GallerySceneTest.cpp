/*
 * Checks the gallery scenes from two sides. The first test loads the contact sheet into an engine
 * of its own and measures the laid-out pieces: their number, their place inside the panel, their
 * distance from each other and their shadow tint. The second starts the built application as a
 * separate process, so it also covers the parsing of the option, the exit code and the JSON that
 * the driver prints.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/ui/UiEngine.h"
#include "scenes/GalleryScene.h"
#include "support/TestSupport.h"
#include "theme/ColorSettingLibrary.h"

namespace twinless {
namespace {

// The comparisons are strict, so pieces that only touch do not overlap: with x 0, width 10 beside
// x 10, the test 10 < 10 fails.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

TEST(GalleryScene, TheContactSheetShowsEverySetWithItsOwnShadowsWithoutOverlaps) {
    UiEngine engine;
    RegisterGalleryScenes(engine.Scenes());
    engine.LoadSceneNow(GallerySceneName(kGalleryAll));
    for (int i = 0; i < 3; ++i) engine.Frame(1.0f / 60);

    const std::vector<GalleryPanel*> panels = engine.FindAll<GalleryPanel>();
    ASSERT_EQ(panels.size(), 8u);
    const size_t counts[] = {9,  16, 18, 30,
                             24, 30, 12, 6};  // every combination of each set's values
    const Rect screen{0, 0, engine.ScreenSize().x, engine.ScreenSize().y};
    std::vector<Rect> all;
    for (size_t p = 0; p < panels.size(); ++p) {
        const GalleryPanel& panel = *panels[p];
        SCOPED_TRACE(std::string(CollectableTypeName(panel.type)));
        EXPECT_EQ(static_cast<int>(panel.type), static_cast<int>(p));
        const auto& items = panel.grid->BoardCollectables();
        ASSERT_EQ(items.size(), counts[p]);
        const Rect area = panel.grid->GetNode().WorldRect();
        for (const auto& item : items) {
            const Rect rect = item->Transform().WorldRect();
            // The 0.01 on each side absorbs float rounding in the layout.
            EXPECT_GE(rect.x, area.x - 0.01f);
            EXPECT_GE(rect.y, area.y - 0.01f);
            EXPECT_LE(rect.x + rect.width, area.x + area.width + 0.01f);
            EXPECT_LE(rect.y + rect.height, area.y + area.height + 0.01f);
            EXPECT_TRUE(Overlap(rect, screen));
            // The list carries over from panel to panel, so pieces of different sets are compared
            // too. A piece is added only after its own check, or it would overlap itself.
            for (const Rect& other : all) EXPECT_FALSE(Overlap(rect, other));
            all.push_back(rect);
        }
        // Each panel's items come from its own template, so its shadows keep its set's tint.
        Color shadow =
            ColorSettingLibrary::instance().SettingsForCollectable(panel.type).darkBase.ToColor();
        // Only the red, green and blue come from the set's dark base; the alpha is fixed at 0.75
        // for all sets.
        shadow.a = 0.75f;
        EXPECT_EQ(items.front()->shadowMaterial->GetColor("_ShadowColor"), shadow);
    }
}

TEST(GalleryScene, TheGalleryOptionNamesASetOrAll) {
    const auto bad = test::Run(TWINLESS_APP_PATH, {"--headless", "--gallery", "gems"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("--gallery needs a set name"), std::string::npos) << bad.err;

    const auto run =
        test::Run(TWINLESS_APP_PATH, {"--headless", "--gallery", "tea"}, "frames 3\nstate\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> lines;
    std::istringstream out(run.out);
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    ASSERT_GE(lines.size(), 2u);
    // The driver answers one line per command: lines[0] belongs to "frames 3" and lines[1] to
    // "state".
    const auto state = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(state["scene"], "Gallery-tea");
    ASSERT_EQ(state["gallery"].size(), 1u);
    EXPECT_EQ(state["gallery"][0]["set"], "tea");
    EXPECT_EQ(state["gallery"][0]["pieces"].size(), 12u);
    EXPECT_EQ(state["gallery"][0]["pieces"][0]["values"],
              (nlohmann::json{{"TeaDish", "cup"}, {"TeaColor", "white"}}));
    EXPECT_TRUE(state["log"].empty()) << state["log"];
}

}  // namespace
}  // namespace twinless

// The game scene on screens wider than tall: the board on the left at the screen's full height,
// the HUD in a column beside it, and the texts that come and go (praise, the time given back, the
// end banner) inside the safe area and off the board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/runner/App.h"
#include "app/runner/HeadlessDriver.h"
#include "persistence/TempDirectory.h"
#include "platform/core/Engine.h"
#include "support/TestSupport.h"

namespace twinless::test {
namespace {

struct Screen {
    const char* name;
    Vec2 size;
    Rect safe;
};

// A phone page with its notch at the side, a laptop and the notched phone at full resolution.
const Screen kScreens[] = {
    {"844x390", {844, 390}, {47, 0, 750, 369}},
    {"1280x720", {1280, 720}, {0, 0, 1280, 720}},
    {"2532x1170", {2532, 1170}, {141, 0, 2250, 1107}},
};

bool Inside(const Rect& r, const Rect& area) {
    return r.x >= area.x - 0.5f && r.y >= area.y - 0.5f &&
           r.x + r.width <= area.x + area.width + 0.5f &&
           r.y + r.height <= area.y + area.height + 0.5f;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width - 1 && b.x < a.x + a.width - 1 && a.y < b.y + b.height - 1 &&
           b.y < a.y + a.height - 1;
}

std::string Describe(const Rect& r) {
    return "(" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " +
           std::to_string(int(r.width)) + "x" + std::to_string(int(r.height)) + ")";
}

class GameSceneLandscapeTest : public ::testing::Test {
  protected:
    GameSceneLandscapeTest() : app(Options()), driver(app) {}
    AppOptions Options() {
        // A returning player who has read every tutorial, so that none opens over the game.
        WriteReturningPlayer(directory.path);
        AppOptions options;
        options.scene = "MainMenu";
        options.dataDir = directory.path.string();
        options.seed = 7;
        return options;
    }
    nlohmann::json Do(const std::string& command) {
        return nlohmann::json::parse(driver.Execute(command));
    }
    void Open(const Screen& screen) {
        const Rect& s = screen.safe;
        Do("screen " + std::to_string(int(screen.size.x)) + " " +
           std::to_string(int(screen.size.y)) + " " + std::to_string(int(s.x)) + " " +
           std::to_string(int(s.y)) + " " + std::to_string(int(s.width)) + " " +
           std::to_string(int(s.height)));
        Do("scene Game");
        WaitFor("game");
    }
    void WaitFor(const std::string& stage) {
        for (int i = 0; i < 2000 && Do("state")["flow"] != stage; ++i) Do("wait 0.1");
    }
    Rect RectOf(const std::string& path) {
        Node* node = app.GetEngine().FindNode(path);
        EXPECT_NE(node, nullptr) << path;
        return node ? node->WorldRect() : Rect{};
    }

    testsupport::TempDirectory directory;
    App app;
    HeadlessDriver driver;
};

TEST_F(GameSceneLandscapeTest, TheHudStandsBesideTheBoardAndItsTextsStayOnScreen) {
    const std::vector<std::string> hud = {"Canvas/Safe/ScorePill",  "Canvas/Safe/Timer",
                                          "Canvas/Safe/TimeLeft",   "Canvas/Safe/Pause",
                                          "Canvas/Safe/HelpButton", "Canvas/Safe/SetButton"};
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        Open(screen);
        const Rect board = RectOf("Canvas/Safe/BoardHolder");
        EXPECT_TRUE(Inside(board, screen.safe)) << Describe(board);
        // The board uses the height: most of the safe area's, not the width's share of a phone.
        EXPECT_GT(board.height, 0.85f * screen.safe.height) << Describe(board);
        for (const std::string& path : hud) {
            const Rect r = RectOf(path);
            EXPECT_TRUE(Inside(r, screen.safe)) << path << " " << Describe(r);
            EXPECT_FALSE(Overlap(r, board)) << path << " " << Describe(r);
        }
        // A quick find: praise, and the time it gives back rising from the timer.
        Do("tap-unique");
        Do("wait 0.2");
        const Rect praise = RectOf("Canvas/Praise");
        EXPECT_TRUE(Inside(praise, screen.safe)) << Describe(praise);
        EXPECT_FALSE(Overlap(praise, board)) << Describe(praise);
        const Rect gained = RectOf("Canvas/Safe/TimeChanges/TimeGained");
        EXPECT_TRUE(Inside(gained, screen.safe)) << Describe(gained);
        EXPECT_FALSE(Overlap(gained, board)) << Describe(gained);
        // The end banner is never over the board, where the unique piece is pointed out.
        WaitFor("end");
        const Rect banner = RectOf("Canvas/EndEffect");
        EXPECT_TRUE(Inside(banner, screen.safe)) << Describe(banner);
        EXPECT_FALSE(Overlap(banner, board)) << Describe(banner);
        // The results' navigation stands in the column too.
        WaitFor("results");
        const Rect nav = RectOf("Canvas/NavArea/Nav");
        EXPECT_TRUE(Inside(nav, screen.safe)) << Describe(nav);
        EXPECT_FALSE(Overlap(nav, board)) << Describe(nav);
    }
}

TEST_F(GameSceneLandscapeTest, TurningThePhoneBackGivesThePortraitPlacesBack) {
    const std::vector<std::string> paths = {"Canvas/Safe/BoardHolder", "Canvas/Safe/Score",
                                            "Canvas/Safe/Timer", "Canvas/Safe/Pause",
                                            "Canvas/PraiseSpot"};
    Do("screen 1080 1920");
    Do("scene Game");
    WaitFor("game");
    std::vector<Rect> upright;
    for (const std::string& path : paths) upright.push_back(RectOf(path));
    Do("screen 1920 1080");
    Do("wait 0.1");
    EXPECT_NE(Describe(RectOf(paths[0])), Describe(upright[0]));
    Do("screen 1080 1920");
    Do("wait 0.1");
    for (size_t i = 0; i < paths.size(); ++i)
        EXPECT_EQ(Describe(RectOf(paths[i])), Describe(upright[i])) << paths[i];
}

}  // namespace
}  // namespace twinless::test

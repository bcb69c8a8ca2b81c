// The main menu's drifting pieces and progress: the pieces are the selected set's and follow a
// change of it, they drift only while someone is about (an idle menu asks for no frames) and not
// at all with reduced motion, and the progress says the points to spend.
#include <gtest/gtest.h>

#include "app/runner/App.h"
#include "app/runner/HeadlessDriver.h"
#include "persistence/GameStateComponent.h"
#include "persistence/TempDirectory.h"
#include "persistence/UnlockData.h"
#include "platform/ui/Text.h"
#include "presentation/DriftingPieces.h"
#include "support/TestSupport.h"

namespace twinless::test {
namespace {

class MainMenuTest : public ::testing::Test {
  protected:
    void Open(bool calm = false, const std::string& settle = "wait 0.5") {
        AppOptions options;
        options.scene = "MainMenu";
        options.dataDir = directory.path.string();
        options.seed = 3;
        app = std::make_unique<App>(options);
        driver = std::make_unique<HeadlessDriver>(*app);
        app->GetEngine().SetReducedMotion(calm);
        Do(settle);
    }
    nlohmann::json Do(const std::string& command) {
        return nlohmann::json::parse(driver->Execute(command));
    }
    DriftingPieces& Pieces() { return app->GetEngine().Require<DriftingPieces>(); }
    std::vector<Vec2> Places() {
        std::vector<Vec2> places;
        for (const Ref<Collectable>& piece : Pieces().Pieces())
            places.push_back(piece.Get()->GetNode().LocalPosition());
        return places;
    }
    static bool Same(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
        return a.size() == b.size();
    }

    testsupport::TempDirectory directory;
    std::unique_ptr<App> app;
    std::unique_ptr<HeadlessDriver> driver;
};

TEST_F(MainMenuTest, ThePiecesAreTheSelectedSetsAndFollowAChangeOfSet) {
    Open();
    ASSERT_FALSE(Pieces().Pieces().empty());
    for (const Ref<Collectable>& piece : Pieces().Pieces())
        EXPECT_EQ(piece.Get()->State()->CollectableType(), CollectableType::seashell);
    GameState& store = SceneStore(app->GetEngine());
    auto progress = store.GameProgress();
    progress->selectedType = CollectableType::tea;
    store.SaveData(progress);
    Do("frames 2");
    for (const Ref<Collectable>& piece : Pieces().Pieces()) {
        ASSERT_TRUE(piece.Get());
        EXPECT_EQ(piece.Get()->State()->CollectableType(), CollectableType::tea);
    }
}

// The first frame waits for no set's pictures: the pieces come while the title drops in, even on
// a still menu.
TEST_F(MainMenuTest, ThePiecesComeAfterTheFirstFrame) {
    Open(true, "frames 1");
    EXPECT_TRUE(Pieces().Pieces().empty());
    EXPECT_LE(app->GetEngine().NextChangeIn(), DriftingPieces::kAppearAfter);
    Do("wait 0.4");
    EXPECT_FALSE(Pieces().Pieces().empty());
}

TEST_F(MainMenuTest, ThePiecesDriftWhileSomeoneIsAboutAndRestWhenTheMenuIsIdle) {
    Open();
    const std::vector<Vec2> first = Places();
    Do("wait 1");
    EXPECT_FALSE(Same(first, Places())) << "the pieces drift";
    EXPECT_LE(app->GetEngine().NextChangeIn(), DriftingPieces::kStepSeconds + 1e-6)
        << "a drifting menu wakes for its next step";
    Do("wait " + std::to_string(DriftingPieces::kRestAfter + 1));
    EXPECT_FALSE(Pieces().Drifting());
    const std::vector<Vec2> resting = Places();
    EXPECT_TRUE(std::isinf(app->GetEngine().NextChangeIn())) << "an idle menu asks for nothing";
    // A touch (here a pointer passing over the menu) sets them going again from where they are.
    app->GetEngine().GetInput().PointerMove({100, 100});
    Do("frames 1");
    EXPECT_TRUE(Pieces().Drifting());
    EXPECT_TRUE(Same(resting, Places())) << "no jump when the drift resumes";
    Do("wait 1");
    EXPECT_FALSE(Same(resting, Places()));
}

TEST_F(MainMenuTest, WithReducedMotionThePiecesStandStillAndAskForNoFrames) {
    Open(true);
    const std::vector<Vec2> first = Places();
    Do("wait 2");
    EXPECT_TRUE(Same(first, Places()));
    EXPECT_TRUE(std::isinf(app->GetEngine().NextChangeIn()));
}

TEST_F(MainMenuTest, TheProgressSaysThePiecesFoundAndThePointsToSpend) {
    Open();
    GameState& store = SceneStore(app->GetEngine());
    store.SaveData(
        std::make_shared<UnlockData>(std::vector<CollectableType>{CollectableType::seashell}, 40));
    Do("frames 1");
    const std::string shown = Do("state")["labels"]["progress"];
    EXPECT_NE(shown.find("0 of "), std::string::npos) << shown;
    EXPECT_NE(shown.find("40 points"), std::string::npos) << shown;
}

}  // namespace
}  // namespace twinless::test

// A set the game does not ship, added as a new set is added: its record (the art and the texts
// are the catalogue's placeholders here). It is bought and played headless from the first board
// to the results, and every part of the game that knows the sets knows it.
#include <gtest/gtest.h>

#include "app/runner/App.h"
#include "app/runner/HeadlessDriver.h"
#include "content/GameAssets.h"
#include "gameplay/CollectionManager.h"
#include "persistence/GameStateComponent.h"
#include "persistence/TempDirectory.h"
#include "platform/core/Log.h"
#include "progression/UnlockStore.h"
#include "sets/SetRegistry.h"
#include "support/TestSupport.h"

namespace twinless::test {
namespace {

using P = PastelColors;

constexpr auto kFixture = static_cast<CollectableType>(8);

const SetRecord& FixtureSet() {
    static const SetRecord record{
        .type = kFixture,
        .name = "fixture",
        .nameText = "Sets/Fixture",
        .attributes = {{Enumeration::GemShape, Visablity::obvious},
                       {Enumeration::TeaColor, Visablity::obvious}},
        .valueOrder = ValuesOf(GemShape::oval, TeaColor::yellow, TeaColor::blue, GemShape::triangle,
                               TeaColor::white, GemShape::rectangle, GemShape::dimond),
        .difficulty = {.PieceRate = 2, .MaxDifficulty = 12},
        .timer = {.TotalTime = 12,
                  .StartTime = 9,
                  .CorrectTimeAdded = 1,
                  .IncorrectTimeRemoval = 4,
                  .TimeToHint = 6},
        .palette = {P::LightPurple(),
                    P::Purple(),
                    P::DarkPurple(),
                    P::LightGrey(),
                    P::Teal(),
                    P::Red(),
                    {P::DarkPurple(), P::Purple()}},
        .tints = {{AttributeValue::Of(TeaColor::white), P::LightGrey()},
                  {AttributeValue::Of(TeaColor::blue), P::Blue()},
                  {AttributeValue::Of(TeaColor::yellow), P::Yellow()}},
        .price = 10,
        .music = {.instrument = Instrument::marimba,
                  .base = 72,
                  .gain = 0.6f,
                  .motif = {{0, 1, 0}, {2, 1, 2}, {4, 2, 4}},
                  .band = {.pad = 0.5f, .bass = 0.5f, .drums = 0.5f, .arpeggio = 0.5f}},
    };
    return record;
}

class NinthSetTest : public ::testing::Test {
  protected:
    NinthSetTest() : extra(FixtureSet()), app(Options()), driver(app) {
        MarkTutorialsSeen(SceneStore(app.GetEngine()));
    }
    AppOptions Options() {
        WriteReturningPlayer(directory.path, kFixture);
        AppOptions options;
        options.scene = "MainMenu";
        options.dataDir = directory.path.string();
        options.seed = 5;
        return options;
    }
    nlohmann::json Do(const std::string& command) {
        return nlohmann::json::parse(driver.Execute(command));
    }
    void WaitFor(const std::string& stage) {
        for (int i = 0; i < 2000 && Do("state")["flow"] != stage; ++i) Do("wait 0.1");
    }

    ScopedExtraSet extra;
    testsupport::TempDirectory directory;
    App app;
    HeadlessDriver driver;
};

TEST_F(NinthSetTest, IsBoughtAtItsPriceAndPlayedToTheResults) {
    UnlockStore unlocks(SceneStore(app.GetEngine()));
    EXPECT_EQ(unlocks.GetCost(kFixture), 10);
    EXPECT_FALSE(unlocks.CollectableUnlocked(kFixture));
    unlocks.AddPoints(10);
    ASSERT_TRUE(unlocks.UnlockCollectable(kFixture));
    nlohmann::json state = Do("state");
    EXPECT_EQ(state["selected"], "fixture");
    EXPECT_EQ(state["points"], 0);
    EXPECT_EQ(state["unlocked"].back(), "fixture");

    // Nothing in the game lacks what it needs of the set: no error is logged while it is played.
    LogCapture log;
    Do("scene Game");
    WaitFor("game");
    state = Do("state");
    EXPECT_EQ(state["play"]["collectableType"], "fixture");
    // The clock starts at its record's start time, short of its total.
    EXPECT_NEAR(state["timeLeft"].get<double>(), 9.0, 0.5);
    ASSERT_FALSE(state["board"]["pieces"].empty());
    for (const auto& piece : state["board"]["pieces"]) {
        EXPECT_EQ(piece["values"].size(), 2u) << piece.dump();
        EXPECT_TRUE(piece["values"].contains("GemShape")) << piece.dump();
        EXPECT_TRUE(piece["values"].contains("TeaColor")) << piece.dump();
    }
    // Its lead plays in its own mix.
    EXPECT_EQ(FindAssets(app.GetEngine())->GetInstruments(kFixture).fullTrack.name, "fixture");

    for (int i = 0; i < 3; ++i) Do("tap-unique");
    EXPECT_EQ(Do("state")["play"]["score"], 3);
    WaitFor("results");
    state = Do("state");
    EXPECT_EQ(state["flow"], "results");
    EXPECT_EQ(state["play"]["score"], 3);
    EXPECT_EQ(state["points"], 3);
    const auto& found = app.GetEngine().FindFirst<CollectionManager>()->CollectedStates();
    ASSERT_EQ(found.size(), 3u);
    for (const auto& piece : found) EXPECT_EQ(piece.collectableState->CollectableType(), kFixture);
    for (const LogEntry& entry : log.entries) EXPECT_NE(entry.level, LogLevel::error) << entry.text;
}

}  // namespace
}  // namespace twinless::test

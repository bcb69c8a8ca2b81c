#include <gtest/gtest.h>

#include "gameplay/GameplayFixture.h"
#include "gameplay/PlayerInputManager.h"
#include "model/AttributeList.h"

namespace twinless::test {
namespace {

using Action = GamePlayState::LastAction;

class BoardTimerTest : public GameplayFixture {
  protected:
    void SetUp() override {
        Build();
        settings = BoardTimer::GetTimerSettings(CollectableType::gem);
        manager->StartGameFlowState(CollectableType::gem);
    }
    // Runs frames until the time left is at most `left`.
    void RunDownTo(float left) {
        while (timer->TimeRemainng() > left) engine.Frame(FrameSeconds);
    }
    int Count(Action action) const {
        int n = 0;
        for (const auto& r : listener->records) n += r.lastAction == action;
        return n;
    }
    twinless::TimerSettings settings{};
};

TEST_F(BoardTimerTest, StartsWithStartTimeAndCorrectSelectionsGiveTimeTwiceCappedAtFull) {
    EXPECT_NEAR(timer->TimeRemainng(), settings.StartTime, 1e-4);
    RunDownTo(3);
    float before = timer->TimeRemainng();
    manager->CollectableSelected(Unique());
    EXPECT_NEAR(timer->TimeRemainng(),
                std::min(before + 2 * settings.CorrectTimeAdded, settings.TotalTime), 1e-3);
    for (int i = 0; i < 50; ++i) manager->CollectableSelected(Unique());
    EXPECT_NEAR(timer->TimeRemainng(), settings.TotalTime, 1e-4);
}

// The relaxed pace, fixed when the game starts: twice the time to begin with and twice the time a
// correct selection gives back, half the time a wrong one takes.
TEST_F(BoardTimerTest, TheRelaxedPaceDoublesTheStartAndTheRewardAndHalvesTheCost) {
    Store().AccessSettings()->relaxedPace = true;
    manager->StartGameFlowState(CollectableType::gem);
    EXPECT_TRUE(manager->PlayState().relaxedPace);
    EXPECT_NEAR(timer->TimeRemainng(), 2 * settings.StartTime, 1e-4);
    RunDownTo(6);
    float before = timer->TimeRemainng();
    manager->CollectableSelected(Unique());
    EXPECT_NEAR(timer->TimeRemainng(), before + 2 * 2 * settings.CorrectTimeAdded, 1e-3);
    ASSERT_NE(Twin(), nullptr);
    before = timer->TimeRemainng();
    manager->CollectableSelected(Twin());
    EXPECT_NEAR(timer->TimeRemainng(), before - settings.IncorrectTimeRemoval / 2, 1e-3);

    // Turned off mid-game, the pace holds until the next game starts.
    Store().AccessSettings()->relaxedPace = false;
    manager->CollectableSelected(Unique());
    EXPECT_TRUE(manager->PlayState().relaxedPace);
    manager->StartGameFlowState(CollectableType::gem);
    EXPECT_NEAR(timer->TimeRemainng(), settings.StartTime, 1e-4);
}

TEST_F(BoardTimerTest, WrongSelectionWithLittleTimeLeftEndsTheGameAtOnce) {
    // Wrong taps and frames bring the clock down while the board still holds a twin.
    while (timer->TimeRemainng() > settings.IncorrectTimeRemoval * 0.5f) {
        if (!Twin()) {
            manager->CollectableSelected(Unique());
        } else if (timer->TimeRemainng() > 1.5f * settings.IncorrectTimeRemoval) {
            manager->CollectableSelected(Twin());
        } else {
            engine.Frame(FrameSeconds);
        }
    }
    ASSERT_NE(Twin(), nullptr);
    listener->records.clear();
    int ends = 0;
    manager->End().Subscribe([&] { ++ends; });
    manager->CollectableSelected(Twin());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(manager->PlayState().lastAction, Action::gameEnd);
    EXPECT_FALSE(timer->TimerStarted());
    // The listener after the timer hears gameEnd where it would have heard wrong.
    EXPECT_EQ(listener->records.back().lastAction, Action::gameEnd);
    Frames(600);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Count(Action::gameEnd), 2);
    EXPECT_EQ(Count(Action::wrong), 0);
}

TEST_F(BoardTimerTest, HintsComeEveryTimeToHintUntilASelectionRestartsTheInterval) {
    size_t start = manager->CurrentBoard()->CollectableStates().size();
    int frames = int(settings.TimeToHint * 60) - 2;
    Frames(frames);
    EXPECT_EQ(manager->CurrentBoard()->CollectableStates().size(), start);
    Frames(4);
    EXPECT_LT(manager->CurrentBoard()->CollectableStates().size(), start);
    // A selection restarts the interval: no hint on the new board before TimeToHint has passed.
    manager->CollectableSelected(Unique());
    size_t fresh = manager->CurrentBoard()->CollectableStates().size();
    Frames(frames);
    EXPECT_EQ(manager->CurrentBoard()->CollectableStates().size(), fresh);
}

TEST_F(BoardTimerTest, OpenMenuStopsTheClock) {
    RunDownTo(settings.StartTime - 1);
    float before = timer->TimeRemainng();
    InputGate(engine).PauseInput();
    Frames(120);
    EXPECT_FLOAT_EQ(timer->TimeRemainng(), before);
    InputGate(engine).UnpauseInput();
    Frames(60);
    EXPECT_NEAR(timer->TimeRemainng(), before - 1, 0.02);
}

// Keeps what the clock last showed.
struct ShownTime : Component, IBoardTimerDisplay {
    void UpdateTimerDisplay(float percent, float) override { percentFull = percent; }
    void SetSliderToPercentFull(float percent) override { percentFull = percent; }
    float percentFull = 1;
};

TEST_F(BoardTimerTest, EndIsSignalledOnceAndTheBarShowsEmpty) {
    ShownTime& bar = engine.SceneRoot().AddChild("Bar").AddComponent<ShownTime>();
    timer->display = bar;
    int ends = 0;
    manager->End().Subscribe([&] { ++ends; });
    Frames(int((settings.StartTime + 5) * 60));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(bar.percentFull, 0);
    // The score goes to the selected set's list.
    EXPECT_EQ(Store().GameProgress()->CurrentScores(), (std::vector<int32_t>{0}));
    // A second start gives StartTime again.
    manager->StartGameFlowState(CollectableType::gem);
    EXPECT_NEAR(timer->TimeRemainng(), settings.StartTime, 1e-4);
}

}  // namespace
}  // namespace twinless::test

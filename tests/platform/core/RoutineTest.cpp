/*
 * Tests routines: chains of steps and waits that a component starts and that go on as the engine
 * runs frames. The fixture builds a scene with one Owner; the tests start routines on it, run
 * frames of a fixed length and compare the marks the steps left.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/UiEngine.h"

namespace twinless {
namespace {

class Owner : public Component {};

class RoutineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The scene's builder is what sets owner, so owner is null until the scene has been built.
        engine.Scenes().Register(
            "S", [this](Node& root) { owner = &root.AddChild("Owner").AddComponent<Owner>(); });
        engine.LoadSceneNow("S");
        engine.Frame(dt);
    }
    // Runs frames until `frames` have passed, recording the frame on which each mark happened.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(dt);
    }
    int64_t FrameNow() const { return engine.GetTime().FrameCount(); }

    const float dt = 1.0f / 60;
    UiEngine engine;
    Owner* owner = nullptr;
    // What the steps left behind, in the order they ran: frames since the start in some tests,
    // plain labels in others.
    std::vector<int64_t> marks;
};

TEST_F(RoutineTest, StepsRunUntilTheFirstWaitAtOnceThenResumeOnLaterFrames) {
    int64_t start = FrameNow();
    Routine r;
    r.Do([&] { marks.push_back(FrameNow() - start); })
        .WaitFrames(1)
        .Do([&] { marks.push_back(FrameNow() - start); })
        .WaitSeconds(0.05)  // three frames of 1/60 s
        .Do([&] { marks.push_back(FrameNow() - start); })
        .WaitUntil([&] { return FrameNow() - start >= 10; })
        .Do([&] { marks.push_back(FrameNow() - start); });
    RoutineHandle handle = owner->StartRoutine(std::move(r));
    // The first step has run before StartRoutine returned: its mark is there with no frame passed.
    EXPECT_EQ(marks, (std::vector<int64_t>{0}));
    Run(12);
    // One frame's wait gives 1, three more frames for 0.05 s give 4, and the condition holds from
    // 10. Twelve frames go past the last step, so the routine has ended.
    EXPECT_EQ(marks, (std::vector<int64_t>{0, 1, 4, 10}));
    EXPECT_FALSE(engine.Routines().IsRunning(handle));
}

TEST_F(RoutineTest, FrozenTimeScaleHoldsSecondsButNotFrames) {
    engine.GetTime().SetTimeScale(0);
    int64_t start = FrameNow();
    double gameTime = engine.GetTime().GameTime();
    owner->StartRoutine(Routine().WaitSeconds(0.01).Do([&] { marks.push_back(1); }));
    owner->StartRoutine(Routine().WaitFrames(2).Do([&] { marks.push_back(FrameNow() - start); }));
    owner->StartRoutine(
        Routine().WaitUnscaledSeconds(0.01).Do([&] { marks.push_back(100 + FrameNow() - start); }));
    Run(30);
    // The unscaled 0.01 s fits in one frame of about 0.0167 s, hence 100 + 1; the frame wait ends
    // on frame 2. The scaled wait leaves no mark in thirty frames.
    EXPECT_EQ(marks, (std::vector<int64_t>{101, 2}));
    EXPECT_EQ(engine.GetTime().GameTime(), gameTime);
    engine.GetTime().SetTimeScale(1);
    Run(1);
    EXPECT_EQ(marks.back(), 1);
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerStopsItsRoutines) {
    owner->StartRoutine(Routine().WaitFrames(1).Do([&] { marks.push_back(1); }));
    owner->GetNode().SetActive(false);
    Run(3);
    // Frames run both while the node is inactive and after it is active again, which tells a
    // stopped routine from a paused one.
    owner->GetNode().SetActive(true);
    Run(3);
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(engine.Routines().Count(), 0u);

    owner->StartRoutine(Routine().WaitFrames(1).Do([&] { marks.push_back(2); }));
    owner->GetNode().Destroy();
    Run(3);
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(RoutineTest, InactiveOwnerCannotStartAndAThrowingStepEndsOnlyItsRoutine) {
    owner->SetEnabled(false);
    // A refused start returns handle 0, and the step, which would otherwise run at once, leaves no
    // mark.
    EXPECT_EQ(owner->StartRoutine(Routine().Do([&] { marks.push_back(9); })), 0u);
    owner->SetEnabled(true);
    owner->StartRoutine(
        Routine().WaitFrames(1).Do([] { throw std::runtime_error("bad step"); }).Do([&] {
            marks.push_back(3);
        }));
    // Due one frame after the other routine throws, so its mark shows that the engine and the same
    // owner's other routines carry on.
    owner->StartRoutine(Routine().WaitFrames(2).Do([&] { marks.push_back(4); }));
    Run(3);
    EXPECT_EQ(marks, (std::vector<int64_t>{4}));
}

}  // namespace
}  // namespace twinless

// When a frame could differ from the last one: the runners sleep on NextChangeIn, so whatever
// moves must keep it at 0 while it moves and let it go once it has stopped.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiEngine.h"

namespace twinless {
namespace {

constexpr float dt = 1.0f / 60;

class Owner : public Component {};

class FramesOnDemandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.Scenes().Register("S", [this](Node& root) {
            Node& canvas = root.AddChild("Canvas");
            canvas.AddComponent<Canvas>();
            node = &canvas.AddChild("Thing");
            node->AddComponent<Image>();
            owner = &node->AddComponent<Owner>();
        });
        engine.LoadSceneNow("S");
        Settle();
    }
    // Runs frames while the engine wants them; the number run (a limit stops a runaway).
    int Settle(int limit = 600) {
        int frames = 0;
        while (engine.NextChangeIn() == 0 && frames < limit) {
            engine.Frame(dt);
            ++frames;
        }
        return frames;
    }
    bool Idle() const { return std::isinf(engine.NextChangeIn()); }

    UiEngine engine;
    Node* node = nullptr;
    Owner* owner = nullptr;
};

TEST_F(FramesOnDemandTest, ASettledSceneWaitsForInputAndEachKindOfInputWakesIt) {
    ASSERT_TRUE(Idle());
    const std::vector<std::pair<std::string, std::function<void(Input&)>>> inputs = {
        {"pointer down",
         [](Input& input) {
             input.PointerDown({10, 10});
         }},
        {"pointer move",
         [](Input& input) {
             input.PointerMove({20, 10});
         }},
        {"back key", [](Input& input) { input.PressBack(); }},
        {"pause", [](Input& input) { input.SetApplicationPaused(true); }},
        {"focus", [](Input& input) { input.SetApplicationFocused(false); }},
    };
    for (const auto& [name, feed] : inputs) {
        feed(engine.GetInput());
        EXPECT_EQ(engine.NextChangeIn(), 0) << name;
        // The back key reads as down for one frame and needs the next to read as up again.
        EXPECT_LE(Settle(), 2) << name;
        EXPECT_TRUE(Idle()) << name;
    }
    engine.SetScreen({720, 1280});
    EXPECT_EQ(engine.NextChangeIn(), 0) << "resize";
}

TEST_F(FramesOnDemandTest, MovingThingsAskForFramesUntilTheyStop) {
    auto tweener = [this]() -> Tweener& {
        Tweener* found = node->GetComponent<Tweener>();
        return found ? *found : node->AddComponent<Tweener>();
    };
    struct Case {
        std::string name;
        std::function<void()> start;
        float seconds;  // how long it moves
    };
    const std::vector<Case> cases = {
        {"tween", [&] { tweener().Run(0.5f, [](float) {}); }, 0.5f},
        {"unscaled tween",
         [&] {
             tweener().Run(
                 0.25f, [](float) {}, Ease::Linear, {}, true);
         },
         0.25f},
        {"particle burst",
         [&] {
             auto& particles = node->AddChild("P").AddComponent<ParticleSystem>();
             particles.settings.loop = false;
             particles.settings.duration = 0.1f;
             particles.settings.emissionRate = 0;
             particles.settings.startLifetime = 0.4f;
             particles.settings.bursts = {{0, 5}};
             particles.Play();
         },
         0.4f},
        {"animator state",
         [&] {
             auto controller = std::make_shared<AnimatorController>();
             AnimatorLayer layer;
             AnimationState open{"Open", -1, false, 1, {}, {}};
             open.tracks.push_back(
                 {"", TrackProperty::Position, {{0, {0, 100}}, {0.5f, {0, 0}}}, false});
             layer.states = {open};
             controller->layers.push_back(layer);
             auto& animator = node->AddComponent<Animator>();
             animator.SetController(controller);
             animator.Play("Open");
         },
         0.5f},
    };
    for (const Case& c : cases) {
        c.start();
        const int frames = Settle();
        // It moved for its whole length, then let the loop sleep (a frame or two of slack for the
        // start pass and the frame that reaches the end).
        EXPECT_NEAR(frames * dt, c.seconds, 3 * dt) << c.name;
        EXPECT_TRUE(Idle()) << c.name;
    }
}

TEST_F(FramesOnDemandTest, StoppedGameTimeStopsWhatMovesOnItButNotWhatMovesOnRealTime) {
    engine.GetTime().SetTimeScale(0);
    auto& tweener = node->AddComponent<Tweener>();
    tweener.Run(0.5f, [](float) {});
    Settle();
    EXPECT_TRUE(Idle()) << "a tween on game time waits while the game is paused";
    EXPECT_EQ(tweener.Count(), 1u);
    tweener.Run(
        0.25f, [](float) {}, Ease::Linear, {}, true);
    EXPECT_NEAR(Settle() * dt, 0.25f, 3 * dt);
    engine.GetTime().SetTimeScale(1);
}

TEST_F(FramesOnDemandTest, AWaitingRoutineAsksForTheFrameWhenItsWaitEnds) {
    bool ran = false;
    Routine seconds;
    seconds.WaitSeconds(2).Do([&] { ran = true; });
    owner->StartRoutine(std::move(seconds));
    Settle();
    EXPECT_NEAR(engine.NextChangeIn(), 2.0, 1e-3);
    // One frame as long as the wait (how the runner steps after sleeping) finishes it.
    engine.Frame(float(engine.NextChangeIn()));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(Idle());

    Routine halfSpeed;
    halfSpeed.WaitSeconds(1).Do([] {});
    owner->StartRoutine(std::move(halfSpeed));
    Settle();
    engine.GetTime().SetTimeScale(0.5f);
    EXPECT_NEAR(engine.NextChangeIn(), 2.0, 1e-3) << "game seconds pass at half the real rate";
    engine.GetTime().SetTimeScale(0);
    EXPECT_TRUE(Idle()) << "game seconds never pass while the game is paused";
    Routine unscaled;
    unscaled.WaitUnscaledSeconds(0.5).Do([] {});
    owner->StartRoutine(std::move(unscaled));
    Settle();
    EXPECT_NEAR(engine.NextChangeIn(), 0.5, 1e-3);
    engine.GetTime().SetTimeScale(1);

    owner->StopAllRoutines();
    Routine frames;
    frames.WaitFrames(3).Do([] {});
    owner->StartRoutine(std::move(frames));
    EXPECT_EQ(engine.NextChangeIn(), 0);
    EXPECT_EQ(Settle(), 3);
}

}  // namespace
}  // namespace twinless

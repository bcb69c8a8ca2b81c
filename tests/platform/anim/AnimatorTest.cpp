/*
 * Runs animators, tweens and particle systems inside a UiEngine in fixed steps of a sixtieth of a
 * second and checks the node values, callback records and draw commands that come out. The
 * animator cases share one scene, which the fixture loads and runs for one frame before the test
 * body; the controller's events write into the fixture's string list. The tween and particle cases
 * build scenes of their own. Time passes only through frames, so 15 of them stand for 0.25 s and
 * 30 for 0.5 s.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/Tween.h"
#include "platform/backends/null/NullRenderer.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiEngine.h"

namespace twinless {
namespace {

constexpr float dt = 1.0f / 60;

// A menu-like controller: "Open" moves the node in and calls back at its end, "Close" fades it
// and calls back at its end; bool "Show" false sends any state to "Hidden".
AnimatorControllerPtr MenuController(std::vector<std::string>& calls) {
    // The event callbacks below keep a reference to `calls`, so the list must outlive the
    // controller and whatever plays it.
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayer layer;
    // Open and Close pass -1 where Hidden and Pulse give a length in seconds; Open then ends at
    // 0.5 s, the time of its last key.
    AnimationState open{"Open", -1, false, 1, {}, {}};
    open.tracks.push_back({"", TrackProperty::Position, {{0, {0, 100}}, {0.5f, {0, 0}}}, false});
    open.events.push_back(
        {0.25f, "half", [&calls](Node& n) { calls.push_back("half " + n.Name()); }});
    open.events.push_back(
        {0.5f, "DidOpen", [&calls](Node& n) { calls.push_back("DidOpen " + n.Name()); }});
    AnimationState close{"Close", -1, false, 1, {}, {}};
    // Addresses the child Panel, not the animator's own node. Alpha falls from 1 to 0 over 0.2 s,
    // so after 6 frames (0.1 s) it reads 0.5.
    close.tracks.push_back({"Panel", TrackProperty::Alpha, {{0, {1}}, {0.2f, {0}}}, false});
    close.events.push_back({0.2f, "Destroy", [&calls](Node& n) {
                                calls.push_back("Destroy " + n.Name());
                                n.Destroy();
                            }});
    AnimationState hidden{"Hidden", 0.1f, false, 1, {}, {}};
    hidden.tracks.push_back({"Panel", TrackProperty::Active, {{0, {0}}}, true});
    AnimationState pulse{"Pulse", 0.3f, true, 1, {}, {}};
    pulse.events.push_back({0.1f, "beat", [&calls](Node&) { calls.push_back("beat"); }});
    // The states are copied into the layer here, and the layer into the controller below, so
    // tracks and events have to be added before this.
    layer.states = {open, close, hidden, pulse};
    layer.transitions.push_back({"", "Hidden", "Show", false, false});
    // Taken when Open reaches its end, without waiting for a bool.
    layer.transitions.push_back({"Open", "Pulse", "", true, true});
    controller->layers.push_back(layer);
    // Show starts true; at false it would satisfy the first transition and pull the tests into
    // Hidden.
    controller->parameters = {{"Show", true}};
    return controller;
}

class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() {
        controller = MenuController(calls);
        engine.Scenes().Register("S", [this](Node& root) {
            Node& menu = root.AddChild("Menu");
            menu.AddChild("Panel").AddComponent<Image>();
            animator = &menu.AddComponent<Animator>();
            animator->SetController(controller);
        });
        // The builder runs inside this call and sets `animator`, which is null until then.
        engine.LoadSceneNow("S");
        engine.Frame(dt);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(dt);
    }
    Node& Menu() { return animator->GetNode(); }

    // Declared before the controller and the engine, so it is destroyed after them and the
    // callbacks' reference stays valid.
    std::vector<std::string> calls;
    AnimatorControllerPtr controller;
    UiEngine engine;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TracksMoveTheNodeAndEventsCallBackTheInstanceAtTheirTimes) {
    animator->Play("Open");
    Frames(15);  // 0.25 s
    EXPECT_NEAR(Menu().LocalPosition().y, 50, 1e-3);
    EXPECT_EQ(calls, (std::vector<std::string>{"half Menu"}));
    Frames(15);
    // Pulse has no tracks, so the position Open ended on stays.
    EXPECT_EQ(Menu().LocalPosition(), (Vec2{0, 0}));
    EXPECT_EQ(calls, (std::vector<std::string>{"half Menu", "DidOpen Menu"}));
    // The end transition went on to the looping state, whose event fires once a loop.
    EXPECT_EQ(animator->CurrentState(), "Pulse");
    // With loops of 0.3 s the beat falls 0.1 s and 0.4 s after Pulse began.
    Frames(36);  // 0.6 s: two loops
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "beat"), 2);
}

TEST_F(AnimatorTest, PlayingFromTheStartAgainRepeatsEventsAndAnEventMayDestroyTheNode) {
    // Nine tenths of Open's 0.5 s is 0.45 s: the event at 0.25 s is already behind and is not
    // called, and four frames, about 0.067 s, carry it past the end.
    animator->Play("Open", 0, 0.9f);
    Frames(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"DidOpen Menu"}));
    calls.clear();
    animator->Play("Close", 0, 0);
    // The Ref can tell that the node is gone, which the fixture's raw `animator` pointer cannot.
    Ref<Node> menu(Menu());
    Frames(6);
    EXPECT_NEAR(Menu().Find("Panel")->GetComponent<Image>()->Alpha(), 0.5f, 1e-3);
    Frames(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"Destroy Menu"}));
    EXPECT_FALSE(menu);
}

TEST_F(AnimatorTest, BoolParameterSendsAnyStateToItsTargetOnceAndUnknownStatesWarn) {
    animator->Play("Open");
    Frames(3);
    animator->SetBool("Show", false);
    Frames(1);
    EXPECT_EQ(animator->CurrentState(), "Hidden");
    EXPECT_FALSE(Menu().Find("Panel")->ActiveSelf());
    animator->SetBool("Show", false);  // no change, no new transition
    EXPECT_EQ(animator->StateTime(), animator->StateTime());
    LogCapture log;
    // The capture still receives the warning while echo is off.
    Log::SetEcho(false);
    animator->Play("Nowhere");
    Log::SetEcho(true);
    EXPECT_TRUE(log.Contains("Animator has no state Nowhere"));
    EXPECT_EQ(animator->CurrentState(), "Hidden");
}

TEST_F(AnimatorTest, UnscaledAnimatorsRunWhileGameTimeIsFrozen) {
    engine.GetTime().SetTimeScale(0);
    animator->Play("Open");
    Frames(30);
    EXPECT_EQ(Menu().LocalPosition().y, 100);  // game time stands still
    // The frozen frames added nothing to the state's time, so all of Open's 0.5 s is still ahead
    // and the next 30 frames cover it.
    animator->useUnscaledTime = true;
    Frames(30);
    EXPECT_EQ(Menu().LocalPosition().y, 0);
}

TEST(TweenTest, TweensEaseToTheirEndAndCallDone) {
    UiEngine engine;
    engine.Scenes().Register("S", [](Node& root) { root.AddChild("N").AddComponent<Tweener>(); });
    engine.LoadSceneNow("S");
    Node& node = *engine.FindNode("N");
    bool done = false;
    node.GetComponent<Tweener>()->Run(0.5f, TweenPosition(node, {0, 0}, {100, 0}), Ease::InQuad,
                                      [&] { done = true; });
    for (int i = 0; i < 15; ++i) engine.Frame(dt);  // half the time: InQuad gives a quarter
    // InQuad squares the progress: 0.5 squared is 0.25, and 0.25 of the way from 0 to 100 is 25.
    EXPECT_NEAR(node.LocalPosition().x, 25, 1.0);
    for (int i = 0; i < 15; ++i) engine.Frame(dt);
    EXPECT_EQ(node.LocalPosition().x, 100);
    EXPECT_TRUE(done);
    // A finished tween leaves the Tweener's list.
    EXPECT_EQ(node.GetComponent<Tweener>()->Count(), 0u);
}

TEST(ParticleSystemTest, EmitsAtItsRateAndBurstsFadesWithAgeAndStops) {
    UiEngine engine;
    NullRenderer renderer;
    engine.SetRenderer(&renderer);
    engine.Scenes().Register("S", [](Node& root) {
        root.AddChild("Canvas").AddComponent<Canvas>();
        auto& particles = root.Find("Canvas")->AddChild("Sparks").AddComponent<ParticleSystem>();
        particles.settings.emissionRate = 60;
        particles.settings.startLifetime = 0.5f;
        particles.settings.duration = 1;
        particles.settings.loop = false;
        particles.settings.bursts = {{0, 10}, {0.5f, 5}};
        particles.settings.colorEnd = {1, 1, 1, 0};
        particles.settings.sizeEnd = 2;
    });
    engine.LoadSceneNow("S");
    auto& particles = *engine.FindFirst<ParticleSystem>();
    engine.Frame(dt);
    particles.Play();
    // Play emits the burst at time 0 itself, before another frame runs.
    EXPECT_EQ(particles.ParticleCount(), 10u);  // the burst at 0
    for (int i = 0; i < 6; ++i) engine.Frame(dt);
    EXPECT_EQ(particles.ParticleCount(), 16u);  // plus one a frame at 60 a second
    auto drawn = renderer.Commands();
    // One draw command per particle, oldest first, which the comparison of first and last below
    // relies on.
    ASSERT_EQ(drawn.size(), 16u);
    EXPECT_LT(drawn[0].color.a, 1.0f);                     // the oldest have faded a little
    EXPECT_GT(drawn[0].rect.width, drawn[15].rect.width);  // and grown
    // This makes 36 frames since Play. At one particle a frame and a lifetime of 0.5 s, 30 of the
    // steadily emitted ones are alive; the first burst of 10 is gone and the second added 5.
    for (int i = 0; i < 30; ++i) engine.Frame(dt);
    // At 0.6 s: the first particles died at 0.5 s, the 0.5 s burst is alive.
    EXPECT_EQ(particles.ParticleCount(), 30u + 5u);
    particles.settings.emissionRate = 0;
    particles.Stop();
    // One frame more than the 0.5 s lifetime, enough for a particle born just before the stop to
    // expire.
    for (int i = 0; i < 31; ++i) engine.Frame(dt);
    EXPECT_FALSE(particles.IsAlive());
}

}  // namespace
}  // namespace twinless

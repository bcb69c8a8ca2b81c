/*
 * Plays right and wrong taps into the selection manager and checks what the player hears and sees
 * in return: sound names and pitches, praise words and the animation of the board frame. The
 * fixture adds the sound, praise and frame components to the gameplay scene, starts a gem game and
 * then tells the praise component that the game stage is on. From there a test taps through the
 * manager and lets time pass with Frames, at 60 frames a second, because praise depends on how
 * quickly a right tap comes.
 */
#include <gtest/gtest.h>

#include "gameplay/GameFlow.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/PlayerInputManager.h"
#include "presentation/BoardHolderDisplay.h"
#include "presentation/CollectedSoundManager.h"
#include "presentation/PlayerFeedBackManager.h"
#include "presentation/PlayerInterationEffect.h"

namespace twinless::test {
namespace {

// A stage that does nothing but report the value game, which is what FlowUpdated is given at the
// end of SetUp.
class GameStage : public IGameFlowState {
  public:
    GameFlowValue StateValue() const override { return GameFlowValue::game; }
    void StartGameFlowState(CollectableType) override {}
    void ResetFlowState() override {}
    Event<>& End() override { return end; }
    Event<> end;
};

class PlayerFeedbackTest : public GameplayFixture {
  protected:
    void SetUp() override {
        // Has to be set before Build, which runs it: feedback and holder are null until then, and
        // the lines after Build already use feedback.
        extra = [this](Node& root) {
            root.AddChild("Sounds").AddComponent<CollectedSoundManager>();
            feedback = &root.AddChild("Feedback").AddComponent<PlayerFeedBackManager>();
            // With k = 0.5 these values give limits of 1 x 1.5 = 1.5 s for amazing and 2 x 1.5 = 3
            // s for good.
            feedback->amazingTimeMultipler = 1;
            feedback->goodTimeMultipler = 2;
            feedback->difficultyTimeMultipler = 0.1f;
            feedback->playerInteration = Template<PlayerInterationEffect>(
                "Praise", [this](Node& node) -> PlayerInterationEffect& {
                    auto& effect = node.AddComponent<PlayerInterationEffect>();
                    effect.amazingText = "Praise/Amazing";
                    effect.goodText = "Praise/Good";
                    effect.amazingStreakTexts = {"Praise/Superb", "Praise/Brilliant"};
                    effect.location = EffectLocation::gamespace;
                    // Runs once per praise made, so the length of the list tells how many praises
                    // the taps since the last clear have earned.
                    praised.push_back(&effect);
                    return effect;
                });
            Node& frame = root.AddChild("Frame");
            holder = &frame.AddComponent<BoardHolderDisplay>();
            Animator& animator = frame.AddComponent<Animator>();
            auto controller = std::make_shared<AnimatorController>();
            AnimatorLayer layer;
            // The tests compare CurrentState with these names, so a renamed state has to change in
            // both places.
            for (const char* name :
                 {"ShowGameBoard", "HideGameBoard", "CorrectSelection", "WrongSelection"}) {
                AnimationState state;
                state.name = name;
                state.length = 0.2f;
                layer.states.push_back(state);
            }
            controller->layers.push_back(layer);
            animator.SetController(controller);
            holder->animator = animator;
        };
        Build();
        manager->StartGameFlowState(CollectableType::gem);
        feedback->FlowUpdated(stage);
        // Forgets anything played while the game started, so that entry 0 belongs to the first tap
        // of the test.
        audio.effects.played.clear();
    }
    std::vector<float> Pitches() const {
        std::vector<float> pitches;
        for (const auto& s : audio.effects.played) pitches.push_back(s.pitch);
        return pitches;
    }
    std::string PraiseText(size_t i) const {
        return praised.at(i)->text ? praised.at(i)->text->GetText() : praised.at(i)->amazingText;
    }

    GameStage stage;
    PlayerFeedBackManager* feedback = nullptr;
    BoardHolderDisplay* holder = nullptr;
    // Not owned. An effect that has been replaced keeps its entry here until the test clears the
    // list.
    std::vector<PlayerInterationEffect*> praised;
};

TEST_F(PlayerFeedbackTest, PitchClimbsWithTheStreakThenChimesAndAWrongTapStartsOver) {
    for (int i = 0; i < 4; ++i) {
        manager->CollectableSelected(Unique());
        Frames(7);
    }
    manager->CollectableSelected(Twin());
    Frames(7);
    manager->CollectableSelected(Unique());
    EXPECT_EQ(SoundsPlayed(),
              (std::vector<std::string>{"correctSelection", "correctSelection", "correctSelection",
                                        "correctChime", "incorrectSelection", "correctSelection"}));
    // Each right tap adds a third: 1 + 1/3, 1 + 2/3, then 2. The fourth plays the chime and stays
    // at 2, the wrong tap sounds at 1, and the next right tap is back at 4/3.
    std::vector<float> expected{4.0f / 3, 5.0f / 3, 2, 2, 1, 4.0f / 3};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(Pitches()[i], expected[i], 1e-4) << i;
}

TEST_F(PlayerFeedbackTest, WrongTapWithScoreZeroStillSounds) {
    manager->CollectableSelected(Twin());
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"incorrectSelection"}));
}

// Difficulty d after the tap gives k = 0.1 d: the fifth tap (d 5) is amazing within 1.5 s and good
// within 3 s; the seventh (d 7) gets nothing after 4 s.
TEST_F(PlayerFeedbackTest, PraiseDependsOnSpeedAndDifficultyAndNeverFollowsAWrongTap) {
    // Brings the difficulty to 4, so that the tap of the first case is the fifth.
    for (int i = 0; i < 4; ++i) manager->CollectableSelected(Unique());
    struct Case {
        int frames;
        size_t praises;
    };
    // 80 frames are 1.33 s, inside the 1.5 s limit. 150 frames are 2.5 s at d 6, past 1.6 s but
    // inside 3.2 s. 240 frames are 4 s at d 7, past 3.4 s. The check counts praises and does not
    // tell amazing from good.
    for (Case c : {Case{80, 1}, Case{150, 1}, Case{240, 0}}) {
        praised.clear();
        Frames(c.frames);
        manager->CollectableSelected(Unique());
        EXPECT_EQ(praised.size(), c.praises) << c.frames;
    }
    praised.clear();
    manager->CollectableSelected(Twin());
    // No time has passed, yet the first right tap after a mistake earns nothing; the second one
    // does.
    manager->CollectableSelected(Unique());
    EXPECT_TRUE(praised.empty());
    manager->CollectableSelected(Unique());
    EXPECT_EQ(praised.size(), 1u);
}

TEST_F(PlayerFeedbackTest, ANewPraiseReplacesTheOneShowingAndItsWordRisesWithTheStreak) {
    std::vector<std::string> keys;
    for (int i = 0; i < 4; ++i) {
        Frames(18);  // 0.3 s: the earlier praise is still playing
        manager->CollectableSelected(Unique());
        // Asks the engine for the live effects, since praised would also list the replaced ones.
        std::vector<PlayerInterationEffect*> showing;
        engine.FindAll(showing);
        ASSERT_EQ(showing.size(), 1u) << "tap " << i;
        keys.push_back(showing[0]->ShownKey());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"Praise/Amazing", "Praise/Superb", "Praise/Brilliant",
                                              "Praise/Brilliant"}));
}

TEST(PraiseWords, OneStepUpTheListPerStreakStayingOnTheLast) {
    const std::vector<std::string> higher{"B", "C"};
    // Streaks 0 and 1 keep the base word. From 2 on, streak n takes entry n - 2 and stops at the
    // last: 3 gives entry 1, and so does 9.
    const std::pair<int, const char*> cases[] = {{0, "A"}, {1, "A"}, {2, "B"}, {3, "C"}, {9, "C"}};
    for (auto [streak, key] : cases)
        EXPECT_EQ(PlayerInterationEffect::KeyForStreak("A", higher, streak), key) << streak;
    EXPECT_EQ(PlayerInterationEffect::KeyForStreak("A", {}, 5), "A");
}

TEST_F(PlayerFeedbackTest, MenuTimeDoesNotCountAndTheFrameHidesAndShows) {
    manager->CollectableSelected(Unique());
    EXPECT_EQ(holder->animator->CurrentState(), "CorrectSelection");
    // The gate object is gone after this statement but the pause stays, and a second temporary
    // gate ends it below.
    InputGate(engine).PauseInput();
    EXPECT_EQ(holder->animator->CurrentState(), "HideGameBoard");
    Frames(600);
    EXPECT_FLOAT_EQ(feedback->Timer(), 0);
    manager->CollectableSelected(Twin());  // no frame animation while input is off
    EXPECT_EQ(holder->animator->CurrentState(), "HideGameBoard");
    InputGate(engine).UnpauseInput();
    EXPECT_EQ(holder->animator->CurrentState(), "ShowGameBoard");
    // 30 frames are half a second; the tolerance is a little more than one frame of 1/60 s.
    Frames(30);
    EXPECT_NEAR(feedback->Timer(), 0.5f, 0.02f);
}

}  // namespace
}  // namespace twinless::test

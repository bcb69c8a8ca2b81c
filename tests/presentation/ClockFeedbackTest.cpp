/*
 * Plays a real game and checks what the clock and the score show and sound: the seconds label with
 * its low-time ticks and warning, the floating time changes, the score pop and the bar's colours.
 * The fixture hangs these parts on the scene and wires them to the fixture's timer, then starts a
 * gem game. Tests move time on frame by frame, make selections through the manager or hand the
 * timer a wrong one directly, and read the parts' state and the log of played sounds. The last two
 * tests need no game and check plain functions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/GameplayFixture.h"
#include "gameplay/PlayerInputManager.h"
#include "platform/l10n/Localization.h"
#include "presentation/BoardTimerDisplay.h"
#include "presentation/TapFeedback.h"
#include "presentation/TimerReadout.h"
#include "theme/ColorSettingLibrary.h"
#include "theme/Contrast.h"

namespace twinless::test {
namespace {

// The game with the clock's bar, its readout, the score pop and the floating time changes.
class ClockFeedbackTest : public GameplayFixture {
  protected:
    // The text table and the scene callback are set before Build(), because the lines after it and
    // the tests rely on the pointers that the callback fills in.
    void SetUp() override {
        Texts(engine).SetTable("en", {{"T/Gain", "+{[seconds]} s"}, {"T/Loss", "-{[seconds]} s"}});
        extra = [this](Node& root) {
            Node& barNode = root.AddChild("Bar");
            bar = &barNode.AddComponent<BoardTimerDisplay>();
            Node& fill = barNode.AddChild("Fill");
            bar->sliderFill = fill.AddComponent<Image>();
            bar->sliderRectTrans = fill;
            Node& seconds = root.AddChild("Seconds");
            readout = &seconds.AddComponent<TimerReadout>();
            readout->label = seconds.AddComponent<Text>();
            readout->fill = bar->sliderFill;
            readout->pulsed = {seconds};
            bar->readout = *readout;
            timer->display = *bar;
            Node& score = root.AddChild("ScoreLabel");
            pop = &score.AddComponent<ScorePop>();
            pop->text = score.AddComponent<Text>();
            floater = &root.AddChild("TimeChanges").AddComponent<TimeChangeFloater>();
            floater->timer = *timer;
            floater->gainKey = "T/Gain";
            floater->lossKey = "T/Loss";
        };
        Build();
        settings = BoardTimer::GetTimerSettings(CollectableType::gem);
        manager->StartGameFlowState(CollectableType::gem);
        Frames(1);
        // Drops the sounds of the start, so that Ticks() counts from zero in each test.
        audio.effects.played.clear();
    }

    // Steps whole frames, so it ends at the given time or up to a frame below it, which is why
    // tests compare with a tolerance. The second condition ends the loop if the clock stops before
    // that time is reached.
    void RunDownTo(float left) {
        while (timer->TimeRemainng() > left && timer->TimerStarted()) engine.Frame(FrameSeconds);
    }
    // A wrong selection as the clock hears it: hints may have left the board without a twin to tap.
    void Wrong() {
        timer->StateUpdated(
            GamePlayState(GamePlayState::LastAction::wrong, CollectableType::gem, nullptr, 0, 0));
    }
    // Counts over the whole log since SetUp, so a test that looks at one event has to compare with
    // an earlier count.
    int Ticks() const {
        int n = 0;
        for (const std::string& name : SoundsPlayed()) n += name == "lowTimeTick";
        return n;
    }
    std::string Label() const { return readout->label->GetText(); }

    twinless::TimerSettings settings{};
    BoardTimerDisplay* bar = nullptr;
    TimerReadout* readout = nullptr;
    ScorePop* pop = nullptr;
    TimeChangeFloater* floater = nullptr;
};

TEST_F(ClockFeedbackTest,
       TheLabelShowsWholeSecondsAndTicksOnceASecondOnlyInTheLastFiveWhileTheClockRuns) {
    for (float left : {settings.StartTime - 0.5f, 7.5f, 5.5f}) {
        RunDownTo(left);
        // The label rounds up: just under 5.5 s it reads 6, and 0 appears only when no time is
        // left.
        EXPECT_EQ(Label(), std::to_string(int(std::ceil(timer->TimeRemainng()))));
    }
    EXPECT_EQ(Ticks(), 0) << "no tick before the last five seconds";
    // Just below 5 s the label has changed to 5 and its pulse has only begun; at 4.5 s, about half
    // a second later, the pulse is over.
    RunDownTo(4.98f);
    EXPECT_EQ(Ticks(), 1);
    EXPECT_TRUE(readout->Pulsing());
    RunDownTo(4.5f);
    EXPECT_FALSE(readout->Pulsing()) << "a pulse is a quarter of a second";
    EXPECT_GT(readout->Warning(), 0);

    // A menu stops the clock and with it the ticks.
    InputGate(engine).PauseInput();
    Frames(600);
    EXPECT_EQ(Ticks(), 1);
    // Just under 4.5 s are left and rounded up to 5, and the paused frames have not moved that.
    EXPECT_EQ(Label(), "5");
    InputGate(engine).UnpauseInput();

    RunDownTo(0);
    // The tick from before the pause is included, and reaching 0 adds none.
    EXPECT_EQ(Ticks(), 5) << "at 5, 4, 3, 2 and 1 s left";
    EXPECT_EQ(Label(), "0");
    EXPECT_FLOAT_EQ(readout->Warning(), 1);
}

TEST_F(ClockFeedbackTest, AWrongTapIntoTheLastSecondsTicksOnceAndTimeGivenBackDoesNot) {
    // A wrong gem takes 5 s, so this runs to about 7.5 s, label 8; the wrong selection then leaves
    // about 2.5 s, label 3.
    RunDownTo(settings.IncorrectTimeRemoval + 2.5f);
    const int before = Ticks();
    Wrong();  // several seconds at once
    Frames(1);
    EXPECT_EQ(Ticks(), before + 1)
        << "from 8 to 3 on the label: one tick, not one per second skipped";
    Frames(10);
    const int settled = Ticks();
    // The correct selection adds 2 s twice, so the label climbs from 3 to about 7, and a rising
    // label must stay silent.
    manager->CollectableSelected(Unique());  // the clock counts up: no tick
    Frames(1);
    EXPECT_EQ(Ticks(), settled);
}

TEST_F(ClockFeedbackTest, OneTextFloatsPerSelectionWithTheSecondsReallyChanged) {
    struct Case {
        float left;  // time left before the selection
        bool correct;
        // Signed seconds: 14.5 + 4 is capped at 15 and leaves 0.5, while 3 - 5 stops at 0 and
        // leaves -3.
        float changed;
    };
    // Gems: a correct selection gives 2 s twice, capped at the full 15 s; a wrong one takes 5 s,
    // or what is left.
    for (Case c :
         {Case{14.5f, true, 0.5f}, Case{4, true, 4}, Case{8, false, -5}, Case{3, false, -3}}) {
        SCOPED_TRACE(c.left);
        // A new start refills the clock, since RunDownTo() can only go down and the case before
        // may have left less time than this one needs.
        manager->StartGameFlowState(CollectableType::gem);
        RunDownTo(c.left);
        const float before = timer->TimeRemainng();
        if (c.correct) {
            manager->CollectableSelected(Unique());
        } else {
            Wrong();
        }
        ASSERT_EQ(floater->Floats().size(), 1u)
            << "the two announcements of a correct selection make one text";
        const TimeChangeFloater::Floating& f = floater->Floats()[0];
        EXPECT_NEAR(f.seconds, timer->TimeRemainng() - before, 1e-4);
        // Looser than the check above because RunDownTo() may overshoot by a frame: starting at
        // 14.49 s, the capped gain is 0.51 s and not 0.5.
        EXPECT_NEAR(f.seconds, c.changed, 0.02f);
        EXPECT_EQ(f.text->GetText(), std::string(c.correct ? "+" : "-") +
                                         TimeChangeFloater::FormatSeconds(std::fabs(f.seconds)) +
                                         " s");
        Frames(60);  // it floats away within a second
        EXPECT_TRUE(floater->Floats().empty());
    }
}

TEST_F(ClockFeedbackTest, TheScorePopsOnceForEachRiseOfTheScoreAndSettles) {
    EXPECT_FALSE(pop->Popping()) << "a game start does not pop";
    manager->CollectableSelected(Unique());
    EXPECT_TRUE(pop->Popping());
    EXPECT_GT(pop->GetNode().LocalScale().x, 1);
    EXPECT_NE(pop->text->Tint(), (Color{1, 1, 1, 1}));
    // The pop has to be over before the next selection, or the last check could not tell an old
    // pop from a new one.
    Frames(20);
    EXPECT_FALSE(pop->Popping());
    EXPECT_FLOAT_EQ(pop->GetNode().LocalScale().x, 1);
    EXPECT_EQ(pop->text->Tint(), (Color{1, 1, 1, 1}));
    manager->CollectableSelected(Twin());
    EXPECT_FALSE(pop->Popping()) << "a wrong tap does not pop the score";
}

TEST(TimeChangeText, WholeSecondsWithoutADecimalPoint) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Rounds to one decimal and leaves out a zero after the point: 4.02 becomes 4, 0.26 becomes
    // 0.3, and 10 keeps its own zero.
    for (Case c :
         {Case{4, "4"}, Case{4.02f, "4"}, Case{1.5f, "1.5"}, Case{0.26f, "0.3"}, Case{10, "10"}})
        EXPECT_EQ(TimeChangeFloater::FormatSeconds(c.seconds), c.text) << c.seconds;
}

// The fill is the brighter part, 3:1 from the track at least, in every palette, from plenty of
// time through the warm shift to none left.
TEST(TimerBarColors, TheFillStandsOutFromTheTrackInEveryPalette) {
    const TimerReadout defaults;
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const TimerBarColors bar = TimerBarColorsFor(
            ColorSettingLibrary::instance().SettingsForCollectable(CollectableType(i)));
        for (float warning : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            const Color fill = MixColors(bar.fill, defaults.warningColor, warning);
            EXPECT_GE(ContrastRatio(fill, bar.empty), TimerReadout::minimumContrast) << warning;
            // The ratio alone does not tell which of the two colours is the brighter, so that is
            // checked apart.
            EXPECT_GT(RelativeLuminance(fill), RelativeLuminance(bar.empty)) << warning;
        }
    }
}

}  // namespace
}  // namespace twinless::test

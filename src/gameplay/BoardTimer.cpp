/*
 * Keeps time as seconds used up, in currentTime, so a reward lowers it while a loss or a passing
 * frame raises it. A gameStart loads the set's settings and switches the clock on. Update and a
 * wrong selection both lead to EndCheck, which switches it off, tells the listeners and disables
 * the component until a gameStart enables it again.
 */
#include "gameplay/BoardTimer.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "sets/SetRegistry.h"

namespace twinless {

twinless::TimerSettings BoardTimer::GetTimerSettings(CollectableType collectableType) {
    return SetOf(collectableType).timer;
}

twinless::TimerSettings BoardTimer::Relaxed(twinless::TimerSettings settings) {
    // With a total of 60, a start of 30, a reward of 2 and a loss of 4, the relaxed game gets 120,
    // 60, 4 and 2, so the bar still begins half full.
    settings.TotalTime *= 2;
    settings.StartTime *= 2;
    settings.CorrectTimeAdded *= 2;
    settings.IncorrectTimeRemoval /= 2;
    return settings;
}

void BoardTimer::Start() {
    boardTimerListeners.Collect(GetEngine());
}

float BoardTimer::TimeRemainng() const {
    return std::max(timerSettings.TotalTime - currentTime, 0.0f);
}

void BoardTimer::StateUpdated(GamePlayState state) {
    switch (state.lastAction) {
        case GamePlayState::LastAction::correct: {
            hintTime = 0;
            const float before = TimeRemainng();
            // A correct tap is announced twice, so this runs twice for it: with 10 seconds used
            // and a reward of 2, 6 stay used. With 1 second used it stops at 0, and the change
            // reported is 1.
            currentTime = std::max(currentTime - timerSettings.CorrectTimeAdded, 0.0f);
            if (timerStarted && TimeRemainng() != before)
                timeChanged.Notify(TimeRemainng() - before);
            break;
        }
        case GamePlayState::LastAction::wrong: {
            hintTime = 0;
            const float before = TimeRemainng();
            currentTime += timerSettings.IncorrectTimeRemoval;
            if (timerStarted && TimeRemainng() != before)
                timeChanged.Notify(TimeRemainng() - before);
            // A wrong selection can end the game on the spot.
            EndCheck();
            break;
        }
        case GamePlayState::LastAction::gameStart:
            hintTime = 0;
            timerSettings = GetTimerSettings(state.collectableType.value_or(CollectableType(0)));
            if (state.relaxedPace) timerSettings = Relaxed(timerSettings);
            // A total of 60 and a start of 20 begin with 40 seconds used, so the bar opens a third
            // full.
            currentTime = timerSettings.TotalTime - timerSettings.StartTime;
            timerStarted = true;
            SetEnabled(true);
            break;
        case GamePlayState::LastAction::hint:
        case GamePlayState::LastAction::gameEnd:
            break;
    }
}

void BoardTimer::Update() {
    // Paused input stops the clock and the wait for a hint together.
    if (!playerInputsEnabled || !timerStarted) return;
    // The bar moves every frame while the time runs.
    GetEngine().RequestFrameWhileTimeRuns(false);
    float dt = GetTime().DeltaTime();
    currentTime += dt;
    hintTime += dt;
    if (IBoardTimerDisplay* bar = display.Get())
        bar->UpdateTimerDisplay(1 - currentTime / timerSettings.TotalTime, TimeRemainng());
    EndCheck();
    HintCheck();
}

void BoardTimer::EndCheck() {
    if (!timerStarted || TimeRemainng() > 0) return;
    // Leave the running state before telling anyone, so a nested selection cannot end it twice.
    timerStarted = false;
    boardTimerListeners.ForEach([](IBoardTimerListener& listener) { listener.TimerEnded(); });
    SetEnabled(false);
    timerStarted = false;
    if (IBoardTimerDisplay* bar = display.Get()) bar->SetSliderToPercentFull(0);
}

void BoardTimer::HintCheck() {
    if (hintTime > timerSettings.TimeToHint) {
        hintTime = 0;
        boardTimerListeners.ForEach(
            [](IBoardTimerListener& listener) { listener.TimerSegmentEnded(); });
    }
}

}  // namespace twinless

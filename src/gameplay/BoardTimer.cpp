#include "gameplay/BoardTimer.h"

#include <algorithm>

#include "model/AttributeList.h"
#include "model/Attributes.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace twinless {

void BoardTimerDisplay::UpdateTimerDisplay(float percent, float timeLeft) {
    SetSliderToPercentFull(percent);
    if (TimerReadout* seconds = readout.Get()) seconds->Show(timeLeft);
}

void BoardTimerDisplay::SetSliderToPercentFull(float percent) {
    percentFull = percent;
    Node* fill = sliderRectTrans.Get();
    if (!fill) return;
    // The fill covers the full part of the track from its left end.
    const float full = std::clamp(percent, 0.0f, 1.0f);
    fill->SetAnchors({0, 0}, {full, 1});
    fill->SetOffsetMin({0, 0});
    fill->SetOffsetMax({0, 0});
    // An empty bar is a stopped clock: its number reads 0.
    if (TimerReadout* seconds = readout.Get(); seconds && percent <= 0) seconds->Show(0);
}

void BoardTimerDisplay::DisplayColors(const ColorSettings& colors) {
    // The fill is the bright part and the track a dark recess in every palette, so the bar reads
    // from full to empty at a glance (a pale track beside a darker fill read backwards).
    const TimerBarColors bar = TimerBarColorsFor(colors);
    if (Image* holder = sliderHolder.Get()) holder->SetColor(bar.holder);
    if (Image* background = sliderBackground.Get()) background->SetColor(bar.empty);
    if (Image* fill = sliderFill.Get()) fill->SetColor(bar.fill);
    if (TimerReadout* seconds = readout.Get()) seconds->SetFillColor(bar.fill);
}

twinless::TimerSettings BoardTimer::GetTimerSettings(CollectableType collectableType) {
    AttributeList attributes;
    return attributes.GetAttributesForCollectable(collectableType).TimerSettings();
}

twinless::TimerSettings BoardTimer::Relaxed(twinless::TimerSettings settings) {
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
    if (!playerInputsEnabled || !timerStarted) return;
    // The bar moves every frame while the time runs.
    GetEngine().RequestFrameWhileTimeRuns(false);
    float dt = GetTime().DeltaTime();
    currentTime += dt;
    hintTime += dt;
    if (BoardTimerDisplay* bar = display.Get())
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
    if (BoardTimerDisplay* bar = display.Get()) bar->SetSliderToPercentFull(0);
}

void BoardTimer::HintCheck() {
    if (hintTime > timerSettings.TimeToHint) {
        hintTime = 0;
        boardTimerListeners.ForEach(
            [](IBoardTimerListener& listener) { listener.TimerSegmentEnded(); });
    }
}

}  // namespace twinless

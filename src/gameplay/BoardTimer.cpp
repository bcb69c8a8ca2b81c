#include "gameplay/BoardTimer.h"

#include <algorithm>

#include "model/AttributeList.h"
#include "model/Attributes.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "theme/GradientMaker.h"

namespace twinless {

void BoardTimerDisplay::UpdateTimerDisplay(float percent, float) { SetSliderToPercentFull(percent); }

void BoardTimerDisplay::SetSliderToPercentFull(float percent) {
    percentFull = percent;
    Node* fill = sliderRectTrans.Get();
    if (!fill) return;
    float width = fill->Size().x;
    fill->SetLocalPosition({-(1 - percent) * width, fill->LocalPosition().y});
}

void BoardTimerDisplay::DisplayColors(const ColorSettings& colors) {
    if (Image* holder = sliderHolder.Get()) holder->SetColor(colors.midBase.ToColor());
    if (Image* background = sliderBackground.Get()) background->SetColor(colors.lightBase.ToColor());
    if (Image* fill = sliderFill.Get()) {
        ColorList gradient{colors.accent, colors.accent, colors.lightBase};
        fill->SetSprite(GradientMaker(GetEngine().Renderer()).GraidentWithColors(&gradient));
        fill->SetColor({1, 1, 1, 1});
    }
}

twinless::TimerSettings BoardTimer::GetTimerSettings(CollectableType collectableType) {
    AttributeList attributes;
    return attributes.GetAttributesForCollectable(collectableType).TimerSettings();
}

void BoardTimer::Start() { boardTimerListeners.Collect(GetEngine()); }

float BoardTimer::TimeRemainng() const { return std::max(timerSettings.TotalTime - currentTime, 0.0f); }

void BoardTimer::StateUpdated(GamePlayState state) {
    switch (state.lastAction) {
        case GamePlayState::LastAction::correct:
            hintTime = 0;
            currentTime = std::max(currentTime - timerSettings.CorrectTimeAdded, 0.0f);
            break;
        case GamePlayState::LastAction::wrong:
            hintTime = 0;
            currentTime += timerSettings.IncorrectTimeRemoval;
            // A wrong selection can end the game on the spot.
            EndCheck();
            break;
        case GamePlayState::LastAction::gameStart:
            hintTime = 0;
            timerSettings = GetTimerSettings(state.collectableType.value_or(CollectableType(0)));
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
    if (BoardTimerDisplay* bar = display.Get()) bar->UpdateTimerDisplay(1 - currentTime / timerSettings.TotalTime, TimeRemainng());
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
        boardTimerListeners.ForEach([](IBoardTimerListener& listener) { listener.TimerSegmentEnded(); });
    }
}

}  // namespace twinless

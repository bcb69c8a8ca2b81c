#pragma once
// BoardTimer: the clock of a game. It starts at each game start with the set's StartTime seconds
// left, runs every frame while input is enabled, gives time back on a correct selection and takes
// it on a wrong one, raises a hint after TimeToHint seconds without a selection, and tells its
// listeners when no time is left. BoardTimerDisplay draws the time left as a bar.
#include "gameplay/GamePlayState.h"
#include "gameplay/PlayerInput.h"
#include "gameplay/SceneObjects.h"
#include "gameplay/TimerReadout.h"
#include "model/AttributeRecords.h"
#include "platform/core/Event.h"
#include "platform/ui/Image.h"
#include "theme/ColoredView.h"

namespace twinless {

class BoardTimerDisplay : public ColoredView {
  public:
    void DisplayColors(const ColorSettings& colorSettings) override;
    void UpdateTimerDisplay(float percentFull, float timeLeft);
    // Narrows the fill to the full part of the track, from its left end.
    void SetSliderToPercentFull(float percentFull);
    float PercentFull() const { return percentFull; }

    // Set in the scene.
    Ref<Image> sliderHolder;
    Ref<Image> sliderBackground;
    Ref<Image> sliderFill;
    Ref<Node> sliderRectTrans;
    // The whole seconds beside the bar and the warning of the last seconds; none when not set.
    Ref<TimerReadout> readout;

  private:
    float percentFull = 1;
};

class BoardTimer : public PlayerInput, public IGamePlayStateListener {
  public:
    void StateUpdated(GamePlayState state) override;
    float TimeRemainng() const;
    bool TimerStarted() const { return timerStarted; }
    const twinless::TimerSettings& Settings() const { return timerSettings; }
    static twinless::TimerSettings GetTimerSettings(CollectableType collectableType);
    // The relaxed pace: twice the start time (and the bar's whole length with it) and twice the
    // time a correct selection gives back, half the time a wrong one takes; hints come as often.
    static twinless::TimerSettings Relaxed(twinless::TimerSettings settings);
    // Raised when a selection changes the time left of a running clock, with the seconds it
    // really changed by (added above 0, taken below): a correct selection on a nearly full bar
    // gives back less than the set's reward, and a wrong one cannot take more than is left.
    Event<float>& TimeChanged() { return timeChanged; }

    // Set in the scene.
    Ref<BoardTimerDisplay> display;

  protected:
    void Start() override;
    void Update() override;

  private:
    void EndCheck();
    void HintCheck();

    SceneObjects<IBoardTimerListener> boardTimerListeners;
    bool timerStarted = false;
    float hintTime = 0;
    float currentTime = 0;  // used up, not left
    twinless::TimerSettings timerSettings{};
    Event<float> timeChanged;
};

}  // namespace twinless

#pragma once
// BoardTimer: the clock of a game. It starts at each game start with the set's StartTime seconds
// left, runs every frame while input is enabled, gives time back on a correct selection and takes
// it on a wrong one, raises a hint after TimeToHint seconds without a selection, and tells its
// listeners when no time is left. Its display (BoardTimerDisplay) draws the time left as a bar.
#include "gameplay/GamePlayState.h"
#include "gameplay/PlayerInput.h"
#include "gameplay/SceneObjects.h"
#include "model/AttributeRecords.h"
#include "platform/core/Event.h"

namespace twinless {

// What the clock asks of its display on screen.
class IBoardTimerDisplay {
  public:
    virtual ~IBoardTimerDisplay() = default;
    // Every frame the clock runs: the part of the bar still full (0 to 1) and the seconds left.
    virtual void UpdateTimerDisplay(float percentFull, float timeLeft) = 0;
    // When the clock stops with no time left: 0.
    virtual void SetSliderToPercentFull(float percentFull) = 0;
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
    Ref<IBoardTimerDisplay> display;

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

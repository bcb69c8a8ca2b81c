#pragma once
// TimerReadout: the clock at a glance, beside the timer's bar. It shows the whole seconds left,
// and over the last few seconds it urges: the number grows to heading size and turns warm red,
// the bar's fill moves from the palette's colour to that red (most of the way within the first
// two seconds), the bar and the number pulse once a second and a soft tick plays with each
// second. With reduced motion only the colours change and the tick plays. The
// bar's display feeds it every frame the clock runs, so it stands still (and stays silent) while
// a menu is open, exactly as the clock does.
//
// TimerBarColorsFor picks the bar's colours from a palette so that the fill always reads as the
// full part: bright against a dark, recessed track, at least 3:1 apart.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sets/ColorSettings.h"

namespace twinless {

// The warm red the clock turns to as its last seconds run out.
inline constexpr Color kTimerWarningColor = Color::FromBytes(255, 90, 78);

struct TimerBarColors {
    Color holder;  // the frame around the track
    Color empty;   // the track the fill leaves behind
    Color fill;    // the time left
};

TimerBarColors TimerBarColorsFor(const ColorSettings& palette,
                                 Color warningColor = kTimerWarningColor);

class TimerReadout : public Component {
  public:
    static constexpr float minimumContrast = 3.0f;

    // Set in the scene.
    Ref<Text> label;                // the whole seconds left
    Ref<Image> fill;                // tinted by the time left
    std::vector<Ref<Node>> pulsed;  // swell once a second in the last seconds
    float warningSeconds = 5;
    Color warningColor = kTimerWarningColor;
    float pulseSeconds = 0.3f;
    float pulseScale = 1.12f;
    // The number in the last seconds: this many times its size (heading over number size), in
    // the warning colour, growing there in growSeconds.
    float urgentScale = 1.5f;
    float growSeconds = 0.2f;
    Color labelColor{1, 1, 1, 1};

    // The fill's colour while time is plentiful (from the palette).
    void SetFillColor(Color color);
    // Every frame the clock runs, and once more when it stops.
    void Show(float timeLeft);

    int ShownSeconds() const { return shownSeconds; }
    // 0 with plenty of time, up to 1 when none is left.
    float Warning() const { return warning; }
    bool Pulsing() const { return pulseTime < pulseSeconds; }
    Color CurrentFillColor() const;
    // How far the number has grown to its urgent size (0 at rest, 1 grown).
    float Grown() const { return grown; }

  protected:
    void Update() override;

  private:
    void ApplyScales();
    bool Urgent() const { return warning > 0; }

    Color baseFill{1, 1, 1, 1};
    int shownSeconds = -1;
    float warning = 0;
    float pulseTime = 1e9f;
    float grown = 0;
};

}  // namespace twinless

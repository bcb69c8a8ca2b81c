#include "gameplay/TimerReadout.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "theme/Contrast.h"

namespace twinless {

namespace {
// The ink of the game's texts: mixed into the track, it recesses it in every palette.
constexpr Color kInk = Color::FromBytes(46, 42, 71);
}  // namespace

TimerBarColors TimerBarColorsFor(const ColorSettings& palette) {
    TimerBarColors colors;
    colors.holder = palette.midBase.ToColor();
    colors.empty = MixColors(palette.darkBase.ToColor(), kInk, 0.6f);
    colors.empty.a = 1;
    // The accent stays the fill's hue; a dark accent is lightened until it stands out from the
    // track by a little more than the minimum, so the warm shift of the last seconds keeps it too.
    Color fill = palette.accent.ToColor();
    fill.a = 1;
    const Color white{1, 1, 1, 1};
    for (int step = 0; step < 20 && ContrastRatio(fill, colors.empty) < TimerReadout::minimumContrast + 0.4f; ++step)
        fill = MixColors(fill, white, 0.1f);
    colors.fill = fill;
    return colors;
}

void TimerReadout::SetFillColor(Color color) {
    baseFill = color;
    if (Image* image = fill.Get()) image->SetColor(CurrentFillColor());
}

Color TimerReadout::CurrentFillColor() const { return MixColors(baseFill, warningColor, warning); }

void TimerReadout::Show(float timeLeft) {
    timeLeft = std::max(timeLeft, 0.0f);
    // Counting down, a number shows until its second is over: 4.2 s left reads "5", and "0" only
    // when time is up.
    const int seconds = int(std::ceil(timeLeft - 1e-4f));
    if (seconds != shownSeconds) {
        const bool down = shownSeconds >= 0 && seconds < shownSeconds;
        shownSeconds = seconds;
        if (Text* text = label.Get()) text->SetText(std::to_string(seconds));
        if (down && seconds > 0 && float(seconds) <= warningSeconds) {
            pulseTime = 0;
            PlayGameSound(AudioManager::Sound::lowTimeTick, 1, 1);
        }
    }
    warning = warningSeconds > 0 ? std::clamp((warningSeconds - timeLeft) / warningSeconds, 0.0f, 1.0f) : 0.0f;
    if (Image* image = fill.Get()) image->SetColor(CurrentFillColor());
}

void TimerReadout::ApplyPulse(float scale) {
    for (const Ref<Node>& node : pulsed) {
        if (Node* target = node.Get()) target->SetLocalScale({scale, scale});
    }
}

void TimerReadout::Update() {
    if (pulseTime >= pulseSeconds) return;
    pulseTime += GetTime().DeltaTime();
    if (pulseTime >= pulseSeconds) {
        ApplyPulse(1);
        return;
    }
    // Out quickly (cubic ease-out to the peak in the first third), back gently.
    const float t = pulseTime / pulseSeconds;
    const float rise = t < 1.0f / 3 ? 1 - std::pow(1 - 3 * t, 3.0f) : 1 - (t - 1.0f / 3) * 1.5f;
    ApplyPulse(1 + (pulseScale - 1) * std::clamp(rise, 0.0f, 1.0f));
}

}  // namespace twinless

#include "gameplay/TimerReadout.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "theme/Contrast.h"

namespace twinless {

namespace {
// The ink of the game's texts: mixed into the track, it recesses it in every palette.
constexpr Color kInk = Color::FromBytes(46, 42, 71);
}  // namespace

TimerBarColors TimerBarColorsFor(const ColorSettings& palette, Color warningColor) {
    TimerBarColors colors;
    colors.holder = palette.midBase.ToColor();
    Color empty = MixColors(palette.darkBase.ToColor(), kInk, 0.6f);
    Color fill = palette.accent.ToColor();
    empty.a = fill.a = 1;
    // The fill keeps the accent's hue and the track is a dark recess; the least contrast between
    // them, over the whole shift to the warning red, must clear the minimum with a little to spare.
    // A track not dark enough sinks towards the ink; a fill still too dark is lightened.
    auto least = [&] {
        float lowest = 1e9f;
        for (float t = 0; t <= 1.001f; t += 0.125f)
            lowest = std::min(lowest, ContrastRatio(MixColors(fill, warningColor, t), empty));
        return lowest;
    };
    const float wanted = TimerReadout::minimumContrast + 0.2f;
    for (int step = 0; step < 12 && least() < wanted; ++step) empty = MixColors(empty, kInk, 0.3f);
    const Color white{1, 1, 1, 1};
    for (int step = 0; step < 20 && least() < wanted; ++step) fill = MixColors(fill, white, 0.1f);
    colors.empty = empty;
    colors.fill = fill;
    return colors;
}

void TimerReadout::SetFillColor(Color color) {
    baseFill = color;
    if (Image* image = fill.Get()) image->SetColor(CurrentFillColor());
}

Color TimerReadout::CurrentFillColor() const {
    return MixColors(baseFill, warningColor, warning);
}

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
            // Calm motion keeps the tick and the warming colour, without the swell.
            if (!GetEngine().ReducedMotion()) pulseTime = 0;
            PlayGameSound(GetEngine(), AudioManager::Sound::lowTimeTick, 1, 1);
        }
    }
    warning = warningSeconds > 0
                  ? std::clamp((warningSeconds - timeLeft) / warningSeconds, 0.0f, 1.0f)
                  : 0.0f;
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

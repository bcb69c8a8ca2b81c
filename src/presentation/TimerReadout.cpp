#include "presentation/TimerReadout.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/media/PerceptualBlend.h"
#include "theme/Contrast.h"

namespace twinless {

namespace {
// The ink of the game's texts: mixed into the track, it recesses it in every palette.
constexpr Color kTrackInk = Color::FromBytes(46, 42, 71);
}  // namespace

TimerBarColors TimerBarColorsFor(const ColorSettings& palette, Color warningColor) {
    TimerBarColors colors;
    colors.holder = palette.midBase.ToColor();
    Color empty = MixColors(palette.darkBase.ToColor(), kTrackInk, 0.6f);
    Color fill = palette.accent.ToColor();
    empty.a = fill.a = 1;
    // The fill keeps the accent's hue and the track is a dark recess; the least contrast between
    // them, over the whole shift to the warning red, must clear the minimum with a little to spare.
    // A track not dark enough sinks towards the ink; a fill still too dark is lightened.
    auto least = [&] {
        float lowest = 1e9f;
        for (float t = 0; t <= 1.001f; t += 0.125f)
            lowest = std::min(lowest, ContrastRatio(BlendPerceptual(fill, warningColor, t), empty));
        return lowest;
    };
    const float wanted = TimerReadout::minimumContrast + 0.2f;
    for (int step = 0; step < 12 && least() < wanted; ++step)
        empty = MixColors(empty, kTrackInk, 0.3f);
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
    // Eased out: a second into the warning the bar is half way to red, two seconds in nearly red;
    // round the hue circle (through orange from a green), never through a muddy brown.
    const float toRed = 1 - std::pow(1 - warning, 3.0f);
    return BlendPerceptual(baseFill, warningColor, toRed);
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
    if (Text* text = label.Get()) text->SetColor(Urgent() ? warningColor : labelColor);
    // A new game's clock puts the number back at once.
    if (!Urgent() && grown > 0) {
        grown = 0;
        ApplyScales();
    }
}

void TimerReadout::ApplyScales() {
    float pulse = 1;
    if (Pulsing()) {
        // Out quickly (cubic ease-out to the peak in the first third), back gently.
        const float t = pulseTime / pulseSeconds;
        const float rise = t < 1.0f / 3 ? 1 - std::pow(1 - 3 * t, 3.0f) : 1 - (t - 1.0f / 3) * 1.5f;
        pulse = 1 + (pulseScale - 1) * std::clamp(rise, 0.0f, 1.0f);
    }
    const Node* number = label ? &label->GetNode() : nullptr;
    const float size = 1 + (urgentScale - 1) * (1 - std::pow(1 - grown, 3.0f));
    for (const Ref<Node>& node : pulsed) {
        Node* target = node.Get();
        if (!target) continue;
        const float scale = pulse * (target == number ? size : 1);
        target->SetLocalScale({scale, scale});
    }
}

void TimerReadout::Update() {
    const bool growing = Urgent() && grown < 1 && !GetEngine().ReducedMotion();
    if (!Pulsing() && !growing) return;
    const float dt = GetTime().DeltaTime();
    if (growing) grown = std::min(1.0f, grown + dt / std::max(growSeconds, 1e-3f));
    if (Pulsing()) pulseTime += dt;
    ApplyScales();
}

}  // namespace twinless

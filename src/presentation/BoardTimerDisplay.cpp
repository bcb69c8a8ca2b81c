#include "presentation/BoardTimerDisplay.h"

#include <algorithm>

#include "platform/core/Node.h"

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

}  // namespace twinless

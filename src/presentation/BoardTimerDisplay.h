#pragma once
// BoardTimerDisplay: the clock's time left as a bar, coloured by the palette, with the whole
// seconds beside it.
#include "gameplay/BoardTimer.h"
#include "platform/ui/Image.h"
#include "presentation/TimerReadout.h"
#include "theme/ColoredView.h"

namespace twinless {

class BoardTimerDisplay : public ColoredView, public IBoardTimerDisplay {
  public:
    void DisplayColors(const ColorSettings& colorSettings) override;
    void UpdateTimerDisplay(float percentFull, float timeLeft) override;
    // Narrows the fill to the full part of the track, from its left end.
    void SetSliderToPercentFull(float percentFull) override;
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

}  // namespace twinless

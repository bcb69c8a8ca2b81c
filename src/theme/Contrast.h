#pragma once
// Legibility by measure: the relative luminance of a colour and the contrast ratio of two, as the
// common accessibility guidelines define them (1:1 for equal colours up to 21:1 for black on
// white).
#include "platform/media/Color.h"

namespace twinless {

float RelativeLuminance(Color color);
float ContrastRatio(Color a, Color b);
// a + (b - a) * t, channel by channel, alpha included.
Color MixColors(Color a, Color b, float t);

}  // namespace twinless

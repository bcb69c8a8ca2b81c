#pragma once
// Blending colours as the eye sees them: through OKLCh (lightness, chroma and hue of the OKLab
// space), so that a blend between two saturated colours keeps its saturation instead of passing
// through the grey that a straight mix of their sRGB values gives halfway between complements.
#include "platform/media/Color.h"

namespace twinless {

// The colour a fraction t (0 to 1) of the way from a to b; alpha blends straight.
Color BlendPerceptual(Color a, Color b, float t);

}  // namespace twinless

#pragma once
// The soft tick of the last seconds on the clock: a short, muted wooden knock, quiet enough to sit
// under the music and to repeat once a second without nagging.
#include "content/SoundEffects.h"

namespace twinless {

SoundRecipe LowTimeTickRecipe();
AudioClipPtr SynthesiseLowTimeTick();

}  // namespace twinless

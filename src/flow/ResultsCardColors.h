#pragma once
// The colours of the results' cards, from the palette: the card a shade of the palette's dark base
// drawn towards its accent and the panels inside it its light base towards the accent, so that
// the grey palettes' cards are tinted plates rather than flat grey.
#include "sets/ColorSettings.h"
#include "theme/Contrast.h"

namespace twinless {

inline Color ResultsCardColor(const ColorSettings& colors) {
    return MixColors(colors.darkBase.ToColor(), colors.accent.ToColor(), 0.45f);
}

inline Color ResultsPanelColor(const ColorSettings& colors) {
    return MixColors(colors.lightBase.ToColor(), colors.accent.ToColor(), 0.22f);
}

}  // namespace twinless

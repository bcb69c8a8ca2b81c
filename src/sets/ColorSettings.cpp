/*
 * Builds a palette and looks up its six single colours by their role. The background gradient is
 * kept apart behind a shared pointer, so copying a palette copies six small colours and a pointer,
 * not the list.
 */
#include "sets/ColorSettings.h"

#include <utility>

#include "sets/NamedColors.h"

namespace twinless {

// Inside the initializers the name backgroundColors means the parameter, which is moved into the
// shared list. A palette built here has a list even when it was given no colours, unlike a default
// one.
ColorSettings::ColorSettings(Color32 lightBase, Color32 midBase, Color32 darkBase,
                             Color32 highlight, Color32 accent, Color32 negitiveAccent,
                             ColorList backgroundColors)
    : lightBase(lightBase),
      midBase(midBase),
      darkBase(darkBase),
      highlight(highlight),
      accent(accent),
      negitiveAccent(negitiveAccent),
      backgroundColors(std::make_shared<const ColorList>(std::move(backgroundColors))) {}

Color32 ColorSettings::ColorGivenRelation(ColorRelation relation) const {
    switch (relation) {
        case ColorRelation::lightBase:
            return lightBase;
        case ColorRelation::midBase:
            return midBase;
        case ColorRelation::darkBase:
            return darkBase;
        case ColorRelation::highlight:
            return highlight;
        case ColorRelation::accent:
            return accent;
        case ColorRelation::negitiveAccent:
            return negitiveAccent;
    }
    // Reached only when a number outside the enum was cast to a relation.
    return kOpaqueWhite;
}

}  // namespace twinless

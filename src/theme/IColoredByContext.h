#pragma once
// An element that paints itself in the palette the colour context gives it.
#include "sets/ColorSettings.h"

namespace twinless {

class IColoredByContext {
  public:
    virtual ~IColoredByContext() = default;
    virtual void DisplayColors(const ColorSettings& colorSettings) = 0;
};

}  // namespace twinless

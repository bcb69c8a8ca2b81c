#pragma once
// A grid that lays a list of placeable things out in rows inside its area.
#include <vector>

#include "presentation/IGridDisplayable.h"

namespace twinless {

class IGridDisplay {
  public:
    virtual ~IGridDisplay() = default;
    // Destroys every row and everything placed in it.
    virtual void ResetGrid() = 0;
    virtual void SetGridObjects(const std::vector<IGridDisplayable*>& gridDisplayables,
                                float spriteHeightWidthRatio) = 0;
};

}  // namespace twinless

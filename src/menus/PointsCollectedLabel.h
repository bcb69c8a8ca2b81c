#pragma once
// PointsCollectedLabel: the point balance, wherever sets can be unlocked.
#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "sets/ColorSettings.h"
#include "theme/ColoredView.h"

namespace twinless {

class UnlockStore;

class PointsCollectedLabel : public ColoredView {
  public:
    void DisplayColors(const ColorSettings& colorSettings) override;
    void ShowPointCount(const UnlockStore& unlockStore, int points);

    // Set in the scene.
    Ref<Text> pointText;
    ColorRelation color = ColorRelation::highlight;
    std::string pointCollectedKey;
};

}  // namespace twinless

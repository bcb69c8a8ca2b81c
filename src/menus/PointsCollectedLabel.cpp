/*
 * Writes the localized caption and the balance, such as "Points: 12", in a palette colour chosen
 * by the color field.
 */
#include "menus/PointsCollectedLabel.h"

#include <string>

#include "platform/l10n/Localization.h"
#include "progression/UnlockStore.h"

namespace twinless {

void PointsCollectedLabel::DisplayColors(const ColorSettings& colors) {
    if (Text* text = pointText.Get()) text->SetColor(colors.ColorGivenRelation(color).ToColor());
}

void PointsCollectedLabel::ShowPointCount(const UnlockStore& unlockStore, int points) {
    Text* text = pointText.Get();
    if (!text) return;
    // With nothing left to unlock, the points have no use and the line is blanked.
    if (unlockStore.AllCollectablesUnlocked()) {
        text->SetText("");
    } else {
        text->SetText(Texts(GetEngine()).Get(pointCollectedKey) + ": " + std::to_string(points));
    }
}

}  // namespace twinless

/*
 * Turns a final score into encouragement text: the score picks one of four keys, and the localized
 * texts supply the words for it.
 */
#include "flow/EndMessages.h"

#include <string>

#include "platform/l10n/Localization.h"

namespace twinless {

const std::string& EndMessageData::EncourageKey(int score) const {
    // Bounds are inclusive: 30 still gives the little key, 31 to 49 the middle one, 50 and up the
    // last.
    if (score <= 30) return littleCollectable;
    if (score <= 49) return someCollectable;
    return mostCollectables;
}

const std::string& EndMessages::EncouringKey(int score, CollectableType) const {
    return score == 0 ? noCollectables : endMessages.EncourageKey(score);
}

std::string EndMessages::EncouringText(int score, CollectableType type) const {
    return Texts(GetEngine()).Get(EncouringKey(score, type));
}

}  // namespace twinless

/*
 * Shows one praise: the streak picks a text key, then the label is set, the particles play and
 * Construct is called; a missing label or particle system is skipped.
 */
#include "presentation/PlayerInterationEffect.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/l10n/Localization.h"

namespace twinless {

const std::string& PlayerInterationEffect::KeyForStreak(const std::string& first,
                                                        const std::vector<std::string>& higher,
                                                        int streak) {
    // This test also keeps the index valid: from a streak of 2 it is at least 0, while an empty
    // list would make the upper bound -1.
    if (streak <= 1 || higher.empty()) return first;
    return higher[size_t(std::min(streak - 2, int(higher.size()) - 1))];
}

void PlayerInterationEffect::Show(const std::string& key, ParticleSystem* particle) {
    shownKey = key;
    if (Text* label = text.Get()) label->SetText(Texts(GetEngine()).Get(key));
    if (particle) particle->Play();
    Construct(std::nullopt, nullptr, std::nullopt, std::nullopt);
}

void PlayerInterationEffect::ShowAmazing() {
    Show(KeyForStreak(amazingText, amazingStreakTexts, streak), amazingParticle.Get());
}
void PlayerInterationEffect::ShowGood() {
    Show(KeyForStreak(goodText, goodStreakTexts, streak), goodParticle.Get());
}

}  // namespace twinless

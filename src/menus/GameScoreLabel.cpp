/*
 * Writes the translated label, a colon and the score, and keeps the number for rewriting.
 */
#include "menus/GameScoreLabel.h"

#include <string>

#include "platform/l10n/Localization.h"

namespace twinless {

void GameScoreLabel::Awake() {
    watch.Watch(GetEngine(), [this] {
        // Still -1 before the first score, so nothing is written; a score of 0 is rewritten.
        if (shown >= 0) SetScore(shown);
    });
}

void GameScoreLabel::SetScore(int currentScore) {
    shown = currentScore;
    if (Text* text = scoreText.Get())
        text->SetText(Texts(GetEngine()).Get(scoreKey) + ": " + std::to_string(currentScore));
}

}  // namespace twinless

/*
 * Turns each game state into at most one sound for a right or wrong selection. StateUpdated
 * chooses by the last action and stores the streak, from which PlayCorrect derives the pitch.
 */
#include "presentation/CollectedSoundManager.h"

#include "audio/AudioManager.h"
#include "model/Math.h"

namespace twinless {

using Action = GamePlayState::LastAction;

void CollectedSoundManager::StateUpdated(GamePlayState state) {
    if (state.lastAction == Action::wrong) PlayIncorrect();
    if (state.score <= 0) return;
    currentCorrectPlay = state.streak;
    if (state.lastAction == Action::correct) PlayCorrect();
}

void CollectedSoundManager::PlayCorrect() {
    // With numUntilChime at 3, streaks of 1, 2 and 3 give 1/3, 2/3 and 1 and play the pitched
    // sound; a streak of 4 gives 4/3 and chimes.
    float ratio = float(currentCorrectPlay) / float(numUntilChime);
    if (ratio > 1) {
        PlayGameSound(GetEngine(), AudioManager::Sound::correctChime, 1, endPitch);
    } else {
        PlayGameSound(GetEngine(), AudioManager::Sound::correctSelection, 1,
                      Math::PercentValueRange(startPitch, endPitch, ratio));
    }
}

void CollectedSoundManager::PlayIncorrect() {
    PlayGameSound(GetEngine(), AudioManager::Sound::incorrectSelection, 1, 1);
}

}  // namespace twinless

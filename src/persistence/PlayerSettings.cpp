#include "persistence/PlayerSettings.h"

#include <cmath>

namespace twinless {

namespace {
constexpr float kRecoveredVolume = 0.3f;

// A volume is a factor from 0 to 1; above 1 the audio would play louder than its clips.
void Recover(float& volume) {
    if (volume < 0 || std::isnan(volume)) {
        volume = kRecoveredVolume;
    } else if (volume > 1) {
        volume = 1;
    }
}
}  // namespace

std::shared_ptr<PlayerSettings> PlayerSettings::_DefaultValue() {
    // The music's volume follows a steep curve (-4 dB at 0.8, -20 dB at 0.5): at 0.8 a new player
    // hears the music as a bed about 5 dB under the effects at their 0.3.
    return std::make_shared<PlayerSettings>(0.3f, 0.8f);
}

void PlayerSettings::RecoverIfNeeded() {
    Recover(soundVolume);
    Recover(musicVolume);
}

}  // namespace twinless

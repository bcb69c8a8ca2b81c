#include "persistence/PlayerSettings.h"

#include <cmath>

namespace twinless {

namespace {
constexpr float kRecoveredVolume = 0.3f;

void Recover(float& volume) {
    if (volume < 0 || !std::isfinite(volume)) volume = kRecoveredVolume;
}
}  // namespace

std::shared_ptr<PlayerSettings> PlayerSettings::_DefaultValue() {
    return std::make_shared<PlayerSettings>(0.3f, 0.5f);
}

void PlayerSettings::RecoverIfNeeded() {
    Recover(soundVolume);
    Recover(musicVolume);
}

}  // namespace twinless

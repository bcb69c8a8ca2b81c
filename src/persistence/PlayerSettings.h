#pragma once
// The player's settings: the two volumes that the options menu sets and the audio applies.
#include <memory>
#include <string>

#include "persistence/ISaveable.h"

namespace twinless {

class PlayerSettings final : public ISaveable {
  public:
    // What the store's log calls it.
    static constexpr const char* typeName = "PlayerSettings";
    static constexpr const char* pathName = "playerSettings";

    PlayerSettings() = default;
    PlayerSettings(float soundVolume, float musicVolume)
        : soundVolume(soundVolume), musicVolume(musicVolume) {}

    std::string PathName() const override { return pathName; }
    std::shared_ptr<ISaveable> DefaultValue() const override { return _DefaultValue(); }
    // A negative or not-a-number volume becomes 0.3, the music's included; one above 1 becomes 1.
    void RecoverIfNeeded() override;
    static std::shared_ptr<PlayerSettings> _DefaultValue();

    float soundVolume = 0;
    float musicVolume = 0;
};

}  // namespace twinless

#pragma once
// IAudioAssets: what the sound player and the music ask of the set registry, which lives in a
// layer above them: the clip of a sound and the instruments of a set.
#include "audio/AudioManager.h"
#include "model/CollectableType.h"
#include "platform/media/AudioDevice.h"

namespace twinless {

struct InstrumentAsset {
    CollectableType collectableType;
    MixerSnapshot fullTrack;
    MixerSnapshot softTrack;
};

class IAudioAssets {
public:
    virtual ~IAudioAssets() = default;
    // Null when no record lists the sound.
    virtual AudioClipPtr GetAudioClip(AudioManager::Sound sound) const = 0;
    // Throws std::out_of_range when no record names the set.
    virtual const InstrumentAsset& GetInstruments(CollectableType collectableType) const = 0;
};

}  // namespace twinless

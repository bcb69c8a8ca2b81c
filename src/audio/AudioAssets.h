#pragma once
// IAudioAssets: what the sound player and the music ask of the set registry, which lives in a
// layer above them: the clip of a sound and the instruments of a set.
#include <vector>

#include "audio/AudioManager.h"
#include "model/CollectableType.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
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

// The registries of one engine in the order they woke (a service of the engine): each joins as
// it wakes, and the one made last that still lives is in charge. A registry made and destroyed
// within one scene load (a later scene's copy in a node that gives way to a kept-alive one)
// leaves the earlier one in charge.
struct AudioAssetsRegistries {
    std::vector<Ref<IAudioAssets>> living;
    void Join(IAudioAssets& registry);
    IAudioAssets* InCharge() const;
};

// The registry in charge in the engine, or null.
IAudioAssets* FindAudioAssets(Engine& engine);

}  // namespace twinless

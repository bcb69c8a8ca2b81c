/*
 * Tracks the sound registries by references that turn null when a registry dies, and finds the
 * newest survivor.
 */
#include "audio/AudioAssets.h"

#include <algorithm>

namespace twinless {

void AudioAssetsRegistries::Join(IAudioAssets& registry) {
    // Dead entries are cleared only on a join, so InCharge must skip them itself.
    std::erase_if(living, [](const Ref<IAudioAssets>& ref) { return !ref; });
    living.emplace_back(registry);
}

IAudioAssets* AudioAssetsRegistries::InCharge() const {
    for (auto it = living.rbegin(); it != living.rend(); ++it) {
        if (IAudioAssets* registry = it->Get()) return registry;
    }
    return nullptr;
}

IAudioAssets* FindAudioAssets(Engine& engine) {
    return engine.GetServices().Get<AudioAssetsRegistries>().InCharge();
}

}  // namespace twinless

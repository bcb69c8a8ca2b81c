/*
 * Names and levels are copied into the records at each call, so later volume or pitch changes
 * leave earlier entries as they were.
 */
#include "platform/backends/null/NullAudioDevice.h"

namespace twinless {

void NullSoundSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    // A null clip is still recorded, under an empty name.
    played.push_back({clip ? clip->name : std::string(), volumeScale, volume, pitch});
}

void NullMusicMixer::TransitionTo(const MixerSnapshot& snapshot, float seconds) {
    current = snapshot.name;
    transitions.push_back({snapshot.name, seconds});
}

float NullMusicMixer::GetFloat(const std::string& parameter) const {
    auto it = parameters.find(parameter);
    return it == parameters.end() ? 0 : it->second;
}

}  // namespace twinless

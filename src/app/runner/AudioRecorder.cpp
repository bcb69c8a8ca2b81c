#include "app/runner/AudioRecorder.h"

namespace twinless {

void AudioRecorder::RecordedEffects::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    ISoundSource& source = Source();
    if (recording) played.push_back({clip ? clip->name : std::string(), volumeScale, source.Volume(), source.Pitch()});
    source.PlayOneShot(clip, volumeScale);
}

std::vector<PlayedSound> AudioRecorder::TakePlayed() {
    std::vector<PlayedSound> taken;
    taken.swap(effects.played);
    return taken;
}

}  // namespace twinless

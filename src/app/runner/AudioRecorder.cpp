/*
 * While recording is on, notes each one-shot sound before passing it to the device, and hands the
 * notes out in batches.
 */
#include "app/runner/AudioRecorder.h"

namespace twinless {

void AudioRecorder::RecordedEffects::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    ISoundSource& source = Source();
    if (recording)
        played.push_back(
            {clip ? clip->name : std::string(), volumeScale, source.Volume(), source.Pitch()});
    source.PlayOneShot(clip, volumeScale);
}

std::vector<PlayedSound> AudioRecorder::TakePlayed(uint64_t* lost) {
    const BoundedRecord<PlayedSound>& record = effects.played;
    if (lost) *lost = record.LostSince(effects.taken);
    std::vector<PlayedSound> taken(record.From(effects.taken), record.end());
    // Moves the mark to the total, so the next call starts after these sounds.
    effects.taken = record.Total();
    return taken;
}

}  // namespace twinless

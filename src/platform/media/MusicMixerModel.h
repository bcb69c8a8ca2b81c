#pragma once
// The music mixer's state without a sound card: the stems, the gain of each stem as snapshots
// blend over their durations, and the exposed "musicVol" parameter in decibels. Audio devices
// keep one and turn its gains into their sources' volumes.
#include <string>
#include <vector>

#include "platform/media/AudioDevice.h"

namespace twinless {

// 10^(dB/20): 0 dB is 1, -80 dB is 0.0001, +5 dB about 1.78.
float DecibelsToGain(float decibels);

class MusicMixerModel : public IMusicMixer {
public:
    static constexpr const char* kVolumeParameter = "musicVol";

    void SetStems(std::vector<AudioClipPtr> stems) override;
    // Gains blend linearly from where they stand to the snapshot's over `seconds` (0: at once).
    // A snapshot lists one gain per stem; stems it leaves out are silent.
    void TransitionTo(const MixerSnapshot& snapshot, float seconds) override;
    const std::string& CurrentSnapshot() const override { return currentSnapshot; }
    // Only "musicVol" is exposed; other names are refused with a warning.
    void SetFloat(const std::string& parameter, float value) override;
    float GetFloat(const std::string& parameter) const override;

    void Advance(float seconds);
    const std::vector<AudioClipPtr>& Stems() const { return stems; }
    size_t StemCount() const { return gains.size(); }
    // Lets go of the stems' samples once a device has its own copy; gains and snapshots go on.
    void ReleaseStems() { stems.clear(); }
    // Each stem's gain, snapshot blend times the volume parameter.
    std::vector<float> EffectiveGains() const;
    const std::vector<float>& StemGains() const { return gains; }
    // Stems changed since the last call (an audio device then rebuilds its sources).
    bool TakeStemsChanged();
    // A snapshot blend is under way, or new stems wait to be taken.
    bool Busy() const { return stemsChanged || (duration > 0 && elapsed < duration); }

private:
    std::vector<AudioClipPtr> stems;
    std::vector<float> gains, startGains, targetGains;
    float elapsed = 0, duration = 0;
    std::string currentSnapshot;
    float volumeDecibels = 0;
    bool stemsChanged = false;
};

}  // namespace twinless

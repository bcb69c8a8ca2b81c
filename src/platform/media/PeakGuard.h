#pragma once
// The master's limiter. Everything the game plays is known before it is heard (clips and the
// music's next buffers), so the loudest sample each part will still play is known too; while
// their sum would pass the ceiling the master gain comes down at once, before the sound starts,
// and goes back up slowly afterwards. The sum of the parts' peaks is never below the mix's peak,
// so the mix never passes the ceiling.
#include <cstddef>
#include <vector>

#include "platform/media/AudioDevice.h"

namespace twinless {

// For each block of a clip, the loudest sample from that block to the clip's end.
class RemainingPeaks {
  public:
    static constexpr size_t kBlock = 512;
    explicit RemainingPeaks(const AudioClip& clip);
    // The loudest sample at or after `sample`; 0 past the end.
    float From(size_t sample) const;

  private:
    std::vector<float> peaks;
};

class PeakGuard {
  public:
    // The ceiling is the loudest sample value allowed out; the release is how long the gain
    // takes to climb back from a cut.
    PeakGuard(float ceiling, float releaseSeconds) : ceiling(ceiling), release(releaseSeconds) {}
    // `coming`: the sum of every part's loudest sample still to come; `seconds`: time since the
    // last call. Answers the master gain to use from now on.
    float Update(float coming, float seconds);
    float Gain() const { return gain; }

  private:
    float ceiling, release;
    float gain = 1;
};

// -1 dBTP with room for the peaks between samples, for resampling and for the device's own
// smoothing of a gain change over its first milliseconds: 0.8 is -1.9 dBFS.
inline constexpr float kMasterCeiling = 0.8f;

}  // namespace twinless

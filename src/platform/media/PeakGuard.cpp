/*
 * Keeps the loudest sample still ahead in a clip, and turns a sum of such peaks into a gain that
 * drops at once and recovers gradually.
 */
#include "platform/media/PeakGuard.h"

#include <algorithm>
#include <cmath>

namespace twinless {

RemainingPeaks::RemainingPeaks(const AudioClip& clip) {
    const size_t blocks = (clip.samples.size() + kBlock - 1) / kBlock;
    peaks.assign(blocks, 0.0f);
    for (size_t i = 0; i < clip.samples.size(); ++i)
        peaks[i / kBlock] = std::max(peaks[i / kBlock], std::fabs(clip.At(i)));
    // Runs backwards so that each block takes in the later ones: peaks 0.2, 0.9, 0.4 become 0.9,
    // 0.9, 0.4.
    for (size_t b = blocks; b-- > 1;) peaks[b - 1] = std::max(peaks[b - 1], peaks[b]);
}

float RemainingPeaks::From(size_t sample) const {
    const size_t block = sample / kBlock;
    return block < peaks.size() ? peaks[block] : 0.0f;
}

float PeakGuard::Update(float coming, float seconds) {
    // With a ceiling of 0.8, a coming sum of 1.6 needs a gain of 0.5.
    const float needed = coming > ceiling ? ceiling / coming : 1.0f;
    if (needed < gain) {
        gain = needed;
    } else if (gain < needed) {
        // Back up along a straight line in decibels: a cut of 6 dB heals in one release time.
        const float step = std::pow(2.0f, std::max(0.0f, seconds) / std::max(release, 1e-3f));
        gain = std::min(needed, gain * step);
    }
    return gain;
}

}  // namespace twinless

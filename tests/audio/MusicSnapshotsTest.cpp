#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/MusicLoop.h"

namespace twinless {
namespace {

double MixLoudness(const std::vector<AudioClipPtr>& stems, const std::vector<float>& gains) {
    const size_t length = stems[0]->samples.size();
    double energy = 0;
    for (size_t i = 0; i < length; ++i) {
        double sample = 0;
        for (size_t s = 0; s < stems.size(); ++s) sample += gains[s] * stems[s]->samples[i];
        energy += sample * sample;
    }
    return 10 * std::log10(energy / double(length));
}

// Switching sets changes the instrumentation, not the level: every full mix sits within a decibel
// of the others, and no two sets sound alike (their stem gains differ clearly).
TEST(MusicSnapshots, EverySetSoundsItsOwnAtTheSameLoudness) {
    const std::vector<AudioClipPtr> stems = SynthesiseMusicStems();
    const std::vector<SetMusicMix> mixes = MusicMixes();
    std::vector<double> loudness;
    for (const SetMusicMix& mix : mixes) loudness.push_back(MixLoudness(stems, mix.fullTrack.stemGains));
    auto [quietest, loudest] = std::minmax_element(loudness.begin(), loudness.end());
    EXPECT_LT(*loudest - *quietest, 1.0) << "loudest " << *loudest << " dB, quietest " << *quietest << " dB";
    for (size_t a = 0; a < mixes.size(); ++a) {
        for (size_t b = a + 1; b < mixes.size(); ++b) {
            double distance = 0;
            for (size_t s = 0; s < stems.size(); ++s) {
                double d = mixes[a].fullTrack.stemGains[s] - mixes[b].fullTrack.stemGains[s];
                distance += d * d;
            }
            EXPECT_GT(std::sqrt(distance), 0.4) << mixes[a].fullTrack.name << " and " << mixes[b].fullTrack.name;
        }
    }
}

}  // namespace
}  // namespace twinless

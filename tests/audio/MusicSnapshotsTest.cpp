#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/MusicLoop.h"

namespace twinless {
namespace {

// Every stem over the whole loop, each bar's tail added into the bars after it (and the last
// bar's into the first), as the mixer plays them.
std::vector<std::vector<float>> WholeLoop(const IMusicScore& score) {
    const size_t bar = score.BarFrames(), length = bar * size_t(score.Bars());
    std::vector<std::vector<float>> stems(size_t(score.StemCount()),
                                          std::vector<float>(length, 0.0f));
    std::vector<float> buffer(bar + score.TailFrames());
    for (int s = 0; s < score.StemCount(); ++s)
        for (int b = 0; b < score.Bars(); ++b) {
            std::fill(buffer.begin(), buffer.end(), 0.0f);
            score.RenderBar(s, b, buffer.data());
            for (size_t i = 0; i < buffer.size(); ++i)
                stems[size_t(s)][(size_t(b) * bar + i) % length] += buffer[i];
        }
    return stems;
}

// Switching sets changes the instrumentation, not the level: every full mix over the whole loop
// sits within 3 dB of the others (the recording stage measures them as heard, in LUFS and through
// a phone's speaker), and each set's mix brings in its own lead alone.
TEST(MusicSnapshots, EverySetSoundsItsOwnAtTheSameLoudness) {
    const MusicScorePtr score = MakeMusicScore();
    const auto stems = WholeLoop(*score);
    const std::vector<SetMusicMix> mixes = MusicMixes();
    std::vector<double> loudness;
    for (const SetMusicMix& mix : mixes) {
        double energy = 0;
        for (size_t i = 0; i < stems[0].size(); ++i) {
            double sample = 0;
            for (size_t s = 0; s < stems.size(); ++s)
                sample += mix.fullTrack.stemGains[s] * stems[s][i];
            energy += sample * sample;
        }
        loudness.push_back(10 * std::log10(energy / double(stems[0].size())));
        for (int other = 0; other < CollectableTypeCount(); ++other) {
            const size_t lead = size_t(MusicStem::firstLead) + size_t(other);
            EXPECT_EQ(mix.fullTrack.stemGains[lead] > 0, other == int(mix.type))
                << mix.fullTrack.name << " " << other;
        }
    }
    auto [quietest, loudest] = std::minmax_element(loudness.begin(), loudness.end());
    EXPECT_LT(*loudest - *quietest, 3.0)
        << "loudest " << *loudest << " dB, quietest " << *quietest << " dB";
}

}  // namespace
}  // namespace twinless

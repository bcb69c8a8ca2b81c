#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "content/MusicLoop.h"
#include "content/LowTimeTick.h"
#include "content/SoundEffects.h"

using namespace twinless;

namespace {

float Peak(const std::vector<float>& samples, size_t begin, size_t end) {
    float peak = 0;
    for (size_t i = begin; i < end && i < samples.size(); ++i) peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

// Frequency from upward zero crossings in [begin, end).
double CrossingFrequency(const AudioClip& clip, size_t begin, size_t end) {
    int crossings = 0;
    size_t first = 0, last = 0;
    for (size_t i = begin + 1; i < end; ++i)
        if (clip.samples[i - 1] < 0 && clip.samples[i] >= 0) {
            if (crossings++ == 0) first = i;
            last = i;
        }
    return crossings < 2 ? 0 : double(crossings - 1) * clip.sampleRate / double(last - first);
}

}  // namespace

TEST(SoundEffects, EightShortSoftClipsInTheSoundsOrder) {
    const auto clips = SynthesiseSoundEffects();
    const std::vector<std::string> names = {"menuPositive",     "menuNegitive", "menuInvalid",        "menuUnlock",
                                            "correctSelection", "correctChime", "incorrectSelection", "gameEndChime"};
    ASSERT_EQ(clips.size(), names.size());
    for (size_t i = 0; i < clips.size(); ++i) {
        const AudioClip& clip = *clips[i];
        SCOPED_TRACE(clip.name);
        EXPECT_EQ(clip.name, names[i]);
        EXPECT_EQ(clip.sampleRate, kSoundEffectSampleRate);
        EXPECT_GT(clip.Length(), 0.1f);
        EXPECT_LE(clip.Length(), 2.0f);
        const float peak = Peak(clip.samples, 0, clip.samples.size());
        EXPECT_GT(peak, 0.3f);
        EXPECT_LE(peak, 0.7f);  // headroom: several effects may overlap
        // No click: the clip fades in over a few milliseconds and ends in silence.
        const size_t ms = size_t(clip.sampleRate / 1000);
        EXPECT_LT(Peak(clip.samples, 0, ms / 2), 0.05f * peak);
        EXPECT_LT(Peak(clip.samples, clip.samples.size() - ms, clip.samples.size()), 0.05f * peak);
    }
}

TEST(SoundEffects, MovingOnRisesAndGoingBackFalls) {
    const auto clips = SynthesiseSoundEffects();
    const AudioClip& positive = *clips[0];
    const AudioClip& negative = *clips[1];
    const size_t rate = size_t(positive.sampleRate);
    // The first note sounds alone for 70 ms; the second is the stronger one from 120 ms on.
    const double positiveFirst = CrossingFrequency(positive, rate * 5 / 1000, rate * 65 / 1000);
    const double positiveSecond = CrossingFrequency(positive, rate * 120 / 1000, rate * 180 / 1000);
    EXPECT_NEAR(positiveFirst, 523.3, 15);   // C5
    EXPECT_NEAR(positiveSecond, 784.0, 25);  // G5
    const double negativeFirst = CrossingFrequency(negative, rate * 5 / 1000, rate * 65 / 1000);
    const double negativeSecond = CrossingFrequency(negative, rate * 120 / 1000, rate * 180 / 1000);
    EXPECT_GT(negativeFirst, negativeSecond * 1.3);
}

TEST(MusicLoop, StemsLoopInSyncWithoutASeam) {
    const auto stems = SynthesiseMusicStems();
    const std::vector<std::string> names = {"pad", "bass", "bells", "plucks", "percussion"};
    ASSERT_EQ(stems.size(), names.size());
    const size_t length = size_t(kMusicSampleRate * kMusicBars * 4 * 60 / kMusicTempo);
    float total = 0;
    for (size_t i = 0; i < stems.size(); ++i) {
        const AudioClip& stem = *stems[i];
        SCOPED_TRACE(stem.name);
        EXPECT_EQ(stem.name, names[i]);
        EXPECT_EQ(stem.sampleRate, kMusicSampleRate);
        EXPECT_EQ(stem.samples.size(), length);  // equal lengths keep the stems together
        const float peak = Peak(stem.samples, 0, stem.samples.size());
        EXPECT_GT(peak, 0.05f);
        total += peak;
        // The jump from the last sample back to the first is no larger than the stem's own
        // largest step between neighbours: the loop point is inaudible.
        float largestStep = 0;
        for (size_t s = 1; s < stem.samples.size(); ++s)
            largestStep = std::max(largestStep, std::fabs(stem.samples[s] - stem.samples[s - 1]));
        EXPECT_LE(std::fabs(stem.samples.front() - stem.samples.back()), largestStep);
    }
    // Every stem at full gain and "musicVol" at its +5 dB top still does not clip.
    EXPECT_LT(total * 1.7783f, 1.0f);
}

TEST(MusicLoop, EverySetHasItsOwnFullAndSoftMix) {
    const auto mixes = MusicMixes();
    const size_t stems = SynthesiseMusicStems().size();
    ASSERT_EQ(mixes.size(), size_t(kCollectableTypeCount));
    std::set<std::vector<float>> distinct;
    for (size_t i = 0; i < mixes.size(); ++i) {
        const SetMusicMix& mix = mixes[i];
        EXPECT_EQ(mix.type, CollectableType(i));
        EXPECT_EQ(mix.fullTrack.name, CollectableTypeName(mix.type));
        EXPECT_EQ(mix.softTrack.name, std::string(CollectableTypeName(mix.type)) + "Soft");
        ASSERT_EQ(mix.fullTrack.stemGains.size(), stems);
        ASSERT_EQ(mix.softTrack.stemGains.size(), stems);
        for (size_t s = 0; s < stems; ++s) {
            EXPECT_GE(mix.fullTrack.stemGains[s], 0);
            EXPECT_LE(mix.fullTrack.stemGains[s], 1);
            EXPECT_LE(mix.softTrack.stemGains[s], mix.fullTrack.stemGains[s]);
        }
        distinct.insert(mix.fullTrack.stemGains);
    }
    EXPECT_EQ(distinct.size(), mixes.size());
}

TEST(SoundEffects, TheLowTimeTickIsAShortSoftKnockWithoutAClick) {
    const AudioClipPtr tick = SynthesiseLowTimeTick();
    const auto clips = SynthesiseSoundEffects();
    EXPECT_EQ(tick->name, "lowTimeTick");
    EXPECT_LE(tick->Length(), 0.12f);  // a tick, over long before the next second
    const float peak = Peak(tick->samples, 0, tick->samples.size());
    // Heard once a second under the music: well under the correct sound.
    EXPECT_LT(peak, 0.7f * Peak(clips[4]->samples, 0, clips[4]->samples.size()));
    const size_t ms = size_t(tick->sampleRate / 1000);
    EXPECT_LT(Peak(tick->samples, 0, ms / 4), 0.2f * peak);
    EXPECT_LT(Peak(tick->samples, tick->samples.size() - ms, tick->samples.size()), 0.05f * peak);
}

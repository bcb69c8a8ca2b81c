#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <type_traits>

#include "content/LowTimeTick.h"
#include "content/MusicLoop.h"
#include "content/SoundEffects.h"

using namespace twinless;

namespace {

// Of a clip's 16-bit samples or of a music bar's floats, from -1 to 1.
template <typename Sample>
float Peak(const std::vector<Sample>& samples, size_t begin, size_t end) {
    const float fullScale = std::is_integral_v<Sample> ? 32767.0f : 1.0f;
    float peak = 0;
    for (size_t i = begin; i < end && i < samples.size(); ++i)
        peak = std::max(peak, std::fabs(float(samples[i]) / fullScale));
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

TEST(SoundEffects, ShortSoftClipsInTheSoundsOrder) {
    // The new best's fanfare is made apart (it follows the clock's tick) and shares their rules.
    auto clips = SynthesiseSoundEffects();
    clips.push_back(SynthesiseNewBest());
    const std::vector<std::string> names = {
        "menuPositive",       "menuNegitive",     "menuInvalid",
        "menuUnlock",         "correctSelection", "correctChime",
        "incorrectSelection", "gameEndChime",     "hint",
        "gameStart",          "results",          "newBest"};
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
        EXPECT_LE(peak, 0.9f);
        // No click: the clip fades in over a few milliseconds and ends in silence.
        const size_t ms = size_t(clip.sampleRate / 1000);
        EXPECT_LT(Peak(clip.samples, 0, ms / 2), 0.05f * peak);
        EXPECT_LT(Peak(clip.samples, clip.samples.size() - ms, clip.samples.size()), 0.05f * peak);
    }
    // A miss and a refusal are gentler than a find; a hint is the softest of all.
    const float find = Peak(clips[4]->samples, 0, clips[4]->samples.size());
    for (size_t gentle : {2u, 6u, 8u})
        EXPECT_LT(Peak(clips[gentle]->samples, 0, clips[gentle]->samples.size()), find)
            << names[gentle];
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

// Every bar of every stem: finite, well under full scale, and every note over before the end of
// the tail the mixer keeps (a note cut off there would click).
TEST(MusicLoop, BarsStayWithinTheirTails) {
    const MusicScorePtr score = MakeMusicScore();
    EXPECT_EQ(score->StemCount(), MusicStemCount());
    EXPECT_EQ(score->Bars(), kMusicBars);
    EXPECT_EQ(score->BarFrames(), size_t(kMusicSampleRate * 4 * 60 / kMusicTempo));
    const size_t length = score->BarFrames() + score->TailFrames();
    const size_t ms = size_t(kMusicSampleRate / 1000);
    std::vector<float> bar(length);
    for (int stem = 0; stem < score->StemCount(); ++stem)
        for (int b = 0; b < score->Bars(); ++b) {
            SCOPED_TRACE("stem " + std::to_string(stem) + ", bar " + std::to_string(b));
            std::fill(bar.begin(), bar.end(), 0.0f);
            score->RenderBar(stem, b, bar.data());
            float peak = 0;
            for (float value : bar) {
                ASSERT_TRUE(std::isfinite(value));
                peak = std::max(peak, std::fabs(value));
            }
            EXPECT_LT(peak, 0.8f);
            EXPECT_LE(Peak(bar, length - 5 * ms, length), 1e-4f);
        }
}

TEST(MusicLoop, EverySetHasItsOwnFullAndSoftMix) {
    const auto mixes = MusicMixes();
    const size_t stems = size_t(MusicStemCount());
    ASSERT_EQ(mixes.size(), size_t(CollectableTypeCount()));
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

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/media/MusicMixerModel.h"

using namespace twinless;

namespace {
std::vector<AudioClipPtr> Stems(size_t count) {
    std::vector<AudioClipPtr> stems;
    for (size_t i = 0; i < count; ++i) stems.push_back(std::make_shared<AudioClip>());
    return stems;
}
}  // namespace

TEST(MusicMixerModel, DecibelsBecomeGains) {
    struct Case {
        float decibels, gain;
    };
    // The music volume curve's ends and middle: +5 dB, -37.5 dB, -80 dB.
    for (const Case& c : std::vector<Case>{{0, 1}, {5, 1.7783f}, {-37.5f, 0.013335f}, {-80, 0.0001f}, {-6, 0.50119f}})
        EXPECT_NEAR(DecibelsToGain(c.decibels), c.gain, c.gain * 1e-3f) << c.decibels;
}

TEST(MusicMixerModel, SnapshotsBlendOverTheirDurationAndApplyAtOnceWithoutOne) {
    MusicMixerModel mixer;
    mixer.SetStems(Stems(3));
    EXPECT_EQ(mixer.StemGains(), (std::vector<float>{0, 0, 0}));  // silent until a snapshot
    mixer.TransitionTo({"gem", {1, 0.5f, 0}}, 0);
    EXPECT_EQ(mixer.CurrentSnapshot(), "gem");
    EXPECT_EQ(mixer.StemGains(), (std::vector<float>{1, 0.5f, 0}));

    mixer.TransitionTo({"winter", {0, 1, 1}}, 2);
    EXPECT_EQ(mixer.CurrentSnapshot(), "winter");
    mixer.Advance(0.5f);
    EXPECT_NEAR(mixer.StemGains()[0], 0.75f, 1e-6);
    EXPECT_NEAR(mixer.StemGains()[1], 0.625f, 1e-6);
    mixer.Advance(10);
    EXPECT_EQ(mixer.StemGains(), (std::vector<float>{0, 1, 1}));

    // A snapshot that names fewer stems silences the rest; gains beyond 0..1 are clamped.
    mixer.TransitionTo({"short", {2}}, 0);
    EXPECT_EQ(mixer.StemGains(), (std::vector<float>{1, 0, 0}));
}

TEST(MusicMixerModel, MusicVolScalesEveryStemAndOtherParametersAreRefused) {
    MusicMixerModel mixer;
    mixer.SetStems(Stems(2));
    mixer.TransitionTo({"gem", {1, 0.5f}}, 0);
    mixer.SetFloat("musicVol", -80);
    EXPECT_EQ(mixer.GetFloat("musicVol"), -80);
    EXPECT_NEAR(mixer.EffectiveGains()[0], 0.0001f, 1e-7);
    EXPECT_NEAR(mixer.EffectiveGains()[1], 0.00005f, 1e-7);
    LogCapture log;
    mixer.SetFloat("effectsVol", 3);
    EXPECT_EQ(log.Count(LogLevel::warning), 1);
    EXPECT_EQ(mixer.GetFloat("effectsVol"), 0);
    mixer.SetFloat("musicVol", std::numeric_limits<float>::quiet_NaN());  // ignored, not poisoning the mix
    EXPECT_EQ(mixer.GetFloat("musicVol"), -80);
}

TEST(MusicMixerModel, NewStemsAreReportedOnceAndStartSilent) {
    MusicMixerModel mixer;
    EXPECT_FALSE(mixer.TakeStemsChanged());
    mixer.SetStems(Stems(2));
    EXPECT_TRUE(mixer.TakeStemsChanged());
    EXPECT_FALSE(mixer.TakeStemsChanged());
    EXPECT_EQ(mixer.EffectiveGains(), (std::vector<float>{0, 0}));
}

TEST(MusicMixerModel, ReleasedStemsKeepTheirGainsAndSnapshots) {
    MusicMixerModel mixer;
    auto stems = Stems(2);
    std::weak_ptr<const AudioClip> first = stems[0];
    mixer.SetStems(std::move(stems));
    mixer.ReleaseStems();  // a device has its own copy of the samples now
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(mixer.StemCount(), 2u);
    mixer.TransitionTo({"gem", {0.5f, 1}}, 0);
    EXPECT_EQ(mixer.EffectiveGains(), (std::vector<float>{0.5f, 1}));
    mixer.TransitionTo({"winter", {1, 0}}, 0);
    EXPECT_EQ(mixer.EffectiveGains(), (std::vector<float>{1, 0}));
}

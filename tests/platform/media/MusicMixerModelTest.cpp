#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Log.h"
#include "platform/media/MusicMixerModel.h"

using namespace twinless;

namespace {

// Stems that hold a constant level (stem i at `level` * (i + 1), 0.1 unless given) through bars of
// 100 frames, with a count of the bars made, so that gains and blends can be read off the mix
// directly.
class FlatScore final : public IMusicScore {
  public:
    explicit FlatScore(int stems, size_t tail = 0, float level = 0.1f)
        : stems(stems), tail(tail), level(level) {}
    int SampleRate() const override { return 1000; }
    int StemCount() const override { return stems; }
    int Bars() const override { return 4; }
    int BeatsPerBar() const override { return 4; }
    size_t BarFrames() const override { return 100; }
    size_t TailFrames() const override { return tail; }
    float StemPan(int) const override { return 0; }
    void RenderBar(int stem, int, float* out) const override {
        ++made;
        for (size_t i = 0; i < BarFrames(); ++i) out[i] += level * float(stem + 1);
        // A tail that rings on into the next bar at half the level.
        for (size_t i = 0; i < tail; ++i) out[BarFrames() + i] += level / 2 * float(stem + 1);
    }
    int stems;
    size_t tail;
    float level;
    mutable int made = 0;
};

// The left channel of the next `frames` frames.
std::vector<float> Left(MusicMixerModel& mixer, size_t frames) {
    std::vector<float> out(2 * frames);
    mixer.Render(out.data(), frames);
    std::vector<float> left(frames);
    for (size_t i = 0; i < frames; ++i) left[i] = out[2 * i];
    return left;
}

MusicMixerModel Playing(std::shared_ptr<FlatScore> score, MixerSnapshot snapshot) {
    MusicMixerModel mixer;
    mixer.SetScore(score);
    mixer.TransitionTo(snapshot, 0);
    mixer.SetFloat("musicVol", 0);
    Left(mixer, 2000);  // past the fade-in
    return mixer;
}

}  // namespace

TEST(MusicMixerModel, DecibelsBecomeGains) {
    struct Case {
        float decibels, gain;
    };
    // The music volume curve's ends and middle: +5 dB, -37.5 dB, -80 dB.
    for (const Case& c : std::vector<Case>{
             {0, 1}, {5, 1.7783f}, {-37.5f, 0.013335f}, {-80, 0.0001f}, {-6, 0.50119f}})
        EXPECT_NEAR(DecibelsToGain(c.decibels), c.gain, c.gain * 1e-3f) << c.decibels;
}

TEST(MusicMixerModel, TheFirstVolumeFadesTheMusicInFromSilence) {
    MusicMixerModel mixer;
    mixer.SetScore(std::make_shared<FlatScore>(1));
    mixer.TransitionTo({"one", {1}}, 0);
    EXPECT_EQ(Left(mixer, 100),
              std::vector<float>(100, 0.0f));  // no volume yet: nothing, and no time passes
    EXPECT_EQ(mixer.FramesPlayed(), 0u);
    mixer.SetFloat("musicVol", 0);
    const std::vector<float> fade = Left(mixer, 1600);
    EXPECT_LT(fade[0], 0.001f);
    EXPECT_NEAR(fade[750], 0.05f, 0.002f);  // half way through the 1.5 s fade
    EXPECT_NEAR(fade[1550], 0.1f, 1e-5f);
    for (size_t i = 1; i < fade.size(); ++i) ASSERT_GE(fade[i] + 1e-6f, fade[i - 1]) << i;
}

TEST(MusicMixerModel, VolumeChangesAndDuckingGlideInsteadOfJumping) {
    auto score = std::make_shared<FlatScore>(1);
    MusicMixerModel mixer = Playing(score, {"one", {1}});
    struct Case {
        const char* what;
        float musicVol, ducking;
        float glide;  // seconds
        float level;  // where the mix ends
    };
    for (const Case& c : std::vector<Case>{{"muting for the pause", -80, 0, 0.3f, 0},
                                           {"coming back", 0, 0, 0.3f, 0.1f},
                                           {"ducking under a menu", 0, -6, 0.4f, 0.1f * 0.5012f},
                                           {"lifting again", 0, 0, 0.4f, 0.1f}}) {
        SCOPED_TRACE(c.what);
        const float from = Left(mixer, 1).back();
        mixer.SetFloat("musicVol", c.musicVol);
        mixer.SetDucking(c.ducking);
        const std::vector<float> change = Left(mixer, size_t(c.glide * 1000) + 20);
        const float halfway = change[size_t(c.glide * 500)];
        EXPECT_NEAR(halfway, (from + c.level) / 2, 0.004f);
        EXPECT_NEAR(change.back(), c.level, 1e-5f);
    }
    LogCapture log;
    mixer.SetFloat("effectsVol", 3);  // not exposed
    EXPECT_EQ(log.Count(LogLevel::warning), 1);
    mixer.SetFloat("musicVol",
                   std::numeric_limits<float>::quiet_NaN());  // ignored, not poisoning the mix
    EXPECT_EQ(mixer.GetFloat("musicVol"), 0);
}

TEST(MusicMixerModel, ASnapshotWithADurationBlendsFromTheNextBeat) {
    auto score = std::make_shared<FlatScore>(2);
    MusicMixerModel mixer = Playing(score, {"low", {1, 0}});
    Left(mixer, 10);  // 2010 frames in: the next beat (25 frames) is at 2025
    mixer.TransitionTo({"high", {0, 1}}, 0.1f);
    EXPECT_EQ(mixer.CurrentSnapshot(), "high");
    const std::vector<float> blend = Left(mixer, 200);
    EXPECT_NEAR(blend[0], 0.1f, 1e-5f);  // the beat has not come yet
    EXPECT_NEAR(blend[14], 0.1f, 1e-5f);
    EXPECT_NEAR(blend[65], 0.15f, 2e-3f);  // half way: 0.5 * 0.1 + 0.5 * 0.2
    EXPECT_NEAR(blend[199], 0.2f, 1e-5f);
    EXPECT_EQ(mixer.StemGains(), (std::vector<float>{0, 1}));

    // Without a duration the gains change at once; a snapshot naming fewer stems silences the rest.
    mixer.TransitionTo({"short", {2}}, 0);
    EXPECT_EQ(mixer.StemGains(), (std::vector<float>{1, 0}));
    EXPECT_NEAR(Left(mixer, 1)[0], 0.1f, 1e-5f);
}

TEST(MusicMixerModel, BarsRingIntoTheNextAndSilentStemsAreNotMade) {
    auto score = std::make_shared<FlatScore>(3, 20);
    MusicMixerModel mixer = Playing(score, {"first", {1, 0, 0}});
    // Only the one stem that sounds is ever made: 20 bars so far.
    EXPECT_EQ(score->made, 20);
    // A bar's tail adds to the start of the next one, also across the loop's end.
    while (mixer.LoopPosition() != 0) Left(mixer, 1);
    const std::vector<float> join = Left(mixer, 30);
    EXPECT_NEAR(join[0], 0.15f, 1e-5f);
    EXPECT_NEAR(join[19], 0.15f, 1e-5f);
    EXPECT_NEAR(join[20], 0.1f, 1e-5f);
    // Made ahead of time, a frame at a time: the coming bar is ready before it is needed.
    mixer.PrepareAhead();
    const int made = score->made;
    Left(mixer, 100);
    EXPECT_EQ(score->made, made);
}

TEST(MusicMixerModel, BarsKeepTheirLevelFromTheQuietestToBeyondFullScale) {
    // Bars are held in 16 bits: each keeps its own level, with the tail rung into it, however
    // quiet or loud (a stem may go past 1 before the mix's gains).
    for (const float level : {1e-4f, 0.3f, 3.0f}) {
        MusicMixerModel mixer = Playing(std::make_shared<FlatScore>(1, 20, level), {"one", {1}});
        while (mixer.LoopPosition() != 0) Left(mixer, 1);
        const std::vector<float> join = Left(mixer, 30);
        EXPECT_NEAR(join[0], 1.5f * level, 1.5f * level * 1e-4f) << level;
        EXPECT_NEAR(join[25], level, level * 1e-4f) << level;
    }
}

TEST(MusicMixerModel, AScoreThatComesAfterTheSnapshotAndVolumePlaysThem) {
    MusicMixerModel mixer;
    mixer.TransitionTo({"low", {0, 1}}, 0);
    mixer.SetFloat("musicVol", 0);
    mixer.SetScore(std::make_shared<FlatScore>(2));
    EXPECT_EQ(mixer.StemGains(), (std::vector<float>{0, 1}));
    EXPECT_NEAR(Left(mixer, 2000).back(), 0.2f, 1e-5f);  // faded in
}

TEST(MusicMixerModel, WithoutADeviceTheMusicStillKeepsTime) {
    auto score = std::make_shared<FlatScore>(2);
    MusicMixerModel mixer;
    mixer.SetScore(score);
    EXPECT_TRUE(mixer.TakeScoreChanged());
    EXPECT_FALSE(mixer.TakeScoreChanged());
    mixer.TransitionTo({"low", {1, 0}}, 0);
    mixer.SetFloat("musicVol", -6);
    mixer.TransitionTo({"high", {0, 1}}, 0.5f);
    mixer.Advance(2.0f);
    EXPECT_EQ(mixer.StemGains(), (std::vector<float>{0, 1}));
    EXPECT_NEAR(mixer.MasterGain(), DecibelsToGain(-6), 1e-4f);
    EXPECT_EQ(score->made, 0);  // nothing is heard, so nothing is made
}

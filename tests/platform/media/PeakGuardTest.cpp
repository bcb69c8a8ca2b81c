#include <gtest/gtest.h>

#include "platform/media/PeakGuard.h"

using namespace twinless;

TEST(RemainingPeaks, TheLoudestSampleStillToComeFromAnyPoint) {
    AudioClip clip;
    clip.samples.assign(3 * RemainingPeaks::kBlock, AudioClip::Sample(0.1f));
    clip.samples[10] = AudioClip::Sample(-0.9f);                         // in the first block
    clip.samples[RemainingPeaks::kBlock + 5] = AudioClip::Sample(0.5f);  // in the second
    const RemainingPeaks peaks(clip);
    struct Case {
        size_t from;
        float peak;
    };
    for (const Case& c : std::vector<Case>{{0, 0.9f},
                                           {RemainingPeaks::kBlock, 0.5f},
                                           {2 * RemainingPeaks::kBlock, 0.1f},
                                           {3 * RemainingPeaks::kBlock, 0.0f},  // played out
                                           {100 * RemainingPeaks::kBlock, 0.0f}})
        EXPECT_NEAR(peaks.From(c.from), c.peak, 1e-4f) << c.from;  // to the nearest sample
}

TEST(PeakGuard, CutsAtOnceAndHealsSlowly) {
    PeakGuard guard(0.8f, 0.5f);
    EXPECT_FLOAT_EQ(guard.Update(0.5f, 0.016f), 1.0f);  // room to spare: nothing to do
    EXPECT_FLOAT_EQ(guard.Update(1.6f, 0.0f), 0.5f);  // twice the ceiling: half, before it is heard
    EXPECT_LE(1.6f * guard.Gain(), 0.8f);
    // Once the loud part has passed, 6 dB come back over one release time, not at once.
    EXPECT_NEAR(guard.Update(0.4f, 0.25f), 0.5f * 1.41421f, 1e-4f);
    EXPECT_NEAR(guard.Update(0.4f, 0.25f), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(guard.Update(0.4f, 1.0f), 1.0f);  // and never above unity
}

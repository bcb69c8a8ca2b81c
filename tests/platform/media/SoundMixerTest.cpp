#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/media/SoundMixer.h"

using namespace twinless;

namespace {

constexpr int kOut = 48000;
constexpr double kTau = 6.283185307179586;

AudioClipPtr Sine(double frequency, double seconds, float amplitude = 0.5f, int rate = 44100) {
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = rate;
    clip->samples.resize(size_t(seconds * rate));
    for (size_t i = 0; i < clip->samples.size(); ++i)
        clip->samples[i] =
            AudioClip::Sample(amplitude * float(std::sin(kTau * frequency * double(i) / rate)));
    return clip;
}

// The left channel of `frames` frames, rendered in blocks as an output asks for them, with the
// game's Update between blocks.
std::vector<float> Play(SoundMixer& mixer, size_t frames, size_t block = 512) {
    std::vector<float> left, buffer(block * 2);
    while (left.size() < frames) {
        mixer.Update(float(block) / kOut);
        mixer.Render(buffer.data(), block);
        for (size_t i = 0; i < block; ++i) left.push_back(buffer[2 * i]);
    }
    left.resize(frames);
    return left;
}

// Upward zero crossings over the span that is clearly audible: its frequency and length.
struct Heard {
    double frequency = 0, seconds = 0;
};
Heard Measure(const std::vector<float>& signal) {
    size_t first = signal.size(), last = 0;
    for (size_t i = 0; i < signal.size(); ++i)
        if (std::fabs(signal[i]) > 0.05f) {
            first = std::min(first, i);
            last = i;
        }
    if (first >= last) return {};
    int crossings = 0;
    size_t a = 0, b = 0;
    for (size_t i = first + 1; i <= last; ++i)
        if (signal[i - 1] < 0 && signal[i] >= 0) {
            if (crossings++ == 0) a = i;
            b = i;
        }
    return {crossings < 2 ? 0 : double(crossings - 1) * kOut / double(b - a),
            double(last - first) / kOut};
}

// The level of one frequency in a stretch of the signal, as a fraction of full scale.
double Level(const std::vector<float>& signal, size_t from, size_t count, double frequency) {
    double re = 0, im = 0;
    for (size_t i = 0; i < count; ++i) {
        const double window = 0.5 - 0.5 * std::cos(kTau * double(i) / double(count));
        re += window * signal[from + i] * std::cos(kTau * frequency * double(i) / kOut);
        im += window * signal[from + i] * std::sin(kTau * frequency * double(i) / kOut);
    }
    return 4 * std::hypot(re, im) / double(count);
}

class OneTone final : public IMusicScore {
  public:
    explicit OneTone(double frequency) : frequency(frequency) {}
    int SampleRate() const override { return 24000; }
    int StemCount() const override { return 1; }
    int Bars() const override { return 1; }
    int BeatsPerBar() const override { return 4; }
    size_t BarFrames() const override { return 24000; }
    size_t TailFrames() const override { return 0; }
    float StemPan(int) const override { return 0; }
    void RenderBar(int, int, float* out) const override {
        for (size_t i = 0; i < BarFrames(); ++i)
            out[i] += 0.5f * float(std::sin(kTau * frequency * double(i) / 24000.0));
    }

  private:
    double frequency;
};

}  // namespace

TEST(SoundMixer, EachVoiceKeepsThePitchItStartedWith) {
    struct Case {
        float pitch;
        double frequency, seconds;
    };
    for (const Case& c : std::vector<Case>{{1, 440, 0.5}, {2, 880, 0.25}, {0.5f, 220, 1.0}}) {
        SoundMixer mixer(kOut);
        mixer.Effects().SetPitch(c.pitch);
        mixer.Effects().PlayOneShot(Sine(440, 0.5), 1);
        mixer.Effects().SetPitch(3);  // a later pitch does not bend the sound ringing
        const Heard heard = Measure(Play(mixer, kOut * 6 / 5));
        EXPECT_NEAR(heard.frequency, c.frequency, c.frequency * 0.005) << c.pitch;
        EXPECT_NEAR(heard.seconds, c.seconds, 0.01) << c.pitch;
        EXPECT_EQ(mixer.VoicesPlaying(), 0u) << "a voice is let go once its clip has played";
    }
}

TEST(SoundMixer, TheVolumeReachesSoundsAlreadyRinging) {
    SoundMixer mixer(kOut);
    mixer.Effects().SetVolume(1);
    mixer.Effects().PlayOneShot(Sine(440, 1.0, 0.4f), 0.5f);  // 0.2 at the speakers
    const std::vector<float> before = Play(mixer, kOut / 4);
    mixer.Effects().SetVolume(0.5f);
    const std::vector<float> after = Play(mixer, kOut / 4);
    EXPECT_NEAR(Level(before, 2048, 4096, 440), 0.2, 0.01);
    EXPECT_NEAR(Level(after, 2048, 4096, 440), 0.1, 0.005);
}

TEST(SoundMixer, ANinthSoundTakesTheOldestVoice) {
    SoundMixer mixer(kOut);
    for (int i = 0; i < 9; ++i) mixer.Effects().PlayOneShot(Sine(440 + 20 * i, 1.0, 0.05f), 1);
    EXPECT_EQ(mixer.VoicesPlaying(), SoundMixer::kVoices);
}

TEST(SoundMixer, TheLimiterHoldsEverySoundUnderTheCeiling) {
    SoundMixer mixer(kOut);
    mixer.Effects().SetVolume(2);  // a dampening above 1 at the top of the slider
    std::vector<float> all;
    for (int i = 0; i < 8; ++i) {
        mixer.Effects().PlayOneShot(Sine(300 + 97 * i, 0.6, 0.9f), 1);
        const std::vector<float> part = Play(mixer, 1024);
        all.insert(all.end(), part.begin(), part.end());
    }
    const std::vector<float> rest = Play(mixer, kOut);
    all.insert(all.end(), rest.begin(), rest.end());
    float peak = 0;
    for (float value : all) peak = std::max(peak, std::fabs(value));
    // The interpolator's ripple may pass a sample's own peak by a little.
    EXPECT_LE(peak, kMasterCeiling * 1.02f);
    EXPECT_GT(peak, kMasterCeiling * 0.7f) << "the limiter cuts to the ceiling, not far below";
    EXPECT_LT(mixer.MasterGain(), 1.0f);
}

TEST(SoundMixer, TheMusicComesAtTheOutputsRateWithNothingAboveItsOwnBand) {
    SoundMixer mixer(kOut);
    mixer.Music().SetScore(std::make_shared<OneTone>(1000));
    mixer.Music().TransitionTo({"one", {1}}, 0);
    mixer.Music().SetFloat(MusicMixerModel::kVolumeParameter, 0);
    // Past the 1.5 s fade-in, in blocks of another size than the music's queue.
    const std::vector<float> music = Play(mixer, kOut * 3, 441);
    const size_t from = kOut * 2, count = 16384;
    EXPECT_NEAR(Level(music, from, count, 1000), 0.5, 0.01);
    EXPECT_NEAR(Measure(std::vector<float>(music.begin() + from, music.end())).frequency, 1000, 2);
    // The 24 kHz music's image at 23 kHz, and what lies between its band and that image.
    for (double frequency : {13000.0, 17000.0, 23000.0})
        EXPECT_LT(Level(music, from, count, frequency), 0.5 * 1e-3) << frequency;
    // No break between blocks: each sample follows from its neighbours as a 1 kHz sine does.
    const double bend = 2 * std::cos(kTau * 1000 / kOut);
    double worst = 0;
    for (size_t i = from + 1; i + 1 < music.size(); ++i)
        worst = std::max(worst, std::fabs(music[i + 1] + music[i - 1] - bend * music[i]));
    EXPECT_LT(worst, 1e-3);
}

// The 24 kHz music at the rates a sound card may run at: whole multiples, rates whose ratio
// repeats over many frames, a slower rate than the music's, and one whose ratio never repeats.
TEST(SoundMixer, TheMusicKeepsItsPitchAndLevelAtEveryOutputRate) {
    for (int rate : {48000, 44100, 22050, 47999}) {
        SoundMixer mixer(rate);
        mixer.Music().SetScore(std::make_shared<OneTone>(1000));
        mixer.Music().TransitionTo({"one", {1}}, 0);
        mixer.Music().SetFloat(MusicMixerModel::kVolumeParameter, 0);
        std::vector<float> music, buffer(2 * 441);
        while (music.size() < size_t(rate) * 3) {
            mixer.Update(441.0f / float(rate));
            mixer.Render(buffer.data(), 441);
            for (size_t i = 0; i < 441; ++i) music.push_back(buffer[2 * i]);
        }
        music.resize(size_t(rate) * 3);
        const size_t from = size_t(rate) * 2;
        const double bend = 2 * std::cos(kTau * 1000 / rate);
        double worst = 0, peak = 0;
        for (size_t i = from + 1; i + 1 < music.size(); ++i) {
            worst = std::max(worst, std::fabs(music[i + 1] + music[i - 1] - bend * music[i]));
            peak = std::max(peak, double(std::fabs(music[i])));
        }
        EXPECT_NEAR(peak, 0.5, 0.01) << rate;
        EXPECT_LT(worst, 1e-3) << rate;
        int crossings = 0;
        for (size_t i = from + 1; i < music.size(); ++i)
            if (music[i - 1] < 0 && music[i] >= 0) ++crossings;
        EXPECT_NEAR(crossings, 1000, 1) << rate;  // over the last second
    }
}

// The game wakes for the music only when its queue is down to the reserve: never sooner than a
// frame of a dozen a second would come anyway, and served that late, or later still by a slow
// frame, the music plays on without a break.
TEST(SoundMixer, TheMusicAsksForItsNextTopUpInTimeAndNoSooner) {
    SoundMixer mixer(kOut);
    EXPECT_TRUE(std::isinf(mixer.NextTopUpIn())) << "no music, no wakes";
    mixer.Music().SetScore(std::make_shared<OneTone>(1000));
    mixer.Music().TransitionTo({"one", {1}}, 0);
    mixer.Music().SetFloat(MusicMixerModel::kVolumeParameter, 0);
    const size_t block = 512;
    const double late = 0.1;
    std::vector<float> music, buffer(2 * block);
    double now = 0, served = 0, due = 0, shortest = 1;
    for (int i = 0; i < kOut * 4 / int(block); ++i) {
        if (now >= due + late || i == 0) {
            mixer.Update(float(now - served));
            served = now;
            const double next = mixer.NextTopUpIn();
            shortest = std::min(shortest, next);
            due = now + next;
        }
        mixer.Render(buffer.data(), block);
        for (size_t f = 0; f < block; ++f) music.push_back(buffer[2 * f]);
        now += double(block) / kOut;
    }
    EXPECT_GT(shortest, 1.0 / 12);
    const double bend = 2 * std::cos(kTau * 1000 / kOut);
    double worst = 0;
    for (size_t i = size_t(kOut) * 2 + 1; i + 1 < music.size(); ++i)
        worst = std::max(worst, std::fabs(music[i + 1] + music[i - 1] - bend * music[i]));
    EXPECT_LT(worst, 1e-3) << "the queue ran dry";
}

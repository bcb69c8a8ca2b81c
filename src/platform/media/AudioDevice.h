#pragma once
// The sound seam: one effects source and one music mixer. OpenAL serves the desktop and the web;
// the null device records what was asked, so tests hear without a sound card.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace twinless {

// Mono samples in 16 bits, full scale being -1 to 1: as the sound devices play them, so a clip
// holds half of what floats would.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<int16_t> samples;
    float Length() const {
        return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0.0f;
    }
    // The sample at `index` from -1 to 1.
    float At(size_t index) const { return float(samples[index]) / 32767.0f; }
    // A value from -1 to 1 (beyond: the nearest end) rounded to a sample.
    static int16_t Sample(float value) {
        return int16_t(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
    }
    void SetSamples(const std::vector<float>& values) {
        samples.resize(values.size());
        for (size_t i = 0; i < values.size(); ++i) samples[i] = Sample(values[i]);
    }
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// One sound source. Its volume applies to everything it plays, also to sounds already ringing;
// its pitch is taken by each sound as it starts, so a new pitch never bends a ringing sound.
class ISoundSource {
  public:
    virtual ~ISoundSource() = default;
    virtual void SetVolume(float volume) = 0;
    virtual float Volume() const = 0;
    virtual void SetPitch(float pitch) = 0;
    virtual float Pitch() const = 0;
    virtual void PlayOneShot(const AudioClipPtr& clip, float volumeScale) = 0;
};

// A snapshot is a named set of stem gains, one per stem, from 0 to 1.
struct MixerSnapshot {
    std::string name;
    std::vector<float> stemGains;
};

// A loop of music made bar by bar in mono stems, so that only the bars about to play are ever
// in memory and the cost of making them is spread over the frames.
class IMusicScore {
  public:
    virtual ~IMusicScore() = default;
    virtual int SampleRate() const = 0;
    virtual int StemCount() const = 0;
    virtual int Bars() const = 0;  // in the loop
    virtual int BeatsPerBar() const = 0;
    virtual size_t BarFrames() const = 0;
    // How far past its bar a note may ring.
    virtual size_t TailFrames() const = 0;
    // Where a stem sits between the speakers: -1 left, 0 centre, 1 right.
    virtual float StemPan(int stem) const = 0;
    // Adds the notes of `stem` that begin in `bar` into `out`, BarFrames() + TailFrames() long.
    virtual void RenderBar(int stem, int bar, float* out) const = 0;
};
using MusicScorePtr = std::shared_ptr<const IMusicScore>;

// Plays a score's stems in a loop; snapshots blend the stems' gains; "musicVol" is the exposed
// volume in dB. Ducking lowers the whole music by some decibels, for menus and fanfares.
class IMusicMixer {
  public:
    virtual ~IMusicMixer() = default;
    virtual void SetScore(MusicScorePtr score) = 0;
    virtual void TransitionTo(const MixerSnapshot& snapshot, float seconds) = 0;
    virtual const std::string& CurrentSnapshot() const = 0;
    virtual void SetFloat(const std::string& parameter, float value) = 0;
    virtual float GetFloat(const std::string& parameter) const = 0;
    virtual void SetDucking(float decibels) = 0;
};

class IAudioDevice {
  public:
    virtual ~IAudioDevice() = default;
    virtual ISoundSource& Effects() = 0;
    virtual IMusicMixer& Music() = 0;
    // Advances fades and streams; called once a frame with the unscaled frame time.
    virtual void Update(float unscaledDeltaTime) = 0;
    // Whether the next Update has work (a fade under way, stems to take in): frames keep coming
    // while it has, even when nothing on screen moves.
    virtual bool Busy() const { return false; }
    // How long the device may go without an Update (music that is made as it plays needs its queue
    // topped up); infinity: as long as the game likes.
    virtual double NextServiceIn() const { return std::numeric_limits<double>::infinity(); }
};

}  // namespace twinless

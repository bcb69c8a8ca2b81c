#pragma once
// The sound seam: one effects source and one music mixer. OpenAL serves the desktop and the web;
// the null device records what was asked, so tests hear without a sound card.
#include <memory>
#include <string>
#include <vector>

namespace twinless {

// Mono samples from -1 to 1.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;
    float Length() const { return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0.0f; }
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// One sound source: its volume and pitch apply to everything it plays.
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

// Stems loop in sync; snapshots blend the stems' gains; "musicVol" is the exposed volume in dB.
class IMusicMixer {
public:
    virtual ~IMusicMixer() = default;
    virtual void SetStems(std::vector<AudioClipPtr> stems) = 0;
    virtual void TransitionTo(const MixerSnapshot& snapshot, float seconds) = 0;
    virtual const std::string& CurrentSnapshot() const = 0;
    virtual void SetFloat(const std::string& parameter, float value) = 0;
    virtual float GetFloat(const std::string& parameter) const = 0;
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
};

}  // namespace twinless

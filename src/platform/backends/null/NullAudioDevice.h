#pragma once
// The audio device of tests and the headless driver: plays nothing and records what was asked:
// every sound with its clip, volume factor and the source's volume and pitch at that moment, the
// mixer's score, its snapshot transitions and its parameters ("musicVol"). Sounds and transitions
// are kept up to a bound (the latest ones), so that a long headless run stays in bounded memory.
#include <map>
#include <string>
#include <vector>

#include "platform/backends/null/BoundedRecord.h"
#include "platform/media/AudioDevice.h"

namespace twinless {

struct PlayedSound {
    std::string clip;
    float volumeScale = 1;   // the factor given to PlayOneShot
    float sourceVolume = 1;  // the source's volume then
    float pitch = 1;         // the source's pitch then
};

class NullSoundSource final : public ISoundSource {
  public:
    void SetVolume(float value) override { volume = value; }
    float Volume() const override { return volume; }
    void SetPitch(float value) override { pitch = value; }
    float Pitch() const override { return pitch; }
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale) override;

    // Far more than the sounds of the longest stretch a driver runs between two looks (a game
    // plays a few a second).
    static constexpr size_t kKeptSounds = 4096;
    BoundedRecord<PlayedSound> played{kKeptSounds};

  private:
    float volume = 1;
    float pitch = 1;
};

class NullMusicMixer final : public IMusicMixer {
  public:
    void SetScore(MusicScorePtr value) override { score = std::move(value); }
    void TransitionTo(const MixerSnapshot& snapshot, float seconds) override;
    const std::string& CurrentSnapshot() const override { return current; }
    void SetFloat(const std::string& parameter, float value) override {
        parameters[parameter] = value;
    }
    // 0 for a parameter never set.
    float GetFloat(const std::string& parameter) const override;
    void SetDucking(float decibels) override { ducking = decibels; }

    struct Transition {
        std::string snapshot;
        float seconds = 0;
    };
    static constexpr size_t kKeptTransitions = 1024;
    MusicScorePtr score;
    float ducking = 0;
    BoundedRecord<Transition> transitions{kKeptTransitions};
    std::map<std::string, float> parameters;

  private:
    std::string current;
};

class NullAudioDevice final : public IAudioDevice {
  public:
    ISoundSource& Effects() override { return effects; }
    IMusicMixer& Music() override { return music; }
    void Update(float unscaledDeltaTime) override { updatedSeconds += unscaledDeltaTime; }

    NullSoundSource effects;
    NullMusicMixer music;
    double updatedSeconds = 0;
};

}  // namespace twinless

#pragma once
// Stands between the engine and the audio device in use, the real one of a window or the null
// one of a headless run: it passes every call on and keeps what the automation's `state` reports
// (the sounds played since the last look, whether the music has been set up), so that a window
// reports what its real device was asked, as a headless run does.
#include <vector>

#include "platform/backends/null/BoundedRecord.h"
#include "platform/backends/null/NullAudioDevice.h"
#include "platform/media/AudioDevice.h"

namespace twinless {

class AudioRecorder final : public IAudioDevice {
  public:
    explicit AudioRecorder(IAudioDevice& device) : device(&device) {}

    // The device every call goes to from now on.
    void Use(IAudioDevice& value) { device = &value; }

    ISoundSource& Effects() override { return effects; }
    IMusicMixer& Music() override { return music; }
    void Update(float unscaledDeltaTime) override { device->Update(unscaledDeltaTime); }
    bool Busy() const override { return device->Busy(); }
    double NextServiceIn() const override { return device->NextServiceIn(); }

    // Keeps the sounds played from now on (nothing is kept until a reader asks, so a long game
    // that nobody drives does not grow a list).
    void RecordSounds() { effects.recording = true; }
    // The sounds played since the last call, oldest first, with the source's volume and pitch then.
    // The record keeps the latest few thousand: a reader that waits longer learns through `lost`
    // how many of the oldest it missed.
    std::vector<PlayedSound> TakePlayed(uint64_t* lost = nullptr);
    // Whether a snapshot or "musicVol" has been asked for.
    bool MusicSetUp() const { return music.setUp; }

  private:
    class RecordedEffects final : public ISoundSource {
      public:
        explicit RecordedEffects(AudioRecorder& owner) : owner(owner) {}
        void SetVolume(float volume) override { Source().SetVolume(volume); }
        float Volume() const override { return Source().Volume(); }
        void SetPitch(float pitch) override { Source().SetPitch(pitch); }
        float Pitch() const override { return Source().Pitch(); }
        void PlayOneShot(const AudioClipPtr& clip, float volumeScale) override;

        BoundedRecord<PlayedSound> played{4096};
        uint64_t taken = 0;
        bool recording = false;

      private:
        ISoundSource& Source() const { return owner.device->Effects(); }
        AudioRecorder& owner;
    };

    class RecordedMusic final : public IMusicMixer {
      public:
        explicit RecordedMusic(AudioRecorder& owner) : owner(owner) {}
        void SetScore(MusicScorePtr score) override { Mixer().SetScore(std::move(score)); }
        void SetDucking(float decibels) override { Mixer().SetDucking(decibels); }
        void TransitionTo(const MixerSnapshot& snapshot, float seconds) override {
            setUp = true;
            Mixer().TransitionTo(snapshot, seconds);
        }
        const std::string& CurrentSnapshot() const override { return Mixer().CurrentSnapshot(); }
        void SetFloat(const std::string& parameter, float value) override {
            setUp = true;
            Mixer().SetFloat(parameter, value);
        }
        float GetFloat(const std::string& parameter) const override {
            return Mixer().GetFloat(parameter);
        }

        bool setUp = false;

      private:
        IMusicMixer& Mixer() const { return owner.device->Music(); }
        AudioRecorder& owner;
    };

    IAudioDevice* device;
    RecordedEffects effects{*this};
    RecordedMusic music{*this};
};

}  // namespace twinless

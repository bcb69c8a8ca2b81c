#pragma once
// The desktop's audio device: the game's own mixer (SoundMixer) played through SDL's audio
// output, opened when something is first to be heard. Without an output it runs silent: every
// call is accepted and remembered, the music keeps time, and one warning says so.
//
// With TWINLESS_AUDIO_WAVE=FILE set, the output is that wave file instead (48 kHz, stereo,
// 32-bit float), written as a sound card would take it, block by block at the pace of the clock:
// what the sound checks record.
#include <memory>

#include "platform/media/AudioDevice.h"

namespace twinless {

class SdlAudioDevice : public IAudioDevice {
  public:
    static constexpr const char* kWaveFileVariable = "TWINLESS_AUDIO_WAVE";

    // The device of the default output, opened when first needed; never fails (see above).
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;

    ISoundSource& Effects() override;
    IMusicMixer& Music() override;
    void Update(float unscaledDeltaTime) override;
    bool Busy() const override;
    double NextServiceIn() const override;
    // The output is open; Silent: it was tried and there is none.
    bool Opened() const;
    bool Silent() const;

    struct State;

  private:
    explicit SdlAudioDevice(std::unique_ptr<State> state);
    std::unique_ptr<State> state;
};

}  // namespace twinless

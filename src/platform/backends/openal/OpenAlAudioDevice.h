#pragma once
// The audio device on OpenAL (OpenAL Soft on the desktop, Emscripten's OpenAL on the web). The
// output is opened when something is first to be heard. Without a device it runs silent: every
// call is accepted and remembered, nothing is heard, and one warning says so.
#include <memory>

#include "platform/media/AudioDevice.h"

namespace twinless {

class OpenAlAudioDevice : public IAudioDevice {
  public:
    // The device of the default output, opened when first needed; never fails (see above).
    static std::unique_ptr<OpenAlAudioDevice> Open();
    ~OpenAlAudioDevice() override;

    ISoundSource& Effects() override;
    IMusicMixer& Music() override;
    void Update(float unscaledDeltaTime) override;
    bool Busy() const override;
    double NextServiceIn() const override;
    // The output is open; Silent: it was tried and there is none.
    bool Opened() const;
    bool Silent() const;
    // Stops the output (its mixing and, on the web, the scheduling of its sources every 25 ms)
    // while nothing can be heard, and lets it go on; the sources keep their state. Without the
    // device's pause extension nothing changes. A device not open yet opens held.
    void HoldOutput(bool held);

    struct State;

  private:
    explicit OpenAlAudioDevice(std::unique_ptr<State> state);
    std::unique_ptr<State> state;
};

}  // namespace twinless

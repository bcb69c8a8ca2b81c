#pragma once
// MediaDevices: the renderer and the audio device an engine draws and plays with, a service of the
// engine (Devices). The window backend hands in its own; until then, and for an engine nobody gave
// any, silent stand-ins draw and play nothing. It owns none of what it is given.
#include <memory>

#include "platform/media/AudioDevice.h"
#include "platform/media/Renderer.h"

namespace twinless {

class Engine;

class MediaDevices {
  public:
    MediaDevices();
    ~MediaDevices();
    MediaDevices(const MediaDevices&) = delete;
    MediaDevices& operator=(const MediaDevices&) = delete;

    IRenderer& Renderer() { return *renderer; }
    IAudioDevice& Audio() { return *audio; }
    const IAudioDevice& Audio() const { return *audio; }
    // Null: the silent stand-in again.
    void SetRenderer(IRenderer* value);
    void SetAudio(IAudioDevice* value);

  private:
    std::unique_ptr<IRenderer> silentRenderer;
    std::unique_ptr<IAudioDevice> silentAudio;
    IRenderer* renderer;
    IAudioDevice* audio;
};

// The engine's devices: the ones provided (UiEngine's), or silent ones made on first use.
MediaDevices& Devices(Engine& engine);

}  // namespace twinless

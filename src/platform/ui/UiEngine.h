#pragma once
// UiEngine: an engine with its user interface and its devices: the UI system (layout, the
// pointer, drawing) and the renderer and audio device in use, attached to the engine's frame and
// provided as its services (Ui, Devices). It is what the app and the tests run; components reach
// the parts through the engine they are given.
#include "platform/core/Engine.h"
#include "platform/media/MediaDevices.h"
#include "platform/ui/UiSystem.h"

namespace twinless {

class UiEngine : public Engine {
  public:
    UiEngine();
    ~UiEngine() override;

    UiSystem& Ui() { return ui; }
    IRenderer& Renderer() { return devices.Renderer(); }
    IAudioDevice& Audio() { return devices.Audio(); }
    void SetRenderer(IRenderer* value) { devices.SetRenderer(value); }
    void SetAudio(IAudioDevice* value) { devices.SetAudio(value); }

  private:
    // The frame's UI and device passes over this engine's parts.
    class Systems final : public IEngineSystems {
      public:
        explicit Systems(UiEngine& engine) : engine(engine) {}
        void Layout() override;
        void DispatchPointer(const std::vector<PointerEvent>& events) override;
        void Present(float unscaledSeconds, bool drawing) override;
        double NextChangeIn() const override;

      private:
        UiEngine& engine;
    };

    MediaDevices devices;
    UiSystem ui;
    Systems systems{*this};
};

// The engine's UI system; std::runtime_error for an engine without one.
UiSystem& Ui(Engine& engine);

}  // namespace twinless

/*
 * Joins the UI system and the media devices to an engine: both are provided as services, and the
 * nested Systems object forwards the frame's passes to them.
 */
#include "platform/ui/UiEngine.h"

#include <stdexcept>

namespace twinless {

UiEngine::UiEngine() : ui(*this) {
    GetServices().Provide(devices);
    GetServices().Provide(ui);
    AttachSystems(&systems);
}

UiEngine::~UiEngine() {
    // Detached first, so that the engine no longer holds the passes while its nodes are torn down.
    AttachSystems(nullptr);
    // The nodes go while the devices live: their sprites hand textures back to the renderer.
    TearDown();
}

void UiEngine::Systems::Layout() {
    engine.ui.Layout();
}

void UiEngine::Systems::DispatchPointer(const std::vector<PointerEvent>& events) {
    engine.ui.DispatchPointer(events);
}

void UiEngine::Systems::Present(float unscaledSeconds, bool drawing) {
    // Audio advances even in frames that are not drawn.
    engine.devices.Audio().Update(unscaledSeconds);
    if (drawing) engine.ui.Draw(engine.devices.Renderer());
}

double UiEngine::Systems::NextChangeIn() const {
    const IAudioDevice& audio = engine.devices.Audio();
    // Busy audio asks for service at once; otherwise the device says how long it can wait.
    return audio.Busy() ? 0 : audio.NextServiceIn();
}

UiSystem& Ui(Engine& engine) {
    if (UiSystem* ui = engine.GetServices().Find<UiSystem>()) return *ui;
    throw std::runtime_error("the engine has no user interface: make a UiEngine");
}

}  // namespace twinless

#pragma once
// Stands in for the shared OpenGL ES 2 renderer on the web until it is linked here: it clears the
// canvas to the frame's colour through WebGL and draws nothing else.
#include "platform/media/Renderer.h"

namespace twinless {

class WebClearRenderer final : public IRenderer {
public:
    void BeginFrame(int width, int height, Color clear) override;
    void DrawSprite(const Sprite*, const Rect&, Color, const Material*) override {}
    void DrawText(std::string_view, const Rect&, const TextStyle&) override {}
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    void EndFrame() override {}
    TextureId CreateTexture(int, int, const uint8_t*, TextureFilter) override { return ++lastTexture; }
    void DestroyTexture(TextureId) override {}
    Vec2 MeasureText(std::string_view, float, float) override { return {}; }

private:
    TextureId lastTexture = 0;
};

}  // namespace twinless

#pragma once
// The renderer of tests and the headless driver: draws nothing and records what it was asked to
// draw in the last frame (the draw list), so tests can see what is on screen.
#include <span>
#include <string>
#include <vector>

#include "platform/media/Renderer.h"

namespace twinless {

struct DrawCommand {
    enum class Kind { Sprite, Text, PushClip, PopClip };
    Kind kind = Kind::Sprite;
    Rect rect;
    Color color;
    const Sprite* sprite = nullptr;      // valid while the sprite lives
    const Material* material = nullptr;  // likewise
    std::string text;
    TextStyle style;
};

class NullRenderer final : public IRenderer {
  public:
    void BeginFrame(int width, int height, Color clear) override;
    void DrawSprite(const Sprite* sprite, const Rect& rect, Color tint,
                    const Material* material) override;
    void DrawText(std::string_view utf8, const Rect& rect, const TextStyle& style) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;
    void EndFrame() override;
    TextureId CreateTexture(int width, int height, const uint8_t* rgba,
                            TextureFilter filter) override;
    void DestroyTexture(TextureId texture) override;
    // Every character is half a line high wide; lines wrap at the box's width.
    Vec2 MeasureText(std::string_view utf8, float size, float wrapWidth) override;

    // The commands of the last frame, in drawing order.
    std::span<const DrawCommand> Commands() const { return {commands.data(), used}; }
    // Texts drawn in the last frame, in drawing order.
    std::vector<std::string> Texts() const;
    int FramesDrawn() const { return framesDrawn; }
    int Width() const { return width; }
    int Height() const { return height; }
    size_t LiveTextures() const { return liveTextures; }

  private:
    std::vector<DrawCommand> commands;
    size_t used = 0;  // commands of this frame; entries beyond are kept for reuse
    int framesDrawn = 0;
    int width = 0, height = 0;
    int clipDepth = 0;
    TextureId nextTexture = 1;
    size_t liveTextures = 0;
    DrawCommand& Next();
};

}  // namespace twinless

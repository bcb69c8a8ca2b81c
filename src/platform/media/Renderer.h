#pragma once
// The drawing seam. The game's widgets submit sprites and texts each frame; a backend turns them
// into pixels (OpenGL ES 2 / WebGL 1) or records them (the null renderer of tests and the headless
// driver). Drawing order is submission order; clip rectangles nest.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/media/Color.h"
#include "platform/media/Material.h"
#include "platform/media/Sprite.h"

namespace twinless {

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextStyle {
    float size = 32;  // pixel height of a line
    Color color{};
    std::optional<Color> outline;  // styled labels draw an outline in this colour
    TextAlign align = TextAlign::MiddleCenter;
    bool wrap = true;  // wrap at the rectangle's width
};

enum class TextureFilter { Nearest, Linear };

class IRenderer {
  public:
    virtual ~IRenderer() = default;

    virtual void BeginFrame(int width, int height, Color clear) = 0;
    virtual void DrawSprite(const Sprite* sprite, const Rect& rect, Color tint,
                            const Material* material) = 0;
    virtual void DrawText(std::string_view utf8, const Rect& rect, const TextStyle& style) = 0;
    // A plain quad whose colour runs from `top` to `bottom`; renderers without vertex colours draw
    // it in the colour halfway.
    virtual void DrawVerticalBlend(const Rect& rect, Color top, Color bottom) {
        DrawSprite(nullptr, rect,
                   {(top.r + bottom.r) / 2, (top.g + bottom.g) / 2, (top.b + bottom.b) / 2,
                    (top.a + bottom.a) / 2},
                   nullptr);
    }
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;
    virtual void EndFrame() = 0;
    // The picture shown was lost (a window uncovered or restored): the next frame draws in full
    // even where a renderer would skip a frame the same as the last.
    virtual void Invalidate() {}

    // The textures the last frame drew with (or would have drawn, when it was skipped as the
    // same as the one before); a paged atlas makes the pages that were asked for from it.
    virtual void TexturesDrawn(std::vector<TextureId>& textures) const { textures.clear(); }

    // A texture made at run time from RGBA8 pixels, rows from the top.
    virtual TextureId CreateTexture(int width, int height, const uint8_t* rgba,
                                    TextureFilter filter) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    // Size of a text when laid out in a box of the given width (0: no wrapping).
    virtual Vec2 MeasureText(std::string_view utf8, float size, float wrapWidth) = 0;
};

}  // namespace twinless

#pragma once
// The renderer behind IRenderer on every platform with a GPU: sprites and glyphs become quads,
// quads are batched in submission order, and the GPU device draws the batches at EndFrame.
// Text layouts are kept between frames (labels rarely change), so a frame of labels costs
// glyph lookups, not layout.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/media/ClipStack.h"
#include "platform/media/Font.h"
#include "platform/media/FrameFill.h"
#include "platform/media/GlyphAtlas.h"
#include "platform/media/GpuDevice.h"
#include "platform/media/Renderer.h"
#include "platform/media/SpriteBatcher.h"

namespace twinless {

struct RenderStats {
    size_t quads = 0;
    size_t batches = 0;
};

class BatchRenderer : public IRenderer {
  public:
    // Without a font, texts are measured as empty and not drawn (one warning).
    BatchRenderer(IGpuDevice& gpu, std::unique_ptr<Font> font);
    ~BatchRenderer() override;

    void BeginFrame(int width, int height, Color clear) override;
    void DrawSprite(const Sprite* sprite, const Rect& rect, Color tint,
                    const Material* material) override;
    void DrawText(std::string_view utf8, const Rect& rect, const TextStyle& style) override;
    void DrawVerticalBlend(const Rect& rect, Color top, Color bottom) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;
    void EndFrame() override;

    TextureId CreateTexture(int width, int height, const uint8_t* rgba,
                            TextureFilter filter) override;
    // During a frame the texture may still be wanted by quads already submitted: it goes when
    // the frame has been drawn.
    void DestroyTexture(TextureId texture) override;
    void TexturesDrawn(std::vector<TextureId>& textures) const override;
    Vec2 MeasureText(std::string_view utf8, float size, float wrapWidth) override;

    // The pixels of the last frame drawn, rows from the top, opaque as on screen; call after
    // EndFrame and before the window presents the frame.
    Bitmap Screenshot();
    RenderStats LastFrameStats() const { return stats; }
    // The pixels the last frame's quads wrote (its overdraw); measured when asked, until the
    // next frame begins.
    FrameFill LastFrameFill() const;

    // The pixels the last frame drew: its whole composition, or the rectangles it redrew; none
    // when it was skipped.
    FrameFill LastDrawnFill() const;

    // With skipping on, a frame whose quads, batches and textures are those of the frame drawn
    // before is not drawn again (the window keeps showing it, so it need not be presented).
    // Screenshots want every frame drawn: skipping is off until a runner turns it on.
    void SetSkipUnchangedFrames(bool skip) { skipUnchanged = skip; }
    // Whether what was drawn stays in the buffer after it is presented (a window whose swap
    // preserves its buffer). With skipping on too, a frame that differs from the one before in
    // a small part redraws only the rectangles around the quads that changed, scissored.
    void SetKeepsLastFrame(bool keeps) { keepsLastFrame = keeps; }
    // The rectangles the last frame redrew; empty when it drew the whole frame or nothing.
    const std::vector<ScissorRect>& LastRedrawn() const { return redrawn; }
    // Draws the last frame again, whole, over the buffer: what its partial redraw must have left
    // there, for a check to compare against.
    void RedrawLastFrameWhole();
    // A frame that needs more than this share of the screen redrawn is drawn whole.
    static constexpr double kPartialRedrawShare = 0.8;
    // The next frame is drawn whatever it holds (the window lost its pixels: shown again, exposed).
    void Invalidate() override { previousValid = false; }
    // With a frame clip, the frames that follow are drawn only inside it (pixels outside keep
    // whatever the buffer held): a check that compares one part of the screen pays for that part.
    void SetFrameClip(std::optional<Rect> rect) { frameClip = rect; }
    // Whether the last EndFrame drew (false: it was the same as the frame before and skipped).
    bool LastFrameDrawn() const { return lastDrawn; }
    // Outline thickness of styled text at a given size, in pixels.
    static int OutlineRadius(float size);
    // The pixel size glyphs are rasterised at for text of a size: the size itself up to 40 px,
    // above that the nearest multiple of 4, the glyphs drawn a few per cent stretched. A banner
    // that swells in then rasterises (and rings) a quarter of the sizes it passes through.
    static int RasterSize(float size);
    static constexpr int kExactSizesUpTo = 40;
    static constexpr int kLargeSizeStep = 4;

  private:
    struct CachedLayout {
        TextBlock block;
        uint64_t lastUsedFrame = 0;
    };
    const TextBlock* Layout(std::string_view utf8, Vec2 box, float size, TextAlign align,
                            bool wrap);
    void DrawGradient(const std::vector<Color>& gradient, const Rect& rect, Color tint);
    void AddGlyphs(const TextBlock& block, Vec2 origin, int pixelSize, int outlineRadius,
                   Color color, float stretch);
    void ForgetUnusedLayouts();
    bool HasFont();

    IGpuDevice& gpu;
    std::unique_ptr<Font> font;
    std::unique_ptr<GlyphAtlas> glyphs;
    bool warnedNoFont = false;
    SpriteBatcher batcher;
    ClipStack clips;
    std::optional<Rect> frameClip;
    std::unordered_map<std::string, CachedLayout> layouts;
    std::string keyBuffer;
    uint64_t frame = 0;
    bool inFrame = false;
    std::vector<TextureId> texturesToDestroy;
    int width = 0, height = 0;
    Color clear{};
    RenderStats stats;
    bool skipUnchanged = false;
    bool keepsLastFrame = false;
    bool lastDrawn = false;
    std::vector<ScissorRect> redrawn;
    std::vector<DrawBatch> redrawnBatches;
    // The frame drawn last, to tell where the next one differs; textures made or destroyed since
    // then make it differ everywhere. Glyph pages only ever gain glyphs where no quad samples.
    std::vector<Vertex> previousVertices;
    std::vector<DrawBatch> previousBatches;
    int previousWidth = 0, previousHeight = 0;
    Color previousClear{};
    bool previousValid = false;
    bool texturesChanged = false;
    bool Comparable() const;
    void RememberFrame();
};

}  // namespace twinless

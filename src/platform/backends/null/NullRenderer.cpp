/*
 * Turns draw calls into entries of a command list instead of pixels, and stands in for textures
 * and text sizes with counters and arithmetic. BeginFrame rewinds the list, the draw and clip
 * calls fill it in order through Next, and EndFrame only counts the frame, leaving the entries in
 * place until the next BeginFrame.
 */
#include "platform/backends/null/NullRenderer.h"

#include <cmath>

namespace twinless {

DrawCommand& NullRenderer::Next() {
    // Entries are reused from frame to frame so that a steady frame does not allocate.
    if (used == commands.size()) commands.emplace_back();
    // A reused entry still holds its old values, so each caller overwrites the fields its kind
    // needs; a clip command's colour or sprite may be stale.
    return commands[used++];
}

void NullRenderer::BeginFrame(int w, int h, Color) {
    width = w;
    height = h;
    used = 0;
    clipDepth = 0;
}

void NullRenderer::DrawSprite(const Sprite* sprite, const Rect& rect, Color tint,
                              const Material* material) {
    DrawCommand& c = Next();
    c.kind = DrawCommand::Kind::Sprite;
    c.rect = rect;
    c.color = tint;
    c.sprite = sprite;
    c.material = material;
    c.text.clear();
}

void NullRenderer::DrawText(std::string_view utf8, const Rect& rect, const TextStyle& style) {
    DrawCommand& c = Next();
    c.kind = DrawCommand::Kind::Text;
    c.rect = rect;
    c.color = style.color;
    c.sprite = nullptr;
    c.material = nullptr;
    c.text.assign(utf8.data(), utf8.size());
    c.style = style;
}

void NullRenderer::PushClip(const Rect& rect) {
    DrawCommand& c = Next();
    c.kind = DrawCommand::Kind::PushClip;
    c.rect = rect;
    c.text.clear();
    ++clipDepth;
}

void NullRenderer::PopClip() {
    DrawCommand& c = Next();
    c.kind = DrawCommand::Kind::PopClip;
    c.text.clear();
    // An unmatched pop is recorded too, but the depth stays at 0.
    if (clipDepth > 0) --clipDepth;
}

void NullRenderer::EndFrame() {
    ++framesDrawn;
}

TextureId NullRenderer::CreateTexture(int, int, const uint8_t*, TextureFilter) {
    ++liveTextures;
    return nextTexture++;
}

void NullRenderer::DestroyTexture(TextureId texture) {
    if (texture != 0 && liveTextures > 0) --liveTextures;
}

// Every byte counts as half the size wide, so a two-byte letter counts twice. Ten bytes at size 20
// measure 100 by 20; wrapped at 40 they take ceil(2.5) = 3 lines, giving 40 by 60.
Vec2 NullRenderer::MeasureText(std::string_view utf8, float size, float wrapWidth) {
    float charWidth = size * 0.5f;
    float lineWidth = float(utf8.size()) * charWidth;
    if (wrapWidth <= 0 || lineWidth <= wrapWidth) return {lineWidth, utf8.empty() ? 0 : size};
    float lines = std::ceil(lineWidth / wrapWidth);
    return {wrapWidth, lines * size};
}

std::vector<std::string> NullRenderer::Texts() const {
    std::vector<std::string> texts;
    for (const auto& c : Commands()) {
        if (c.kind == DrawCommand::Kind::Text) texts.push_back(c.text);
    }
    return texts;
}

}  // namespace twinless

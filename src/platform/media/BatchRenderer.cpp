#include "platform/media/BatchRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/media/FrameDamage.h"
#include "platform/media/Utf8.h"

namespace twinless {

namespace {
// Labels on screen are drawn every frame and keep their layouts; a text not drawn for half a
// second (a changed score, a closed menu) lets its layout go. Laying a label out again costs a
// couple of microseconds.
constexpr uint64_t kLayoutLifetimeFrames = 30;

void AppendBytes(std::string& key, const void* data, size_t size) {
    key.append(static_cast<const char*>(data), size);
}
}  // namespace

BatchRenderer::BatchRenderer(IGpuDevice& gpu, std::unique_ptr<Font> font)
    : gpu(gpu), font(std::move(font)) {
    // The parameter hides the member of the same name and has already been moved from, hence
    // this->font.
    if (this->font) glyphs = std::make_unique<GlyphAtlas>(gpu, *this->font);
}

BatchRenderer::~BatchRenderer() = default;

bool BatchRenderer::HasFont() {
    if (font) return true;
    if (!warnedNoFont) {
        Log::Warning("No font loaded; texts are not drawn");
        warnedNoFont = true;
    }
    return false;
}

// A twelfth of the size, and 3 px from 20 px up: thinner rings let pastel through the letters.
int BatchRenderer::OutlineRadius(float size) {
    // Sizes 12, 19, 20 and 48 give rings of 1, 2, 3 and 4 px; the step to 3 comes from the floor,
    // not from the division.
    return std::max(size >= 20 ? 3 : 1, int(std::lround(size / 12.0f)));
}

void BatchRenderer::BeginFrame(int frameWidth, int frameHeight, Color clearColor) {
    ++frame;
    inFrame = true;
    width = frameWidth;
    height = frameHeight;
    clear = clearColor;
    // The last frame's quads stay in the batcher until here, which lets TexturesDrawn be asked
    // after EndFrame.
    batcher.Clear();
    clips.Reset();
    // Pushed straight after the reset, so it lies beneath every clip of the frame and also holds
    // for draws that push none.
    if (frameClip) clips.Push(*frameClip);
}

namespace {
Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
}  // namespace

void BatchRenderer::DrawGradient(const std::vector<Color>& gradient, const Rect& rect, Color tint) {
    // What linear filtering of a 1 x N texture stretched over the rectangle gives: each row's
    // colour at its texel's centre, straight blends between centres, and the first and last
    // colours held over the half texel at either end. The gradient lists its rows bottom first.
    const std::vector<Color> rows(gradient.rbegin(), gradient.rend());
    BatchState state;
    state.scissor = clips.Top();
    const float n = float(rows.size());
    auto band = [&](float from, float to, Color top, Color bottom) {
        if (to <= from) return;
        batcher.AddQuad(
            state, {rect.x, rect.y + from * rect.height, rect.width, (to - from) * rect.height},
            {0, 0, 1, 1}, Times(top, tint), Times(bottom, tint));
    };
    // Two rows give three bands: the first colour down to a quarter of the height, a blend from
    // there to three quarters, then the last colour. One row gives two flat halves. The list must
    // not be empty, which DrawSprite checks before calling.
    band(0, 0.5f / n, rows.front(), rows.front());
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        band((float(i) + 0.5f) / n, (float(i) + 1.5f) / n, rows[i], rows[i + 1]);
    band(1 - 0.5f / n, 1, rows.back(), rows.back());
}

void BatchRenderer::DrawSprite(const Sprite* sprite, const Rect& rect, Color tint,
                               const Material* material) {
    // An image draws its gradients itself, blended in a perceptual colour space; one drawn
    // through the renderer alone (tinted, or with the default material) still takes no texture.
    if (sprite && !sprite->gradient.empty() &&
        (!material || material->Kind() == MaterialKind::Default)) {
        DrawGradient(sprite->gradient, rect, tint);
        return;
    }
    BatchState state;
    state.texture = sprite ? sprite->texture : 0;
    state.scissor = clips.Top();
    if (material) {
        state.material = material->Kind();
        if (state.material == MaterialKind::Shadow)
            state.shadowColor = material->GetColor("_ShadowColor");
    }
    // Without a texture the quad still gets coordinates running from 0 to 1 across the rectangle,
    // instead of a sprite's part of an atlas.
    const Rect uv = sprite && sprite->texture != 0 ? sprite->uv : Rect{0, 0, 1, 1};
    batcher.AddQuad(state, rect, uv, tint);
}

void BatchRenderer::DrawVerticalBlend(const Rect& rect, Color top, Color bottom) {
    BatchState state;
    state.scissor = clips.Top();
    batcher.AddQuad(state, rect, {0, 0, 1, 1}, top, bottom);
}

// Finds or makes the layout of a text. The position is not part of the key, so a label that moves
// keeps its layout, while any change of box or size makes a new one. Callers must have checked
// HasFont, since the font is dereferenced on a miss. The pointer survives later insertions, as
// unordered_map does not move its elements, and ends when ForgetUnusedLayouts erases the entry.
const TextBlock* BatchRenderer::Layout(std::string_view utf8, Vec2 box, float size, TextAlign align,
                                       bool wrap) {
    // The text comes first and the values after it have a fixed total length, so two different
    // requests cannot run together into the same key.
    keyBuffer.assign(utf8);
    AppendBytes(keyBuffer, &box, sizeof box);
    AppendBytes(keyBuffer, &size, sizeof size);
    AppendBytes(keyBuffer, &align, sizeof align);
    AppendBytes(keyBuffer, &wrap, sizeof wrap);
    auto it = layouts.find(keyBuffer);
    if (it == layouts.end()) {
        const std::vector<char32_t> text = DecodeUtf8(utf8);
        CachedLayout layout;
        layout.block = LayOutText(std::u32string_view(text.data(), text.size()), box, size, align,
                                  wrap, *font);
        it = layouts.emplace(keyBuffer, std::move(layout)).first;
    }
    it->second.lastUsedFrame = frame;
    return &it->second.block;
}

int BatchRenderer::RasterSize(float size) {
    // The floor of 1 keeps tiny sizes from rounding to 0, which DrawText would then divide by.
    const int exact = std::max(1, int(std::lround(size)));
    // Size 50 is 12.5 steps, rounded to 13, so its glyphs are rasterised at 52; size 41 goes down
    // to 40.
    return exact <= kExactSizesUpTo ? exact
                                    : int(std::lround(size / kLargeSizeStep)) * kLargeSizeStep;
}

void BatchRenderer::AddGlyphs(const TextBlock& block, Vec2 origin, int pixelSize, int outlineRadius,
                              Color color, float stretch) {
    BatchState state;
    state.scissor = clips.Top();
    // Pens snap to whole pixels so glyph bitmaps land on texels and stay sharp.
    for (const PlacedGlyph& placed : block.glyphs) {
        const GlyphImage& glyph = glyphs->Find(placed.codepoint, pixelSize, outlineRadius);
        if (glyph.texture == 0) continue;
        state.texture = glyph.texture;
        // Pens come from a layout made at the requested size and need no scaling. The glyph's
        // offset and extent belong to the raster size, so those alone are stretched.
        const float x = std::round(origin.x + placed.x) + glyph.offsetX * stretch;
        const float y = std::round(origin.y + placed.y) + glyph.offsetY * stretch;
        batcher.AddQuad(state, {x, y, glyph.width * stretch, glyph.height * stretch}, glyph.uv,
                        color);
    }
}

void BatchRenderer::DrawText(std::string_view utf8, const Rect& rect, const TextStyle& style) {
    // HasFont is asked last, so its single warning is spent on a text that would really have been
    // drawn.
    if (utf8.empty() || style.size <= 0 || !HasFont()) return;
    const TextBlock* block =
        Layout(utf8, {rect.width, rect.height}, style.size, style.align, style.wrap);
    const int pixelSize = RasterSize(style.size);
    // At size 50 the 52 px glyphs are drawn at about 0.96. The outline's radius is taken from the
    // raster size too, so ring and face shrink together.
    const float stretch = style.size / float(pixelSize);
    // Every outline first, then every face: a neighbour's outline never covers a face.
    if (style.outline)
        AddGlyphs(*block, {rect.x, rect.y}, pixelSize, OutlineRadius(float(pixelSize)),
                  *style.outline, stretch);
    AddGlyphs(*block, {rect.x, rect.y}, pixelSize, 0, style.color, stretch);
}

Vec2 BatchRenderer::MeasureText(std::string_view utf8, float size, float wrapWidth) {
    if (utf8.empty() || size <= 0 || !HasFont()) return {0, 0};
    // A width of 0 or less means no wrapping. The box is part of the layout's key, so measuring a
    // label and then drawing it in another box keeps two layouts.
    return Layout(utf8, {wrapWidth, 0}, size, TextAlign::UpperLeft, wrapWidth > 0)->size;
}

void BatchRenderer::PushClip(const Rect& rect) {
    clips.Push(rect);
}

void BatchRenderer::PopClip() {
    clips.Pop();
}

void BatchRenderer::ForgetUnusedLayouts() {
    // Sweeping only every 30th frame spares the walk over the map on the others. A layout last
    // used in frame 29 goes at frame 60, one last used in frame 30 stays until frame 90.
    if (frame % kLayoutLifetimeFrames != 0) return;
    std::erase_if(layouts, [this](const auto& entry) {
        return frame - entry.second.lastUsedFrame > kLayoutLifetimeFrames;
    });
}

bool BatchRenderer::Comparable() const {
    return previousValid && !texturesChanged && width == previousWidth &&
           height == previousHeight && clear.r == previousClear.r && clear.g == previousClear.g &&
           clear.b == previousClear.b && clear.a == previousClear.a;
}

void BatchRenderer::RememberFrame() {
    // Copied, not pointed to, because the next BeginFrame clears the batcher's own lists.
    previousVertices = batcher.Vertices();
    previousBatches = batcher.Batches();
    previousWidth = width;
    previousHeight = height;
    previousClear = clear;
    previousValid = true;
    texturesChanged = false;
}

void BatchRenderer::EndFrame() {
    // New glyphs go where no quad samples, so an upload changes nothing already on screen.
    if (glyphs) glyphs->Flush();
    FrameData data;
    data.width = width;
    data.height = height;
    data.clear = clear;
    data.vertices = &batcher.Vertices();
    data.batches = &batcher.Batches();
    redrawn.clear();
    redrawnBatches.clear();
    lastDrawn = true;
    if (skipUnchanged && Comparable()) {
        const FrameQuads before{&previousVertices, &previousBatches};
        const FrameQuads now{data.vertices, data.batches};
        redrawn = FrameDamage::Between(before, now, width, height);
        lastDrawn = !redrawn.empty();
        if (keepsLastFrame && double(FrameDamage::Area(redrawn)) <=
                                  kPartialRedrawShare * double(width) * double(height)) {
            redrawnBatches = FrameDamage::BatchesInside(now, redrawn, width, height);
            data.batches = &redrawnBatches;
            data.redrawn = &redrawn;
        } else {
            redrawn.clear();
        }
    }
    if (lastDrawn) {
        if (skipUnchanged) RememberFrame();
        gpu.Draw(data);
        stats = {batcher.QuadCount(), batcher.Batches().size()};
    }
    inFrame = false;
    // A texture's name may come back for another: no frame drawn with it is compared again.
    if (!texturesToDestroy.empty()) previousValid = false;
    for (TextureId texture : texturesToDestroy) gpu.DestroyTexture(texture);
    texturesToDestroy.clear();
    clips.Reset();
    ForgetUnusedLayouts();
}

FrameFill BatchRenderer::LastFrameFill() const {
    FrameData data;
    data.width = width;
    data.height = height;
    data.vertices = &batcher.Vertices();
    data.batches = &batcher.Batches();
    return MeasureFill(data);
}

void BatchRenderer::RedrawLastFrameWhole() {
    FrameData data;
    data.width = width;
    data.height = height;
    data.clear = clear;
    data.vertices = &batcher.Vertices();
    data.batches = &batcher.Batches();
    gpu.Draw(data);
}

FrameFill BatchRenderer::LastDrawnFill() const {
    FrameData data;
    data.width = width;
    data.height = height;
    static const std::vector<DrawBatch> none;
    data.vertices = &batcher.Vertices();
    data.batches = !lastDrawn ? &none : redrawn.empty() ? &batcher.Batches() : &redrawnBatches;
    return MeasureFill(data);
}

TextureId BatchRenderer::CreateTexture(int textureWidth, int textureHeight, const uint8_t* rgba,
                                       TextureFilter filter) {
    // Refused input gives 0, the id that DrawSprite uses for no texture and DestroyTexture
    // ignores.
    if (textureWidth <= 0 || textureHeight <= 0 || !rgba) return 0;
    texturesChanged = true;
    return gpu.CreateTexture(textureWidth, textureHeight, rgba, filter);
}

void BatchRenderer::DestroyTexture(TextureId texture) {
    if (texture == 0) return;
    if (inFrame) {
        texturesToDestroy.push_back(texture);
    } else {
        previousValid = false;
        gpu.DestroyTexture(texture);
    }
}

void BatchRenderer::TexturesDrawn(std::vector<TextureId>& textures) const {
    // Lists each id once, in order of first use; 0 is among them when a batch has no texture.
    textures.clear();
    for (const DrawBatch& batch : batcher.Batches())
        if (std::find(textures.begin(), textures.end(), batch.texture) == textures.end())
            textures.push_back(batch.texture);
}

Bitmap BatchRenderer::Screenshot() {
    Bitmap shot = gpu.ReadPixels(width, height);
    // The window shows the frame opaque, whatever alpha the drawing left in the buffer.
    for (size_t i = 3; i < shot.rgba.size(); i += 4) shot.rgba[i] = 255;
    return shot;
}

}  // namespace twinless

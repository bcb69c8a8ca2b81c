/*
 * Walks the graphics in drawing order and describes each text that has letters, is not nearly
 * transparent and is at least partly inside its clip. The text's box is turned into the smaller
 * box its letters fill, and pixels just around that box give the colour behind them. The frame is
 * read at most once per report and shared by all its texts.
 */
#include "app/runner/TextsReport.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/runner/App.h"
#include "app/runner/ColorJson.h"
#include "app/runner/Rounded.h"
#include "platform/media/BatchRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEngine.h"

namespace twinless {

namespace {

using Json = nlohmann::ordered_json;

// Rectangles that do not meet give a size of zero, never a negative one: spans 0 to 10 and 20 to
// 30 give x0 = 20, x1 = 10 and width 0.
Rect Clipped(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width),
                y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Where the letters of a block of `size` sit in `rect` for an alignment.
Rect Placed(const Rect& rect, Vec2 size, TextAlign align) {
    // The alignment's value counts through three columns, row by row: 5 is column 2, row 1. With a
    // box 100 wide and letters 40 wide, column 2 shifts them by 60, flush right. Letters larger
    // than the box get a negative shift and overhang it.
    const int column = int(align) % 3, row = int(align) / 3;
    return {rect.x + (rect.width - size.x) * 0.5f * float(column),
            rect.y + (rect.height - size.y) * 0.5f * float(row), size.x, size.y};
}

// Weighs the stored bytes as they are; the result serves only to order pixels by lightness.
double Luma(const uint8_t* p) {
    return 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
}

// The plate under the letters: the median (by lightness) of a ring of pixels just outside their
// outline, inside what the masks leave visible. Nothing where the ring falls off the frame.
std::optional<Color> SamplePlate(const Bitmap& frame, const Rect& letters, float outline,
                                 const Rect& visible) {
    // The gap of 2 keeps the soft edge of the letters out of the ring, which is 3 pixels wide: an
    // outline of 3 gives inner 5 and outer 8.
    const float inner = outline + 2, outer = inner + 3;
    const Rect area = Clipped(Clipped({letters.x - outer, letters.y - outer,
                                       letters.width + 2 * outer, letters.height + 2 * outer},
                                      visible),
                              {0, 0, float(frame.width), float(frame.height)});
    const Rect hole{letters.x - inner, letters.y - inner, letters.width + 2 * inner,
                    letters.height + 2 * inner};
    std::vector<const uint8_t*> ring;
    const int x0 = int(std::floor(area.x)), y0 = int(std::floor(area.y));
    const int x1 = std::min(frame.width, int(std::ceil(area.x + area.width)));
    const int y1 = std::min(frame.height, int(std::ceil(area.y + area.height)));
    for (int y = std::max(0, y0); y < y1; ++y)
        for (int x = std::max(0, x0); x < x1; ++x) {
            // Pixels are judged by their centres, and those inside the hole are letters or
            // outline, not plate.
            const float cx = float(x) + 0.5f, cy = float(y) + 0.5f;
            if (cx > hole.x && cx < hole.x + hole.width && cy > hole.y && cy < hole.y + hole.height)
                continue;
            ring.push_back(frame.Pixel(x, y));
        }
    if (ring.empty()) return std::nullopt;
    // Only the middle element has to be in place, so the ring is not fully sorted. An even count
    // takes the upper middle: 4 pixels give index 2. The median is a colour really in the frame,
    // and a few stray pixels do not shift it as they would an average.
    const auto middle = ring.begin() + long(ring.size() / 2);
    std::nth_element(ring.begin(), middle, ring.end(),
                     [](const uint8_t* a, const uint8_t* b) { return Luma(a) < Luma(b); });
    const uint8_t* p = *middle;
    return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
}

}  // namespace

Json ReportTexts(App& app) {
    // The cast is unchecked: the app's engine has to be a UiEngine.
    UiEngine& engine = static_cast<UiEngine&>(app.GetEngine());
    IRenderer& renderer = engine.Renderer();
    const Vec2 screen = engine.ScreenSize();
    // The tighter direction sets the scale: 1080 x 1920 gives 2, so letters of size 48 are
    // reported as 24.
    const float reference = std::min(screen.x / 540.0f, screen.y / 960.0f);
    std::optional<Bitmap> frame;
    // Kept apart from `frame`, since a read may return nothing and should then not be repeated for
    // every text.
    bool frameRead = false;
    Json out = Json::array();
    engine.Ui().VisitDrawn([&](Graphic& graphic, const DrawContext& context, const Rect& clip) {
        auto* text = dynamic_cast<Text*>(&graphic);
        if (!text || text->GetText().empty()) return;
        const Color face = text->DrawColor(context);
        if (face.a <= 0.01f) return;
        const Rect rect = context.ScreenRect();
        const Rect visible = Clipped(rect, clip);
        if (visible.width <= 0 || visible.height <= 0) return;
        const float size =
            text->FittedSize(renderer, {rect.width, rect.height}, context.placement.scale.y);
        // A wrap width of 0 is passed for text that does not wrap; otherwise lines break at the
        // box's width.
        const Vec2 measured =
            renderer.MeasureText(text->GetText(), size, text->Wrap() ? rect.width : 0);
        const Rect letters = Placed(rect, measured, text->Alignment());
        const std::optional<Color>& outline = text->Outline();
        // The radius follows from the raster size chosen for the letters, not directly from the
        // fitted size.
        const int outlineWidth =
            outline ? BatchRenderer::OutlineRadius(float(BatchRenderer::RasterSize(size))) : 0;
        Json entry = {{"path", text->GetNode().Path()},
                      {"text", text->GetText()},
                      {"rect", RectJson(rect)},
                      {"letters", RectJson(letters)},
                      {"size", Rounded(size / reference, 1)},
                      {"face", RgbJson(face)},
                      {"alpha", Rounded(face.a, 2)},
                      {"outline", outline ? RgbJson(*outline) : Json(nullptr)},
                      {"outlineWidth", outlineWidth}};
        // Read only when the first text passes the tests above, so a screen without such texts
        // costs no read.
        if (!frameRead) {
            frame = app.ReadFrame();
            frameRead = true;
        }
        std::optional<Color> plate;
        if (frame) plate = SamplePlate(*frame, letters, float(outlineWidth), visible);
        // Null when there is no frame, or when no pixel of the ring is visible.
        entry["plate"] = plate ? RgbJson(*plate) : Json(nullptr);
        out.push_back(std::move(entry));
    });
    return out;
}

}  // namespace twinless

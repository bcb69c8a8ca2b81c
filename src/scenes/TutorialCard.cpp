#include "scenes/TutorialCard.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/media/MediaDevices.h"
#include "platform/ui/Button.h"
#include "scenes/OrientedPlacement.h"
#include "scenes/SceneWidgets.h"

namespace twinless {

namespace {

// Screen pixels a canvas unit: the layout root's width in units against the screen's in pixels.
float PixelsPerUnit(const Node& node) {
    const Node* root = &node;
    while (root->Parent() && !root->IsLayoutRoot()) root = root->Parent();
    const float units = root->Size().x;
    const float pixels = node.GetEngine().ScreenSize().x;
    return units > 0 && pixels > 0 ? pixels / units : 1;
}

// The size of the text's lines at `share` of its size, in units: broken into a column `width`
// units wide, or on one line (width 0).
Vec2 Measured(const Text& text, float width, float share = 1) {
    if (text.GetText().empty()) return {0, 0};
    const float scale = PixelsPerUnit(text.GetNode());
    IRenderer& renderer = Devices(text.GetNode().GetEngine()).Renderer();
    const Vec2 size =
        renderer.MeasureText(text.GetText(), share * text.FontSize() * scale, width * scale);
    return {size.x / scale, size.y / scale};
}

// How much of the button row lies under its lowest shown button: none when no button shows.
float UnusedRowHeight(const Node& row, float rowHeight) {
    float lowest = 0;
    for (size_t i = 0; i < row.ChildCount(); ++i) {
        const Node& button = row.Child(i);
        if (!button.ActiveSelf() || !button.GetComponent<Button>()) continue;
        lowest = std::max(lowest, button.AnchorMax().y * rowHeight + button.OffsetMax().y);
    }
    return lowest > 0 ? std::max(0.0f, rowHeight - lowest) : 0;
}

// A heading too long for its line shrinks by two steps of its size at most and then takes a
// second line, which moves everything under it down; a longer one shrinks into two lines. Returns
// how much taller than its band that makes it.
float HeadingGrowth(const Text& title, float bandWidth, float bandHeight) {
    constexpr float kShrunk = 0.81f;
    const float line = Measured(title, 0, kShrunk).y;
    const float lines = std::min(Measured(title, bandWidth, kShrunk).y, 2 * line);
    return line > 0 && Measured(title, 0, kShrunk).x > bandWidth
               ? std::max(0.0f, lines + 4 - bandHeight)
               : 0;
}

// The height of the words' lines with a little air for rounding, in a column `width` wide: they
// shrink, by the steps the text itself takes, until they fit in `room`; never more than `left`.
float WordsHeight(const Text& text, float width, float room, float left) {
    if (text.GetText().empty() || width <= 0) return 0;
    const float smallest = std::min(1.0f, text.SmallestSize() / text.FontSize());
    float share = 1;
    float height = Measured(text, width).y + 8;
    for (int step = 0; step < 10 && height > room && share > smallest; ++step) {
        share = std::max(smallest, share * 0.9f);
        height = Measured(text, width, share).y + 8;
    }
    return std::min(height, left);
}

}  // namespace

void TutorialCardFit::Fit() {
    Text* title = heading.Get();
    Text* text = words.Get();
    Node* shown = picture.Get();
    Node* row = buttons.Get();
    Node& card = GetNode();
    Node* parent = card.Parent();
    OrientedPlacement* placement = card.GetComponent<OrientedPlacement>();
    if (!title || !text || !shown || !row || !parent || !placement) return;
    Node& band = title->GetNode();
    Node& wordsNode = text->GetNode();
    Node* body = wordsNode.Parent();
    if (!body) return;
    if (bandBottom < 0) {
        bandBottom = band.OffsetMax().y;
        bodyTop = body->OffsetMin().y;
        bodyBottom = body->OffsetMax().y;
        rowTop = row->OffsetMin().y;
        rowBottom = row->OffsetMax().y;
    }
    const float unused = UnusedRowHeight(*row, rowBottom - rowTop);

    const Anchors room = placement->Wanted();
    const Vec2 parentSize = parent->Size();
    Fitted now;
    now.title = title->GetText();
    now.text = text->GetText();
    now.titleSize = title->FontSize();
    now.fontSize = text->FontSize();
    now.parentSize = parentSize;
    now.roomRows = {room.min.y, room.max.y};
    now.unusedRow = unused;
    // The placement puts the card back in its whole room when the screen turns: fit it again.
    const bool intact = card.AnchorMin().y == 0 && card.AnchorMax().y == 0;
    if (intact && now == fitted) return;
    fitted = now;

    const float roomTop = room.min.y * parentSize.y + room.offsetMin.y;
    const float roomBottom = room.max.y * parentSize.y + room.offsetMax.y;
    const float roomHeight = std::max(0.0f, roomBottom - roomTop);
    const float cardWidth =
        (room.max.x - room.min.x) * parentSize.x + room.offsetMax.x - room.offsetMin.x;
    const float bandWidth = cardWidth + band.OffsetMax().x - band.OffsetMin().x;
    const float width = cardWidth + body->OffsetMax().x - body->OffsetMin().x;

    const float grown = HeadingGrowth(*title, bandWidth, bandBottom - band.OffsetMin().y);
    band.SetOffsetMax({band.OffsetMax().x, bandBottom + grown});
    body->SetOffsetMin({body->OffsetMin().x, bodyTop + grown});
    // The row's empty part hangs below the card, out of sight.
    row->SetOffsetMin({row->OffsetMin().x, rowTop + unused});
    row->SetOffsetMax({row->OffsetMax().x, rowBottom + unused});
    body->SetOffsetMax({body->OffsetMax().x, bodyBottom + unused});
    // Above the body and under it.
    const float chrome = bodyTop + grown - bodyBottom - unused;

    // The picture as large as it likes to be, given way first when the room is short, down to
    // its smallest; then the words shrink until they fit over it.
    const float left = std::max(0.0f, roomHeight - chrome - gap);
    const float wordsHeight =
        WordsHeight(*text, width, std::max(0.0f, left - smallestPicture), left);
    const float wanted = std::min(pictureHeight, 0.5f * width);
    const float pictureSize = std::clamp(left - wordsHeight, 0.0f, wanted);
    const float height = chrome + wordsHeight + gap + pictureSize;

    Place(wordsNode, {0, 0}, {1, 0}, {0, 0}, {0, wordsHeight});
    Place(*shown, {0, 0}, {1, 0}, {0, wordsHeight + gap}, {0, wordsHeight + gap + pictureSize});
    const float top = (roomTop + roomBottom - height) / 2;
    Place(card, {room.min.x, 0}, {room.max.x, 0}, {room.offsetMin.x, top},
          {room.offsetMax.x, top + height});
}

}  // namespace twinless

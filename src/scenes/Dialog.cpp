#include "scenes/Dialog.h"

#include "menus/Menu.h"
#include "platform/core/Engine.h"
#include "platform/l10n/TextOptions.h"
#include "scenes/SceneWidgets.h"

namespace twinless {

namespace {

// Canvas units from the card's edges: the face sits inside a rim, the heading band and the button
// row keep their heights, the body takes what is left between them.
constexpr float kRim = 16;
constexpr float kMargin = 40;
constexpr float kHeadingHeight = 140;
constexpr float kRowHeight = 150;
constexpr float kGap = 24;
static_assert(kDialogButtonRow == kRowHeight + kGap);

// With larger text on a tall screen the two buttons of a row stand one above the other, the main
// choice on top, and the card grows by the second row: side by side, the longer words of some
// languages (Abbrechen, Quedarme) do not fit at the larger size. Done once a dialog; a wide
// screen's card has the width for them.
bool Stacked(const Dialog& dialog) {
    return dialog.buttons->OffsetMin().y < -kMargin - kRowHeight - 1;
}

bool StackRow(const Dialog& dialog) {
    Engine& engine = dialog.card->GetEngine();
    const Vec2 screen = engine.ScreenSize();
    if (!LargerText(engine) || screen.x > screen.y) return false;
    Node& row = *dialog.buttons;
    const float added = kRowHeight + kGap;
    if (!Stacked(dialog)) {
        row.SetOffsetMin({row.OffsetMin().x, row.OffsetMin().y - added});
        Node& body = *dialog.body;
        body.SetOffsetMax({body.OffsetMax().x, body.OffsetMax().y - added});
        if (OrientedPlacement* placement = dialog.card->GetComponent<OrientedPlacement>()) {
            Anchors& tall = placement->portrait;
            tall.offsetMin.y -= added / 2;
            tall.offsetMax.y += added / 2;
            if (!placement->HasStarted())
                Place(*dialog.card, tall.min, tall.max, tall.offsetMin, tall.offsetMax);
        }
    }
    return true;
}
}  // namespace

Dialog AddDialog(Node& root, const DialogPlan& plan) {
    root.Stretch();
    AddMenuAnimator(root);
    Dialog dialog;
    Node& card = root.AddChild(plan.name);
    if (plan.landscapeInSafeArea)
        PlaceOrientedInSafeArea(card, plan.portrait, plan.landscape);
    else
        PlaceOriented(card, plan.portrait, plan.landscape);
    dialog.card = &card;
    dialog.rim = &card.AddComponent<Image>();
    Plate(*dialog.rim, kPanelCorner);
    if (plan.face) {
        Node& inside = card.AddChild("Inside");
        Place(inside, {0, 0}, {1, 1}, {kRim, kRim}, {-kRim, -kRim});
        dialog.face = &inside.AddComponent<Image>();
        dialog.face->SetRaycastTarget(false);
        InsetPlate(*dialog.face, kPanelCorner - kRim / kUnitsPerReferencePixel);
    }

    float bodyTop = kMargin;
    if (plan.heading || !plan.headingKey.empty()) {
        Node& heading = card.AddChild("Heading");
        Place(heading, {0, 0}, {1, 0}, {kMargin, kMargin}, {-kMargin, kMargin + kHeadingHeight});
        dialog.heading = &heading;
        dialog.headingText = plan.headingKey.empty()
                                 ? &AddText(heading, *plan.heading, TextRole::Heading)
                                 : &AddLabel(heading, plan.headingKey, TextRole::Heading);
        dialog.headingText->SetRaycastTarget(false);
        // A little more air under the heading: a heading in larger text fills its band.
        bodyTop += kHeadingHeight + kGap + 8;
    }
    const float bodyBottom = plan.buttons ? kMargin + kRowHeight + kGap : kMargin;
    Node& body = card.AddChild("Body");
    Place(body, {0, 0}, {1, 1}, {kMargin, bodyTop}, {-kMargin, -bodyBottom});
    dialog.body = &body;
    if (plan.buttons) {
        Node& row = card.AddChild("Buttons");
        Place(row, {0, 1}, {1, 1}, {kMargin, -kMargin - kRowHeight}, {-kMargin, -kMargin});
        dialog.buttons = &row;
    }
    return dialog;
}

Button& AddDialogButton(const Dialog& dialog, DialogSlot slot, const std::string& name,
                        const std::string& key, ButtonKind kind, bool colored) {
    Node& row = *dialog.buttons;
    Button& button = AddButton(row, name, key, {360, kRowHeight}, kind, colored);
    const bool pair = slot != DialogSlot::Single;
    if (pair ? StackRow(dialog) : Stacked(dialog)) {
        // The main choice (and a lone button) on top, the safe one beneath.
        const bool below = slot == DialogSlot::Left;
        Place(button.GetNode(), {0.1f, below ? 0.5f : 0.0f}, {0.9f, below ? 1.0f : 0.5f},
              {0, below ? kGap / 2 : 0}, {0, below ? 0 : -kGap / 2});
        return button;
    }
    float from = 0.15f, to = 0.85f;
    if (slot == DialogSlot::Left) from = 0, to = 0.46f;
    if (slot == DialogSlot::Right) from = 0.5f, to = 1;
    Place(button.GetNode(), {from, 0}, {to, 1});
    return button;
}

Button& AddHeadingButton(const Dialog& dialog, DialogSlot side, const std::string& name,
                         const std::string& sprite) {
    const float size = kHeadingHeight;
    Button& button = AddIconButton(*dialog.card, name, sprite, {size, size});
    const bool left = side == DialogSlot::Left;
    const float edge = left ? 0.0f : 1.0f;
    const float from = left ? kMargin : -kMargin - size;
    Place(button.GetNode(), {edge, 0}, {edge, 0}, {from, kMargin}, {from + size, kMargin + size});
    if (Node* heading = dialog.heading) {
        const float room = size + kGap;
        if (left)
            heading->SetOffsetMin({heading->OffsetMin().x + room, heading->OffsetMin().y});
        else
            heading->SetOffsetMax({heading->OffsetMax().x - room, heading->OffsetMax().y});
    }
    return button;
}

}  // namespace twinless

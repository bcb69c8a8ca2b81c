#include "scenes/Dialog.h"

#include "menus/Menu.h"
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
    float from = 0.15f, to = 0.85f;
    if (slot == DialogSlot::Left) from = 0, to = 0.42f;
    if (slot == DialogSlot::Right) from = 0.47f, to = 1;
    Button& button = AddButton(row, name, key, {360, kRowHeight}, kind, colored);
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

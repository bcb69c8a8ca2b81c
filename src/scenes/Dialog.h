#pragma once
// The one layout of every menu and confirmation: a card on the dimmed backdrop, its face a second
// plate inside the rim, a heading band at the top, the body in the middle and a row of at most two
// buttons at the bottom: the safe choice on the left, the main one on the right and wider, a lone
// button in the middle. The places are fixed in canvas units from the card's edges, so every
// dialog puts its heading and its buttons where the others do, whatever its size.
#include <optional>
#include <string>

#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/OrientedPlacement.h"
#include "scenes/SceneWidgets.h"
#include "theme/ColoredView.h"

namespace twinless {

// Cards of the portrait phone and of a landscape screen, where a card of most of the height keeps
// its buttons finger-sized.
inline constexpr Anchors kDialogCard{{0.08f, 0.3f}, {0.92f, 0.7f}};
inline constexpr Anchors kLandscapeCard{{0.24f, 0.1f}, {0.76f, 0.9f}};
inline constexpr Anchors kTallCard{{0.06f, 0.1f}, {0.94f, 0.9f}};
inline constexpr Anchors kLandscapeTallCard{{0.16f, 0.02f}, {0.84f, 0.96f}};

// The button row and the gap above it, in canvas units: a child of the body reaches this far
// below it to lie beside the row's buttons, down to the card's bottom margin.
inline constexpr float kDialogButtonRow = 150 + 24;

struct DialogPlan {
    std::string name = "Panel";
    // The heading's text (empty: the menu writes it later); none leaves the band out and the body
    // grows.
    std::optional<std::string> heading;
    // Or the key of the heading's text, which then follows a change of language.
    std::string headingKey;
    Anchors portrait = kDialogCard;
    Anchors landscape = kLandscapeCard;
    bool landscapeInSafeArea = false;  // the landscape anchors are of the safe area, not the screen
    bool buttons = true;               // false: the body reaches the card's bottom
    bool face = true;                  // false: the rim alone, for menus that paint one colour
};

struct Dialog {
    Node* card = nullptr;
    Image* rim = nullptr;
    Image* face = nullptr;
    Node* heading = nullptr;
    Text* headingText = nullptr;
    Node* body = nullptr;
    Node* buttons = nullptr;
};

enum class DialogSlot { Left, Right, Single };

// Builds the card under the menu's root (which it stretches and gives the menu's animator).
Dialog AddDialog(Node& root, const DialogPlan& plan);
// A button of the kit in one of the row's places; its rim keeps a button of the face's own colour
// (a cancel button in the accent on an accent face) apart from it. The main choice on the right is
// the primary button, unless it is destructive; `colored` as for AddButton.
Button& AddDialogButton(const Dialog& dialog, DialogSlot slot, const std::string& name,
                        const std::string& key, ButtonKind kind = ButtonKind::Secondary,
                        bool colored = true);
// A round icon button at one end of the heading band (Left or Right), which the heading's text
// then leaves free: previous and next beside what they browse.
Button& AddHeadingButton(const Dialog& dialog, DialogSlot side, const std::string& name,
                         const std::string& sprite);

}  // namespace twinless

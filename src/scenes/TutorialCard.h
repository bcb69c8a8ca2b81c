#pragma once
// TutorialCardFit: gives a tutorial's card the height of what its page shows. The button row keeps
// the dialog's place, less the part of it no shown button takes (the back button's row, when the
// buttons stand one above the other and the first page has none); the heading band grows by a
// line when a heading needs two at its size (some languages' longer headings, larger text), and
// under it the words take the lines they need at their size and the page's picture the room it
// wants under them. The card stands in the middle of
// the room its placement gives it (below the clock on a tall screen, over the board on a wide
// one), never larger: when the room is short the picture gives way first, down to a small one,
// and only then the words, which shrink to fit.
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace twinless {

class TutorialCardFit : public Component {
  public:
    // Set in the scene: the card's heading, the page's words and picture (children of the card's
    // body) and the row of buttons.
    Ref<Text> heading;
    Ref<Text> words;
    Ref<Node> picture;
    Ref<Node> buttons;
    // In canvas units: the space between the words and the picture, and the picture's heights.
    float gap = 24;
    float pictureHeight = 400;
    float smallestPicture = 180;

  protected:
    void Update() override { Fit(); }

  private:
    // Sizes the card for the page on show, when anything it depends on has changed.
    void Fit();

    struct Fitted {
        std::string title, text;
        float titleSize = 0, fontSize = 0;
        Vec2 parentSize{0, 0};
        Vec2 roomRows{0, 0};  // the room's top and bottom anchors
        float unusedRow = 0;
        bool operator==(const Fitted&) const = default;
    };
    Fitted fitted;
    // The heading band's bottom, the body's top and bottom and the button row's top and bottom as
    // the dialog placed them, in units from the card's edges (read once: the fit moves them).
    float bandBottom = -1, bodyTop = 0, bodyBottom = 0, rowTop = 0, rowBottom = 0;
};

}  // namespace twinless

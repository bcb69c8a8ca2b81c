#pragma once
// Text: a label drawn in the node's rectangle. Size is in the canvas's units (scaled with it);
// the outline, when set, makes it a styled label (face colour is the graphic's colour).
// Labels do not take pointer input unless asked to.
#include <optional>
#include <string>

#include "platform/media/Renderer.h"
#include "platform/ui/Graphic.h"

namespace twinless {

class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }

    const std::string& GetText() const { return text; }
    Text& SetText(std::string value) {
        text = std::move(value);
        return *this;
    }
    float FontSize() const { return fontSize; }
    Text& SetFontSize(float value) {
        fontSize = value;
        return *this;
    }
    TextAlign Alignment() const { return alignment; }
    Text& SetAlignment(TextAlign value) {
        alignment = value;
        return *this;
    }
    // The outline drawn: the one set, or the one for dark faces where the face contrasts more
    // with that (a label in a dark palette colour keeps a crisp edge).
    std::optional<Color> Outline() const;
    Text& SetOutline(std::optional<Color> value) {
        outline = value;
        return *this;
    }
    Text& SetDarkFaceOutline(std::optional<Color> value) {
        darkFaceOutline = value;
        return *this;
    }
    bool Wrap() const { return wrap; }
    Text& SetWrap(bool value) {
        wrap = value;
        return *this;
    }
    // With a smallest size set, a text that does not fit its rectangle is drawn smaller, down to
    // that size (in the canvas's units), instead of spilling over its neighbours.
    float SmallestSize() const { return smallestSize; }
    Text& SetSmallestSize(float value) {
        smallestSize = value;
        return *this;
    }
    // The size the text is drawn at in a rectangle of `box` screen pixels, `scale` pixels a unit:
    // the largest of a few steps down to the smallest size at which it fits, its lines broken
    // only between words (a word too long for the line is broken only at the smallest size).
    float FittedSize(IRenderer& renderer, Vec2 box, float scale) const;
    // Whether, drawn so, a word of it is too wide for the line and gets broken.
    bool BreaksAWord(IRenderer& renderer, Vec2 box, float scale) const;

    void Draw(IRenderer& renderer, const DrawContext& context) override;

  private:
    bool Fits(IRenderer& renderer, float size, Vec2 box) const;
    float WidestWord(IRenderer& renderer, float size, float width) const;

    // The last fitting, kept while nothing it depends on changes.
    struct Fitted {
        const IRenderer* renderer = nullptr;
        std::string text;
        Vec2 box;
        float scale = 0, fontSize = 0, smallestSize = 0, size = 0;
        bool wrap = false;
    };
    mutable Fitted fitted;

    std::string text;
    float fontSize = 32;
    TextAlign alignment = TextAlign::MiddleCenter;
    std::optional<Color> outline, darkFaceOutline;
    bool wrap = true;
    float smallestSize = 0;
};

}  // namespace twinless

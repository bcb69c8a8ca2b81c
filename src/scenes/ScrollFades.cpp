/*
 * Fades ink shades in and out at a scrolling list's cut edges. AddScrollFades builds both shades
 * fully transparent and stores them in a ScrollFades component on the viewport; its Update then
 * compares content with viewport and moves each shade's alpha towards shown or hidden.
 * AddMoreBelowHint comes after it, since it reads the list from that component, and its images
 * fade together with the lower shade.
 */
#include "scenes/ScrollFades.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "scenes/SceneWidgets.h"

namespace twinless {

namespace {
constexpr float kShadeUnits = 70;
constexpr float kShadeAlpha = 0.3f;

// Moves the alpha by 0.15 a call, clamped to 0..1, so a full fade from 0 takes seven updates.
void Show(const Ref<Image>& image, bool shown) {
    if (Image* shade = image.Get())
        shade->SetAlpha(std::max(0.0f, std::min(1.0f, shade->Alpha() + (shown ? 0.15f : -0.15f))));
}
}  // namespace

void ScrollFades::Update() {
    ScrollView* view = scroll.Get();
    Node* content = view ? view->Content() : nullptr;
    if (!content) return;
    const float overflow = content->WorldRect().height - view->Viewport()->WorldRect().height;
    // The position runs from 0 at the top to 1 at the end; the 0.01 margins keep a shade from
    // lingering at either end.
    const float position = view->VerticalNormalizedPosition();
    Show(top, overflow > 1 && position > 0.01f);
    const bool more = overflow > 1 && position < 0.99f;
    Show(bottom, more);
    for (const Ref<Image>& image : moreBelow) Show(image, more);
}

ScrollFades& AddScrollFades(ScrollView& scroll, float cornerUnits) {
    Node& viewport = *scroll.Viewport();
    // The upper shade hangs from the viewport's top edge, the lower one stands on its bottom edge.
    // A shade is a gradient sprite with no texture: the image blends its two stops, bottom first.
    auto shade = [&](const char* name, std::vector<Color> stops, float edge, float from,
                     float to) -> Image& {
        const bool top = edge == 0;
        Node& node = viewport.AddChild(name);
        Place(node, {0, edge}, {1, edge}, {0, from}, {0, to});
        Image& image = node.AddComponent<Image>();
        auto sprite = std::make_shared<Sprite>();
        sprite->name = name;
        sprite->gradient = std::move(stops);
        image.SetSprite(std::move(sprite));
        Color ink = Ink();
        ink.a = 0;  // shown once the list turns out to be longer than its viewport
        image.SetColor(ink);
        image.SetRaycastTarget(false);
        image.SetGradientCorners(cornerUnits, top, !top);
        return image;
    };
    ScrollFades& fades = viewport.AddComponent<ScrollFades>();
    fades.scroll = scroll;
    // The stops are white so that the image's ink colour tints them; their alpha caps the shade at
    // 0.3 even when Show has raised the image to 1.
    const Color clear{1, 1, 1, 0}, dark{1, 1, 1, kShadeAlpha};
    fades.top = shade("FadeTop", {clear, dark}, 0, 0, kShadeUnits);
    fades.bottom = shade("FadeBottom", {dark, clear}, 1, -kShadeUnits, 0);
    return fades;
}

void AddMoreBelowHint(ScrollFades& fades, Node& hint) {
    ScrollView* view = fades.scroll.Get();
    if (!view) return;
    Image& disc = hint.AddComponent<Image>();
    InsetPlate(disc, kPillCorner);
    Color ink = Ink();
    ink.a = 0;  // shown with the lower shade
    disc.SetColor(ink);
    Node& arrow = hint.AddChild("Arrow");
    Place(arrow, {0, 0}, {1, 1}, {30, 34}, {-30, -26});
    Image& chevron = arrow.AddComponent<Image>();
    chevron.SetSprite(UiSprite(hint.GetEngine(), "arrow_down"));
    chevron.SetPreserveAspect(true);
    chevron.SetRaycastTarget(false);
    chevron.SetColor({1, 1, 1, 0});
    fades.moreBelow = {disc, chevron};
    // The handler holds a Ref and checks it on each tap, as the list may be gone by then.
    Ref<ScrollView> scroll = *view;
    hint.AddComponent<Button>().OnClick().Subscribe([scroll] {
        ScrollView* list = scroll.Get();
        Node* content = list ? list->Content() : nullptr;
        if (!content) return;
        const float page = list->Viewport()->WorldRect().height;
        const float overflow = content->WorldRect().height - page;
        if (overflow <= 0) return;
        list->StopMovement();
        // The position is a fraction of the overflow, hence the division: a 1000 high viewport
        // over 3000 of content overflows by 2000, so a tap adds 0.4, which is 800 units.
        list->SetVerticalNormalizedPosition(
            std::min(1.0f, list->VerticalNormalizedPosition() + 0.8f * page / overflow));
    });
}

}  // namespace twinless

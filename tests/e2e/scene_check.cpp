// The engine's widgets drawn by the real renderer: a scene of images in the three materials (the
// shadow's one material shared by two images), a gradient made at run time, a styled label and a
// masked scroll view that a drag scrolls. One screenshot before the drag and one after, with
// pixels checked in both.
//   scene_check ASSET_DIR OUTPUT_DIR
#include <cstdio>
#include <memory>
#include <string>

#include "PixelChecks.h"
#include "platform/backends/sdl/DesktopMedia.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEngine.h"
#include "theme/GradientMaker.h"

using namespace twinless;
using namespace twinless::e2e;

namespace {

// Builds a node tree, lets the engine draw it through the real renderer, and checks that layout,
// shared materials, masking and dragging end in the right pixels. main fills a Scene with sprites,
// registers its Build under a name and loads it. Frame then steps the engine and returns the last
// picture. Between the two pictures main changes the shadow colour and drags the scroll view, so
// the second picture shows both effects. Sample points are written out by hand and depend on the
// rectangles in Build.
const Rgb kBackground{20, 30, 60};

// A node at a pixel rectangle of its parent, from the parent's top left.
Node& Place(Node& parent, const char* name, Rect rect) {
    Node& node = parent.AddChild(name);
    // With both anchors on one point the node does not stretch with its parent, so the size delta
    // set below is its actual size.
    node.SetAnchors({0, 0}, {0, 0});
    node.SetPivot({0, 0});
    node.SetLocalPosition({rect.x, rect.y});
    node.SetSizeDelta({rect.width, rect.height});
    return node;
}

// A null sprite gives a plain rectangle in the given colour. The image is returned so that callers
// can go on setting it up.
Image& AddImage(Node& node, SpritePtr sprite, MaterialPtr material = nullptr, Color color = {}) {
    Image& image = node.AddComponent<Image>();
    image.SetSprite(std::move(sprite));
    image.SetMaterial(std::move(material));
    image.SetColor(color);
    return image;
}

// The sprites must be set before Build runs, because Build hands them to the images. The two
// materials stay reachable here, so main can recolour the shadow after the scene is loaded.
struct Scene {
    SpritePtr quadrants, disc, gradient;
    MaterialPtr shadow = std::make_shared<Material>(MaterialKind::Shadow);
    MaterialPtr locked = std::make_shared<Material>(MaterialKind::Locked);

    void Build(Node& root) {
        Node& canvasNode = root.AddChild("Canvas");
        // The reference resolution equals the engine's screen size, so one canvas unit is one
        // pixel and the rectangles can be compared with the screenshot directly.
        canvasNode.AddComponent<Canvas>().SetReferenceResolution({540, 960});
        Node& screen = Place(canvasNode, "Screen", {0, 0, 540, 960});
        AddImage(screen, nullptr, nullptr, Color::FromBytes(20, 30, 60)).SetRaycastTarget(false);

        AddImage(Place(screen, "Piece", {40, 40, 128, 128}), quadrants);
        AddImage(Place(screen, "Locked", {200, 40, 128, 128}), quadrants, locked);
        AddImage(Place(screen, "Shadow", {360, 40, 128, 128}), disc, shadow);
        // Uses the same material object as the image above, not a copy. Its centre, the point
        // sampled later, is 360 + 32 = 392 and 200 + 32 = 232.
        AddImage(Place(screen, "SecondShadow", {360, 200, 64, 64}), disc, shadow);
        AddImage(Place(screen, "Gradient", {40, 200, 100, 300}), gradient);

        Text& title = Place(screen, "Title", {150, 360, 380, 90}).AddComponent<Text>();
        title.SetText("Twinless").SetFontSize(56);
        title.SetColor({1, 1, 1, 1});
        title.SetOutline(Color{0, 0, 0, 1});

        Node& scroll = Place(screen, "Scroll", {200, 600, 200, 100});
        // Limits the children to the node's rectangle, 200 to 400 across and 600 to 700 down.
        scroll.AddComponent<RectMask>();
        AddImage(scroll, nullptr, nullptr, Color::FromBytes(60, 60, 60));  // takes the drag
        // The content is 400 tall in a viewport of 100, which leaves 300 pixels to scroll; the
        // drag uses 100 of them.
        Node& content = Place(scroll, "Content", {0, 0, 200, 400});
        const Color strips[] = {Color::FromBytes(250, 220, 40), Color::FromBytes(230, 40, 40),
                                Color::FromBytes(40, 200, 90), Color::FromBytes(200, 100, 250)};
        const char* names[] = {"Yellow", "Red", "Green", "Violet"};
        // Strip i fills content rows i x 100 to i x 100 + 100, so one strip fits the viewport
        // exactly. The strips are no raycast targets, which leaves the pointer to the scroll
        // node's own image.
        for (int i = 0; i < 4; ++i)
            AddImage(Place(content, names[i], {0, float(i) * 100, 200, 100}), nullptr, nullptr,
                     strips[i])
                .SetRaycastTarget(false);
        ScrollView& view = scroll.AddComponent<ScrollView>();
        view.SetContent(&content);
        view.inertia = false;  // the picture after the drag does not depend on frame timing
    }
};

// Window events are polled but thrown away, so a real mouse cannot disturb the scripted drag. Each
// frame is read back before it is presented; with zero frames the result is an empty Bitmap.
Bitmap Frame(Engine& engine, BatchRenderer& renderer, SdlWindow& window, int frames) {
    Bitmap shot;
    for (int i = 0; i < frames; ++i) {
        std::vector<PlatformEvent> ignored;
        window.PollEvents(ignored);
        engine.Frame(1.0f / 60);
        shot = renderer.Screenshot();
        window.Present();
    }
    return shot;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: scene_check ASSET_DIR OUTPUT_DIR\n");
        return 2;
    }
    Tally tally;
    std::string error;
    DesktopMediaOptions options;
    options.assetDirectory = argv[1];
    auto media = DesktopMedia::Open(options, &error);
    tally.Check(media != nullptr, "window and renderer open: " + error);
    if (!media) return 1;

    UiEngine engine;
    // The renderer has to be set before GradientMaker asks the engine for it below.
    engine.SetRenderer(&media->Renderer());
    engine.SetAudio(&media->Audio());
    engine.SetScreen({540, 960});
    Scene scene;
    auto testAtlas = SpriteAtlas::Load(TWINLESS_TEST_ATLAS_DIR, media->Renderer(), &error);
    tally.Check(testAtlas.has_value(), "the test atlas is loaded: " + error);
    if (!testAtlas) return 1;
    scene.quadrants = testAtlas->Find("test/quadrants");
    scene.disc = testAtlas->Find("test/disc");
    scene.shadow->SetColor("_ShadowColor", Color::FromBytes(200, 50, 120));
    GradientMaker gradients(engine.Renderer());
    const ColorList colours = {
        {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};  // bottom to top
    scene.gradient = gradients.GraidentWithColors(&colours);
    tally.Check(scene.quadrants && scene.disc && scene.gradient, "sprites and gradient made");
    if (!scene.quadrants || !scene.disc || !scene.gradient) return 1;
    // The lambda holds the scene by reference, so the scene must be filled in before the load and
    // must outlive its use by the engine.
    engine.Scenes().Register("RenderCheck", [&](Node& root) { scene.Build(root); });
    engine.LoadSceneNow("RenderCheck");

    const std::string out = argv[2];
    Bitmap before = Frame(engine, media->Renderer(), media->Window(), 3);
    SavePng(out + "/scene_before.png", before);
    ExpectPixel(tally, before, 5, 5, kBackground, "scene: background image");
    ExpectPixel(tally, before, 72, 72, {255, 0, 0}, "scene: default material");
    ExpectPixel(tally, before, 296, 72, {150, 150, 150}, "scene: locked material greys");
    ExpectPixel(tally, before, 424, 104, {200, 50, 120}, "scene: shadow in _ShadowColor");
    ExpectPixel(tally, before, 392, 232, {200, 50, 120},
                "scene: a second image shares the shadow material");
    ExpectPixel(tally, before, 90, 205, {0, 0, 255}, "scene: gradient's last colour at the top",
                12);
    ExpectPixel(tally, before, 90, 495, {255, 0, 0}, "scene: gradient's first colour at the bottom",
                12);
    const int face = CountNear(before, {150, 360, 380, 90}, {255, 255, 255}, 10);
    const int outline = CountNear(before, {150, 360, 380, 90}, {0, 0, 0}, 10);
    tally.Check(face > 400 && outline > 200,
                std::string("scene: styled label with face and outline (") + std::to_string(face) +
                    std::string(", ") + std::to_string(outline) + " pixels)");
    // With the content unscrolled, y 650 is content row 50, in the middle of the yellow strip.
    ExpectPixel(tally, before, 300, 650, {250, 220, 40},
                "scene: scroll view shows its first strip");
    // y 720 is content row 120, inside the red strip, so background here means that the mask ended
    // the content at 700.
    ExpectPixel(tally, before, 300, 720, kBackground, "scene: the rest of the content is masked");

    // The one shadow material repaints every image that uses it.
    scene.shadow->SetColor("_ShadowColor", Color::FromBytes(30, 200, 200));
    // Drag the content up by 100 pixels.
    Input& input = engine.GetInput();
    // The press lands near the bottom of the viewport, which leaves room for a long upward drag.
    input.PointerDown({300, 690});
    // A frame runs after the press and after each move, so the engine sees the drag as separate
    // steps.
    Frame(engine, media->Renderer(), media->Window(), 1);
    // Five moves, 670, 650, 630, 610 and 590, bring the pointer 100 pixels above the press. The
    // last one is outside the viewport, and the drag has to keep following it.
    for (float y = 670; y >= 590; y -= 20) {
        input.PointerMove({300, y});
        Frame(engine, media->Renderer(), media->Window(), 1);
    }
    // Released where the last move ended, so the release adds no distance.
    input.PointerUp({300, 590});
    Bitmap after = Frame(engine, media->Renderer(), media->Window(), 2);
    SavePng(out + "/scene_after.png", after);
    ExpectPixel(tally, after, 424, 104, {30, 200, 200},
                "scene: changed shadow colour on the first image");
    ExpectPixel(tally, after, 392, 232, {30, 200, 200}, "scene: and on the second");
    // The content has moved up by 100, so y 650 now shows content row 150, the middle of the red
    // strip.
    ExpectPixel(tally, after, 300, 650, {230, 40, 40},
                "scene: the drag scrolled to the second strip");
    // y 590 would be content row 90, yellow, and y 720 row 220, green; both lie outside the mask.
    ExpectPixel(tally, after, 300, 590, kBackground,
                "scene: scrolled-away content is masked above");
    ExpectPixel(tally, after, 300, 720, kBackground, "scene: and below");
    std::printf("scene: %d passed, %d failed\n", tally.passed, tally.failed);
    return tally.failed == 0 ? 0 : 1;
}

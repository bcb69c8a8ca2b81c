#include <gtest/gtest.h>

#include "platform/backends/null/NullRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEngine.h"
#include "platform/ui/UiSystem.h"

namespace twinless {
namespace {

// A canvas of 1000 x 1000 pixels (one unit a pixel) and helpers to place images on it.
class UiInputTest : public ::testing::Test {
  protected:
    UiInputTest() {
        engine.SetScreen({1000, 1000});
        engine.SetRenderer(&renderer);
        engine.Scenes().Register("S",
                                 [this](Node& root) { canvas = &MakeCanvas(root, "Canvas", 0); });
        engine.LoadSceneNow("S");
    }
    Node& MakeCanvas(Node& parent, const char* name, int sortOrder) {
        Node& node = parent.AddChild(name);
        auto& c = node.AddComponent<Canvas>();
        c.SetScaleMode(Canvas::ScaleMode::ConstantPixelSize);
        c.SetSortOrder(sortOrder);
        return node;
    }
    // A node with an image covering (x, y, w, h) in its parent.
    Node& Box(Node& parent, const char* name, Rect rect) {
        Node& node = parent.AddChild(name);
        node.SetAnchors({0, 0}, {0, 0});
        node.SetPivot({0, 0});
        node.SetLocalPosition({rect.x, rect.y});
        node.SetSizeDelta({rect.width, rect.height});
        node.AddComponent<Image>();
        return node;
    }
    std::string HitAt(float x, float y) {
        Node* hit = engine.Ui().Raycast({x, y});
        return hit ? hit->Name() : "";
    }
    void Tap(Vec2 at) {
        engine.GetInput().PointerDown(at);
        engine.GetInput().PointerUp(at);
        engine.Frame(1.0f / 60);
    }

    UiEngine engine;
    NullRenderer renderer;
    Node* canvas = nullptr;
};

TEST_F(UiInputTest, RaycastFindsTheTopmostActiveElementThatTakesInput) {
    Box(*canvas, "Back", {0, 0, 500, 500});
    Node& front = Box(*canvas, "Front", {100, 100, 200, 200});
    Node& label = canvas->AddChild("Label");  // a text over both: labels do not take input
    label.Stretch();
    label.AddComponent<Text>().SetText("hello");
    EXPECT_EQ(HitAt(150, 150), "Front");
    EXPECT_EQ(HitAt(50, 50), "Back");
    EXPECT_EQ(HitAt(700, 700), "");

    front.GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(HitAt(150, 150), "Back");
    front.GetComponent<Image>()->SetRaycastTarget(true);
    front.SetActive(false);
    EXPECT_EQ(HitAt(150, 150), "Back");
    front.SetActive(true);
    front.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_EQ(HitAt(150, 150), "Back");
}

TEST_F(UiInputTest, MasksClipAndCanvasOrderDecidesWhatIsOnTop) {
    Node& viewport = Box(*canvas, "Viewport", {0, 0, 300, 300});
    viewport.AddComponent<RectMask>();
    Box(viewport, "Inside", {200, 200, 400, 400});  // reaches out of the viewport
    EXPECT_EQ(HitAt(250, 250), "Inside");
    EXPECT_EQ(HitAt(400, 400), "");

    Node& overlay = MakeCanvas(engine.SceneRoot(), "Overlay", 10);
    Box(overlay, "Cover", {0, 0, 1000, 1000});
    EXPECT_EQ(HitAt(250, 250), "Cover");
    overlay.GetComponent<Canvas>()->SetSortOrder(-10);  // now beneath the first canvas
    EXPECT_EQ(HitAt(250, 250), "Inside");
    EXPECT_EQ(HitAt(800, 800), "Cover");
    // A canvas inside a canvas is part of it: drawn and hit in its place, not rescaled.
    Node& nested = MakeCanvas(*canvas, "Nested", 99);
    nested.Stretch();
    Box(nested, "Badge", {900, 900, 50, 50});
    EXPECT_EQ(HitAt(920, 920), "Badge");
    nested.Destroy();

    engine.Frame(1.0f / 60);
    // Drawing follows the same order: the overlay's cover first, the clipped content inside a clip.
    auto commands = renderer.Commands();
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(commands[0].rect, (Rect{0, 0, 1000, 1000}));
    EXPECT_EQ(commands[2].kind, DrawCommand::Kind::PushClip);
    EXPECT_EQ(commands[4].kind, DrawCommand::Kind::PopClip);
}

TEST_F(UiInputTest, ButtonClicksOnTapOnlyWhileInteractableAndStillBlocks) {
    Box(*canvas, "Behind", {0, 0, 1000, 1000}).AddComponent<Button>();
    Node& node = Box(*canvas, "Ok", {100, 100, 200, 100});
    Node& label = node.AddChild("Label");
    label.Stretch();
    label.AddComponent<Text>().SetText("Ok");
    Button& button = node.AddComponent<Button>();
    int clicks = 0, behindClicks = 0;
    button.OnClick().Subscribe([&] { ++clicks; });
    engine.SceneRoot().Find("Canvas/Behind")->GetComponent<Button>()->OnClick().Subscribe([&] {
        ++behindClicks;
    });
    engine.Frame(1.0f / 60);

    Tap({150, 150});  // on the label: it takes no input, the button beneath does
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(behindClicks, 0);
    EXPECT_EQ(node.GetComponent<Image>()->Tint(), button.disabledTint);

    // Held, it darkens and shrinks within 60 ms; releasing elsewhere is no click, and it is back
    // at rest within 120 ms, at the scale it had.
    button.SetInteractable(true);
    node.SetLocalScale({1.5f, 1.5f});
    engine.GetInput().PointerDown({150, 150});
    engine.Frame(1.0f / 60);
    EXPECT_GT(button.PressAmount(), 0);
    EXPECT_LT(button.PressAmount(), 1);
    for (int i = 0; i < 3; ++i) engine.Frame(1.0f / 60);
    EXPECT_EQ(node.GetComponent<Image>()->Tint(), button.pressedTint);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.5f * button.pressedScale);
    engine.GetInput().PointerUp({900, 900});
    engine.Frame(1.0f / 60);
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(button.PressAmount(), 1);
    for (int i = 0; i < 7; ++i) engine.Frame(1.0f / 60);
    EXPECT_EQ(node.GetComponent<Image>()->Tint(), button.normalTint);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.5f);
}

TEST_F(UiInputTest, ScrollViewDragsClampsGlidesAndCancelsTheClickOfWhatWasPressed) {
    Node& viewport = Box(*canvas, "Viewport", {0, 0, 400, 400});
    viewport.AddComponent<RectMask>();
    ScrollView& scroll = viewport.AddComponent<ScrollView>();
    Node& content = Box(viewport, "Content", {0, 0, 400, 1000});
    scroll.SetContent(&content);
    Button& item = Box(content, "Item", {0, 0, 400, 100}).AddComponent<Button>();
    int clicks = 0;
    item.OnClick().Subscribe([&] { ++clicks; });
    engine.Frame(1.0f / 60);

    Input& input = engine.GetInput();
    input.PointerDown({200, 50});
    input.PointerMove({200, 40});
    input.PointerMove({200, -50});  // drags the content up by 100 in total
    engine.Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(content.LocalRect().y, -100);
    input.PointerMove({200, 500});  // down past the top: clamped
    input.PointerUp({200, 500});
    engine.Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(content.LocalRect().y, 0);
    EXPECT_EQ(clicks, 0);

    // A fling upwards keeps moving after the release, slows, and stops at the bottom edge.
    input.PointerDown({200, 300});
    engine.Frame(1.0f / 60);
    input.PointerMove({200, 280});
    input.PointerMove({200, 200});
    engine.Frame(1.0f / 60);
    float released = content.LocalRect().y;
    input.PointerUp({200, 200});
    for (int i = 0; i < 5; ++i) engine.Frame(1.0f / 60);
    EXPECT_LT(content.LocalRect().y, released);
    for (int i = 0; i < 600; ++i) engine.Frame(1.0f / 60);
    EXPECT_GE(content.LocalRect().y, -600.0f);
    EXPECT_EQ(scroll.Velocity(), (Vec2{0, 0}));

    // Disabled, it ignores drags.
    scroll.SetVerticalNormalizedPosition(0);
    scroll.SetEnabled(false);
    input.PointerDown({200, 300});
    input.PointerMove({200, 100});
    input.PointerUp({200, 100});
    engine.Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(content.LocalRect().y, 0);
}

TEST_F(UiInputTest, SliderFollowsPressAndDragAndNotifies) {
    Node& track = Box(*canvas, "Track", {100, 100, 400, 50});
    Slider& slider = track.AddComponent<Slider>();
    Node& fill = track.AddChild("Fill");
    slider.SetFill(&fill);
    std::vector<float> values;
    slider.OnValueChanged().Subscribe([&](float v) { values.push_back(v); });
    engine.Frame(1.0f / 60);
    Input& input = engine.GetInput();
    input.PointerDown({200, 120});
    input.PointerMove({400, 120});
    input.PointerMove({900, 120});
    input.PointerUp({900, 120});
    engine.Frame(1.0f / 60);
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f, 1.0f}));
    EXPECT_FLOAT_EQ(fill.LocalRect().width, 400);
    slider.SetValueWithoutNotify(0.5f);
    EXPECT_FLOAT_EQ(fill.LocalRect().width, 200);
    EXPECT_EQ(values.size(), 3u);
}

}  // namespace
}  // namespace twinless

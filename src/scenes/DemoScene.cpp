/*
 * Builds a one-screen scene in which tapping a button raises a number shown below it. The builder
 * creates the nodes first and then hands the button, the counter's text and the animator to a
 * counting component on the panel. From there control runs through the button's click event: each
 * tap raises the count, rewrites the text and replays the bounce. The count lives in that
 * component alone, so a newly built scene starts again from zero.
 */
#include "scenes/DemoScene.h"

#include "scenes/SceneWidgets.h"

#include <memory>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/l10n/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ReportedLabel.h"
#include "platform/ui/Text.h"

namespace twinless {

namespace {

// Counts the button's taps and shows the count; the button bounces on each tap.
class DemoCounter : public Component {
public:
    Ref<Button> button;
    Ref<Text> label;
    Ref<Animator> bounce;
    int taps = 0;

protected:
    void Start() override {
        // The handler captures a raw this, so the handle is kept for OnDestroy to unsubscribe;
        // otherwise a later tap could call into a destroyed counter.
        subscription = button->OnClick().Subscribe([this] { Tapped(); });
        Show();
    }
    void OnDestroy() override {
        // The button may already be gone at teardown, hence the check before unsubscribing.
        if (Button* b = button.Get()) b->OnClick().Unsubscribe(subscription);
    }

private:
    void Tapped() {
        ++taps;
        Show();
        if (Animator* a = bounce.Get()) a->Play("Bounce");
    }
    void Show() { label->SetText(Localization::Current().Get("Demo/Taps", {{"count", std::to_string(taps)}})); }

    EventHandle subscription = 0;
};

AnimatorControllerPtr BounceController() {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayer layer;
    AnimationState bounce;
    // Must match the name Tapped() plays.
    bounce.name = "Bounce";
    // A quick swell and settle: long enough to see, short enough not to slow repeated taps.
    bounce.tracks.push_back({"", TrackProperty::Scale, {{0, {1, 1}}, {0.1f, {1.15f, 1.15f}}, {0.25f, {1, 1}}}, false});
    // push_back copies, so the state has to be complete before it joins the layer, and the layer
    // before it joins the controller.
    layer.states.push_back(bounce);
    controller->layers.push_back(layer);
    return controller;
}

void BuildDemo(Node& root) {
    Localization& texts = Localization::Current();
    Node& canvasNode = root.AddChild("Canvas");
    Canvas& canvas = canvasNode.AddComponent<Canvas>();
    canvas.SetReferenceResolution({1080, 1920});
    canvas.SetMatchWidthOrHeight(0.5f);

    Node& panel = canvasNode.AddChild("Panel");
    // The rows take 160 + 200 + 120 units plus two gaps of 60, so 600 of these 900.
    panel.SetSize({800, 900});
    auto& column = panel.AddComponent<VerticalLayoutGroup>();
    column.spacing = 60;  // room between title, button and counter
    column.childAlignment = TextAlign::MiddleCenter;

    Node& title = panel.AddChild("Title");
    title.SetSize({800, 160});
    AddText(title, texts.Get("Demo/Title"), 120);

    Node& buttonNode = panel.AddChild("Button");
    buttonNode.SetSize({600, 200});
    buttonNode.AddComponent<Image>().SetColor(Color::FromBytes(0x4a, 0x90, 0xd9));
    Button& button = buttonNode.AddComponent<Button>();
    Animator& bounce = buttonNode.AddComponent<Animator>();
    bounce.useUnscaledTime = true;
    bounce.SetController(BounceController());
    Node& buttonLabel = buttonNode.AddChild("Label");
    buttonLabel.Stretch();
    AddText(buttonLabel, texts.Get("Demo/Tap"), 64);

    Node& counterNode = panel.AddChild("Counter");
    counterNode.SetSize({800, 120});
    // Empty only until the counter's Start() writes the text for zero taps.
    Text& counterText = AddText(counterNode, "", 72);
    counterNode.AddComponent<ReportedLabel>("taps");

    DemoCounter& counter = panel.AddComponent<DemoCounter>();
    // Start() and Show() use button and label unchecked, so both must be set before the component
    // starts.
    counter.button = button;
    counter.label = counterText;
    counter.bounce = bounce;
}

}  // namespace

void RegisterDemoScene(SceneRegistry& registry) { registry.Register(DemoSceneName, BuildDemo); }

}  // namespace twinless

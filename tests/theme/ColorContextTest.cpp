/*
 * Checks how a palette gets from the selected set to the elements on screen. A ColorContextManager
 * holds the palette in force, paints an element when it registers, and paints the registered ones
 * again at each change. The tests change the palette either directly through
 * UpdateColorToCollectable or by broadcasting game progress through the store, which the context
 * follows only once a frame has started it. Views placed on nodes likewise register when they
 * start, so a frame has to run before they are painted. The recorders keep every paint, so that
 * both the number and the order can be checked.
 */
#include <gtest/gtest.h>

#include "persistence/GameState.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiEngine.h"
#include "sets/NamedColors.h"
#include "theme/ColorContextManager.h"
#include "theme/ColorSettingLibrary.h"
#include "theme/ColoredView.h"

namespace twinless {
namespace {

// Records every palette it is painted with.
struct PaintRecorder : IColoredByContext {
    // The first entry is the paint given at registration, and each later one is a repaint.
    std::vector<ColorSettings> paints;
    void DisplayColors(const ColorSettings& colorSettings) override {
        paints.push_back(colorSettings);
    }
};

// Records like PaintRecorder, but as a component on a node: it joins and leaves the context
// through its node's life instead of by calls from the test.
struct RecordingView : ColoredView {
    std::vector<ColorSettings> paints;
    void DisplayColors(const ColorSettings& colorSettings) override {
        paints.push_back(colorSettings);
    }
};

// Expected palettes come from the library, so a change to a set's colours does not break the tests
// that compare with it.
ColorSettings Palette(CollectableType type) {
    return ColorSettingLibrary::instance().SettingsForCollectable(type);
}

// Compares the six single colours. backgroundColors is a pointer and is left out.
bool SamePalette(const ColorSettings& a, const ColorSettings& b) {
    return a.lightBase == b.lightBase && a.midBase == b.midBase && a.darkBase == b.darkBase &&
           a.highlight == b.highlight && a.accent == b.accent &&
           a.negitiveAccent == b.negitiveAccent;
}

// Builds a small scene with a canvas and a context that follows the fixture's own store. No frame
// has run when a test begins, so each test decides when components start.
class ColorContextTest : public ::testing::Test {
  protected:
    ColorContextTest() {
        // The lambda runs when the scene is loaded below, and that is when canvas and context are
        // filled in.
        engine.Scenes().Register("Colours", [this](Node& root) {
            Node& canvasNode = root.AddChild("Canvas");
            canvasNode.AddComponent<Canvas>();
            canvas = &canvasNode;
            context = &root.AddChild("ColorContext").AddComponent<ColorContextManager>();
            // Set before the first frame, because the context looks for its store when it starts.
            context->gameState = &store;
        });
        engine.LoadSceneNow("Colours");
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60);
    }

    // The store broadcasting a new version of the game progress, as every save does.
    void Broadcast(CollectableType selected) {
        // A new document each time, so one broadcast shares no data with the one before.
        auto data = GameData::_DefaultValue();
        data->selectedType = selected;
        store.LoadData(data);
    }

    // Declared before the engine and so destroyed after it: the context can still leave the store
    // while the engine is taken down.
    GameState store;
    UiEngine engine;
    Node* canvas = nullptr;
    ColorContextManager* context = nullptr;
};

TEST_F(ColorContextTest, AnElementIsPaintedWhenItRegistersWithThePaletteInForce) {
    PaintRecorder early;
    // No frame has run yet: registering paints at once, even with a context that has not started.
    context->Subscribe(early);
    ASSERT_EQ(early.paints.size(), 1u);
    EXPECT_EQ(early.paints[0].darkBase, (Color32{0, 0, 0, 0}))
        << "all zero before the first palette";
    // An element can be painted with no background colours at all, so DisplayColors must be ready
    // for null here.
    EXPECT_EQ(early.paints[0].backgroundColors, nullptr);

    context->UpdateColorToCollectable(CollectableType::cake);
    PaintRecorder late;
    context->Subscribe(late);
    ASSERT_EQ(late.paints.size(), 1u);
    EXPECT_TRUE(SamePalette(late.paints[0], Palette(CollectableType::cake)));
    EXPECT_EQ(early.paints.size(), 2u) << "the palette change repainted the first element";
}

TEST_F(ColorContextTest, RegisteringTwiceWarnsAndPaintsNothingAndUnknownElementsLeaveQuietly) {
    PaintRecorder element, stranger;
    context->Subscribe(element);
    // Opened after the first registration, so the warning found can only come from the second.
    LogCapture log;
    context->Subscribe(element);
    EXPECT_TRUE(log.Contains("Interface attempted to resubscribe."));
    EXPECT_EQ(element.paints.size(), 1u);
    EXPECT_EQ(context->SubscriberCount(), 1u);

    // Neither leaving without having joined nor leaving twice may disturb the list.
    context->Unsubscribe(stranger);
    context->Unsubscribe(element);
    context->Unsubscribe(element);
    EXPECT_EQ(context->SubscriberCount(), 0u);
    context->UpdateColorToCollectable(CollectableType::gem);
    EXPECT_EQ(element.paints.size(), 1u) << "a deregistered element is not painted";
}

TEST_F(ColorContextTest, EveryBroadcastOfTheGameProgressRepaintsEverythingInTheSelectedSet) {
    Frames();  // the context starts and follows the store
    PaintRecorder a, b;
    context->Subscribe(a);
    context->Subscribe(b);
    Broadcast(CollectableType::tea);
    Broadcast(
        CollectableType::tea);  // saved again for another reason: same set, repainted all the same
    Broadcast(CollectableType::alien);
    for (const PaintRecorder* element : {&a, &b}) {
        // One paint at registration and one for each of the three broadcasts. Entry 0 was made
        // before any set was broadcast, so its colours are not compared.
        ASSERT_EQ(element->paints.size(), 4u);
        EXPECT_TRUE(SamePalette(element->paints[1], Palette(CollectableType::tea)));
        EXPECT_TRUE(SamePalette(element->paints[2], Palette(CollectableType::tea)));
        EXPECT_TRUE(SamePalette(element->paints[3], Palette(CollectableType::alien)));
    }
}

TEST_F(ColorContextTest,
       AContextStartingAfterTheDocumentIsPaintedAtOnceAndLeavesTheStoreWhenDestroyed) {
    // The context has not started and hears nothing of this. It must ask the store for its present
    // progress when the next frame starts it.
    Broadcast(CollectableType::flower);
    Frames();
    EXPECT_TRUE(SamePalette(context->CurrentColorSettings(), Palette(CollectableType::flower)));
    context->GetNode().Destroy();
    // Lets the destruction take effect before the store speaks again.
    Frames();
    Broadcast(CollectableType::gem);  // would reach a destroyed context if it had stayed subscribed
}

TEST_F(ColorContextTest, ADisabledViewMissesChangesAndCatchesUpWhenEnabled) {
    RecordingView& view = canvas->AddChild("View").AddComponent<RecordingView>();
    context->UpdateColorToCollectable(CollectableType::seashell);
    EXPECT_TRUE(view.paints.empty()) << "a view registers when it starts";
    Frames();
    // The change made before the view started costs no extra paint: registering brings the palette
    // in force, once.
    ASSERT_EQ(view.paints.size(), 1u);
    EXPECT_TRUE(SamePalette(view.paints[0], Palette(CollectableType::seashell)));

    view.GetNode().SetActive(false);
    context->UpdateColorToCollectable(CollectableType::winter);
    EXPECT_EQ(view.paints.size(), 1u);
    // No frame is run after this: enabling registers the view again and paints it on the spot,
    // unlike its first start.
    view.GetNode().SetActive(true);
    ASSERT_EQ(view.paints.size(), 2u);
    EXPECT_TRUE(SamePalette(view.paints[1], Palette(CollectableType::winter)));

    view.GetNode().Destroy();
    // The view leaves the list when its node is really taken down, which needs a frame.
    Frames();
    EXPECT_EQ(context->SubscriberCount(), 0u) << "a destroyed view left the list";
}

TEST_F(ColorContextTest, TheGamesColouredViewsPaintTheirSlots) {
    Node& buttonNode = canvas->AddChild("Button");
    ColoredButton& button = buttonNode.AddComponent<ColoredButton>();
    // The background is an image on the button's own node, while the icon and the label are
    // children. Each slot is a pointer set by hand.
    button.background = buttonNode.AddComponent<Image>();
    button.icon = buttonNode.AddChild("Icon").AddComponent<Image>();
    button.text = buttonNode.AddChild("Label").AddComponent<Text>();
    button.buttonType = ButtonType::Negitive;

    Node& plainNode = canvas->AddChild("Plain");
    // The icon, the text and the button type are left at their defaults, so painting must pass
    // over the empty slots.
    ColoredButton& plain = plainNode.AddComponent<ColoredButton>();
    plain.background = plainNode.AddComponent<Image>();

    Node& dimNode = canvas->AddChild("Dim");
    ColoredMenuBackground& dim = dimNode.AddComponent<ColoredMenuBackground>();
    dim.backgroundImage = dimNode.AddComponent<Image>();

    Node& textNode = canvas->AddChild("Text");
    Text& label = textNode.AddComponent<Text>();
    // No text is assigned here: this view colours the Text on its own node, whereas the
    // ColoredTextPro below is given its text.
    textNode.AddComponent<ColoredText>().colorType = ColorRelation::midBase;

    Node& styledNode = canvas->AddChild("Styled");
    ColoredTextPro& styled = styledNode.AddComponent<ColoredTextPro>();
    styled.text = styledNode.AddComponent<Text>();
    // Face and outline follow two different colours of the palette, so one paint must set both.
    styled.faceRelation = ColorRelation::accent;
    styled.outlineRelation = ColorRelation::darkBase;

    // Chosen before any of the views has started, so each gets it on registering, in the frame
    // that follows.
    context->UpdateColorToCollectable(CollectableType::alien);
    Frames();
    // The negative button's background differs from the accent that the plain button takes, so a
    // mix-up of the two types would show.
    EXPECT_EQ(button.background->GetColor(), Color::FromBytes(251, 151, 151));
    EXPECT_EQ(button.icon->GetColor(), Color::FromBytes(243, 243, 243));
    EXPECT_EQ(button.text->GetColor(), Color::FromBytes(243, 243, 243));
    EXPECT_EQ(plain.background->GetColor(), PastelColors::Blue().ToColor())
        << "a positive button takes the accent";

    Color dimmed = PastelColors::DarkBlue().ToColor();
    // The dimming layer takes the dark base colour but a quarter of its opacity, so the game stays
    // visible beneath the menu.
    dimmed.a = 0.25f;
    EXPECT_EQ(dim.backgroundImage->GetColor(), dimmed);
    EXPECT_EQ(label.GetColor(), PastelColors::Blue().ToColor());
    EXPECT_EQ(styled.text->GetColor(), PastelColors::Blue().ToColor());
    EXPECT_EQ(styled.text->Outline(), std::optional<Color>(PastelColors::DarkBlue().ToColor()));
}

TEST_F(ColorContextTest, WithoutAStoreTheContextReportsTheFaultAndStillPaints) {
    // Cleared before the first frame, so the context finds no store when it starts. The log is
    // opened before that frame too, to catch the report.
    context->gameState = nullptr;
    LogCapture log;
    Frames();
    EXPECT_EQ(log.Count(LogLevel::error), 1);
    PaintRecorder element;
    context->Subscribe(element);
    context->UpdateColorToCollectable(CollectableType::art);
    // One paint at registration and one for the direct change: only the broadcasts depend on a
    // store.
    EXPECT_EQ(element.paints.size(), 2u);
}

}  // namespace
}  // namespace twinless

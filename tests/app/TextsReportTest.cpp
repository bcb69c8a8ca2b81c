/*
 * Loads a small scene into a real app, runs one frame and checks the "texts" list in the driver's
 * "state" reply. The fixture's constructor registers Build as a scene, sets the screen and loads
 * it, so each test starts with the nodes in place. The report is read twice: first with no frame
 * reader, which leaves the plate colour null, then with a reader that hands back a painted bitmap
 * to sample. The letters' box from the first reading decides where that bitmap is white.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/runner/App.h"
#include "app/runner/HeadlessDriver.h"
#include "persistence/TempDirectory.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace twinless {
namespace {

using Json = nlohmann::json;

// The report gives colours as rounded bytes: 0.2, 0.4, 0.8 become 51, 102, 204, and the ink's
// 0.18, 0.16, 0.28 become 46, 41, 71. The expectations below change with these values.
const Color kPlate{0.2f, 0.4f, 0.8f, 1};
const Color kFace{1, 1, 1, 1};
const Color kInk{0.18f, 0.16f, 0.28f, 1};
// Used both to place the plate node and to paint the bitmap, so the two agree. Its centre is (100
// + 600 / 2, 100 + 200 / 2) = (400, 200), where the letters are expected.
constexpr Rect kPlateRect{100, 100, 600, 200};

// A 1080 x 1920 screen (twice the reference) with a blue plate and a white, ink-ringed label on
// it, a label scrolled out of its viewport and one faded out; the frame the runner reads shows
// the plate over a grey ground, the label's letters in its face colour.
class TextsReportTest : public ::testing::Test {
  protected:
    // The scene must be registered before it can be loaded by name, and the frame must run before
    // the state is read.
    TextsReportTest() : app(Options()), driver(app) {
        Engine& engine = app.GetEngine();
        engine.SetScreen({1080, 1920});
        engine.Scenes().Register("Fixture", [this](Node& root) { Build(root); });
        engine.LoadSceneNow("Fixture");
        app.Frame(1.0f / 60);
    }
    AppOptions Options() {
        AppOptions options;
        options.dataDir = directory.path.string();
        options.seed = 1;
        return options;
    }
    // Anchors and pivot both at the origin make the rect's x and y a plain offset in the parent
    // and its width and height the node's own size.
    static Node& Box(Node& parent, const char* name, Rect rect) {
        Node& node = parent.AddChild(name);
        node.SetAnchors({0, 0}, {0, 0});
        node.SetPivot({0, 0});
        node.SetLocalPosition({rect.x, rect.y});
        node.SetSizeDelta({rect.width, rect.height});
        return node;
    }
    void Build(Node& root) {
        Node& canvas = root.AddChild("Canvas");
        // One canvas unit stays one screen pixel, so node rects can be compared directly with the
        // bitmap's pixels.
        canvas.AddComponent<Canvas>().SetScaleMode(Canvas::ScaleMode::ConstantPixelSize);
        Node& plate = Box(canvas, "Plate", kPlateRect);
        plate.AddComponent<Image>().SetColor(kPlate);
        Node& label = plate.AddChild("Label");
        // The label fills the plate, which is why its reported rect equals kPlateRect.
        label.Stretch();
        Text& text = label.AddComponent<Text>();
        text.SetText("Play").SetFontSize(72).SetOutline(kInk);
        text.SetColor(kFace);
        Node& viewport = Box(canvas, "Viewport", {100, 400, 600, 100});
        viewport.AddComponent<RectMask>();
        // The row covers 300 to 400 inside a viewport that covers 0 to 100, so no part of it shows
        // through the mask.
        Node& row = Box(viewport, "Row", {0, 300, 600, 100});
        row.AddComponent<Text>().SetText("Scrolled away").SetColor(kFace);
        Node& faded = Box(canvas, "Faded", {100, 600, 600, 100});
        // The text's own colour stays opaque; the group's alpha alone hides it.
        faded.AddComponent<CanvasGroup>().SetAlpha(0);
        faded.AddComponent<Text>().SetText("Gone").SetColor(kFace);
    }
    // Paints the whole letters box solid white instead of real glyphs, so a sample taken inside it
    // reads as the face colour and fails the plate check.
    static Bitmap Frame(const Rect& letters) {
        Bitmap frame = Bitmap::Blank(1080, 1920);
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                const bool onPlate = kPlateRect.Contains({x + 0.5f, y + 0.5f});
                const bool onLetters = letters.Contains({x + 0.5f, y + 0.5f});
                const Color c = onLetters ? kFace : onPlate ? kPlate : Color{0.5f, 0.5f, 0.5f, 1};
                uint8_t* p = frame.Pixel(x, y);
                // Adding 0.5 before the cast rounds to the nearest byte instead of cutting off the
                // fraction.
                p[0] = uint8_t(c.r * 255 + 0.5f), p[1] = uint8_t(c.g * 255 + 0.5f),
                p[2] = uint8_t(c.b * 255 + 0.5f), p[3] = 255;
            }
        return frame;
    }
    Json Texts() { return Json::parse(driver.Execute("state"))["texts"]; }

    // Declaration order matters: Options() reads the directory while app is being constructed, and
    // driver holds on to app. Destruction runs the other way round.
    testsupport::TempDirectory directory;
    App app;
    HeadlessDriver driver;
};

TEST_F(TextsReportTest, EveryVisibleTextWithItsSizeColoursAndPlate) {
    Json texts = Texts();
    ASSERT_EQ(texts.size(), 1u) << texts.dump() << ": scrolled-away and faded texts are left out";
    const Json& play = texts[0];
    EXPECT_EQ(play["path"], "Canvas/Plate/Label");
    EXPECT_EQ(play["text"], "Play");
    EXPECT_EQ(play["rect"], Json::array({100, 100, 600, 200}));
    EXPECT_EQ(play["size"], 36) << "72 px on a screen twice the reference";
    EXPECT_EQ(play["face"], Json::array({255, 255, 255}));
    EXPECT_EQ(play["outline"], Json::array({46, 41, 71}));
    EXPECT_GE(play["outlineWidth"].get<int>(), 3);
    EXPECT_TRUE(play["plate"].is_null()) << "a run that reads no frame samples no plate";

    // The letters sit centred in the plate; the ring around them shows the plate, not the letters
    // nor the grey ground beyond the plate.
    const Json& l = play["letters"];
    const Rect letters{l[0].get<float>(), l[1].get<float>(), l[2].get<float>(), l[3].get<float>()};
    EXPECT_NEAR(letters.x + letters.width / 2, 400, 1);
    EXPECT_NEAR(letters.y + letters.height / 2, 200, 1);
    // The box is captured by value, because the reader is called later, when the next state is
    // requested.
    app.SetFrameReader([letters] { return Frame(letters); });
    EXPECT_EQ(Texts()[0]["plate"], Json::array({51, 102, 204}));
}

}  // namespace
}  // namespace twinless

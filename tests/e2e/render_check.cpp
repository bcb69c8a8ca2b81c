// Opens the real window under a display (Xvfb in the test stage), draws one frame with sprites
// in the three materials, a run-time gradient, text with an outline, wrapped text and nested
// clips, writes the screenshot and checks chosen pixels.
//   render_check ASSET_DIR SCREENSHOT.png
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "PixelChecks.h"
#include "content/MusicLoop.h"
#include "platform/backends/desktop/ExternalAddress.h"
#include "platform/backends/sdl/DesktopMedia.h"
#include "platform/backends/sdl/SyntheticEvents.h"

using namespace twinless;
using namespace twinless::e2e;

namespace {

// The same three bytes as kClear in the type the pixel checks take. The frame is cleared with
// kClear and compared with kBackground, so the two must change together.
const Rgb kBackground{20, 30, 60};
const Color kClear = Color::FromBytes(20, 30, 60);

// Positions are drawable pixels, with y growing downwards. CheckScene samples fixed points inside
// these shapes, so moving or resizing one here means moving its checks there.
void DrawScene(BatchRenderer& renderer, const SpriteAtlas& atlas, TextureId gradient) {
    const SpritePtr quadrants = atlas.Find("test/quadrants");
    const SpritePtr disc = atlas.Find("test/disc");
    Material locked(MaterialKind::Locked);
    Material shadow(MaterialKind::Shadow);
    // The check on the disc's centre expects exactly this colour in place of the disc's own.
    shadow.SetColor("_ShadowColor", Color::FromBytes(200, 50, 120));

    renderer.DrawSprite(quadrants.get(), {40, 40, 128, 128}, {}, nullptr);
    renderer.DrawSprite(quadrants.get(), {200, 40, 128, 128}, {}, &locked);
    renderer.DrawSprite(disc.get(), {360, 40, 128, 128}, {1, 1, 1, 1}, &shadow);
    renderer.DrawSprite(quadrants.get(), {360, 200, 128, 128}, Color::FromBytes(128, 128, 255),
                        nullptr);

    // A 1 x 3 gradient stretched over a tall rectangle.
    Sprite gradientSprite{"gradient", gradient, {0, 0, 1, 1}, {1, 3}};
    // Each of the three texture rows covers 100 pixels of the 300, so the row centres fall at y =
    // 250, 350 and 450, with blends between them.
    renderer.DrawSprite(&gradientSprite, {40, 200, 100, 300}, {}, nullptr);

    TextStyle title;
    title.size = 56;
    title.color = {1, 1, 1, 1};
    title.outline = Color{0, 0, 0, 1};
    renderer.DrawText("Twinless", {150, 360, 380, 90}, title);

    // The box is 110 pixels wide, too narrow for the five words on one line at this size, which
    // forces the wrapping that CheckScene counts.
    TextStyle body;
    body.size = 24;
    body.align = TextAlign::UpperLeft;
    body.color = Color::FromBytes(255, 220, 120);
    renderer.DrawText("one two three four five", {160, 460, 110, 130}, body);

    // A scroll view: its content is taller than the viewport and clipped to it, with a nested
    // clip inside.
    renderer.PushClip({200, 600, 200, 100});
    // Without a sprite the rectangle is filled with the plain colour. It reaches past the viewport
    // (x 200 to 400, y 600 to 700) on all four sides, so a clip that fails shows yellow at the
    // sampled points outside.
    renderer.DrawSprite(nullptr, {150, 550, 300, 300}, Color::FromBytes(250, 220, 40), nullptr);
    // This clip spans x 350 to 450 and y 620 to 720, deliberately overhanging the outer one. Only
    // the overlap, x 350 to 400 and y 620 to 700, may be painted.
    renderer.PushClip({350, 620, 100, 100});
    // The red fill covers the whole frame, so the clips alone decide where it appears.
    renderer.DrawSprite(nullptr, {0, 0, 540, 960}, Color::FromBytes(230, 40, 40), nullptr);
    // Both clips must be popped before the next text, which lies at y = 760, below either of them,
    // and would otherwise be cut away.
    renderer.PopClip();
    renderer.PopClip();
    renderer.DrawText("é ü ß", {40, 760, 460, 60}, title);
}

// Rows of `image` inside the box with any pixel close to `ink`, grouped into bands.
int InkBands(const Bitmap& image, const Rect& box, Rgb ink) {
    int bands = 0;
    bool inBand = false;
    // The right and bottom edges of the box are exclusive, and the box must lie within the image,
    // as the loop does no clamping.
    for (int y = int(box.y); y < int(box.y + box.height); ++y) {
        bool any = false;
        for (int x = int(box.x); x < int(box.x + box.width) && !any; ++x) {
            const Rgb c = At(image, x, y);
            any = std::abs(c.r - ink.r) < 40 && std::abs(c.g - ink.g) < 40 &&
                  std::abs(c.b - ink.b) < 40;
        }
        // A band is counted on the step from a row without ink to one with it. Rows of ink, ink,
        // blank, ink give 2; lines of text with no blank row between them would count as one.
        if (any && !inBand) ++bands;
        inBand = any;
    }
    return bands;
}

// Works on the saved pixels alone, so it can run after the input and opener checks. Quadrant
// samples sit at the quadrants' middles, away from filtered edges: 40 + 32 = 72 and 40 + 96 = 136.
void CheckScene(Tally& tally, const Bitmap& shot) {
    ExpectPixel(tally, shot, 5, 5, kBackground, "clear colour");
    ExpectPixel(tally, shot, 72, 72, {255, 0, 0}, "default: top-left quadrant");
    ExpectPixel(tally, shot, 136, 72, {0, 255, 0}, "default: top-right quadrant");
    ExpectPixel(tally, shot, 72, 136, {0, 0, 255}, "default: bottom-left quadrant");
    ExpectPixel(tally, shot, 136, 136, {255, 255, 255}, "default: bottom-right quadrant");
    // The grey is weighted by channel: 0.299 x 255 gives 76 for red and 0.587 x 255 gives 150 for
    // green. A plain average would give 85 for both.
    ExpectPixel(tally, shot, 232, 72, {76, 76, 76}, "locked: red as grey");
    ExpectPixel(tally, shot, 296, 72, {150, 150, 150}, "locked: green as grey");
    ExpectPixel(tally, shot, 296, 136, {255, 255, 255}, "locked: white stays white");
    ExpectPixel(tally, shot, 424, 104, {200, 50, 120}, "shadow: silhouette in _ShadowColor");
    // Four pixels in from the sprite's corner, outside the disc: the shadow must follow the
    // texture's alpha and not fill the rectangle.
    ExpectPixel(tally, shot, 364, 44, kBackground, "shadow: transparent corner stays clear");
    // The white quadrant shows the tint itself, while the red one below keeps only the tint's red:
    // 255 x 128 / 255 = 128, and zero elsewhere.
    ExpectPixel(tally, shot, 456, 296, {128, 128, 255}, "tint multiplies the texture");
    ExpectPixel(tally, shot, 392, 232, {128, 0, 0}, "tint on red");

    ExpectPixel(tally, shot, 90, 205, {0, 0, 255}, "gradient: top row's colour at the top", 12);
    ExpectPixel(tally, shot, 90, 350, {0, 255, 0}, "gradient: middle row in the middle", 12);
    ExpectPixel(tally, shot, 90, 495, {255, 0, 0}, "gradient: bottom row at the bottom", 12);
    // Halfway between the centres of the blue row (250) and the green row (350), so both should be
    // near half strength with hardly any red. Nearest filtering would leave one of them at zero.
    const Rgb between = At(shot, 90, 300);
    tally.Check(between.g > 60 && between.b > 60 && between.r < 20,
                "gradient: linear filtering blends neighbouring rows " + Describe(between));

    const Rect titleBox{150, 360, 380, 90};
    const int face = CountNear(shot, titleBox, {255, 255, 255}, 10);
    const int outline = CountNear(shot, titleBox, {0, 0, 0}, 10);
    tally.Check(face > 400,
                std::string("title: white face drawn (") + std::to_string(face) + " pixels)");
    tally.Check(outline > 200,
                std::string("title: black outline drawn (") + std::to_string(outline) + " pixels)");
    // The strip is the first 40 pixels of the title's box, where left-aligned text would begin.
    tally.Check(CountNear(shot, {150, 360, 40, 90}, {255, 255, 255}, 10) == 0,
                "title: centred, nothing at the box's left edge");
    const int lines = InkBands(shot, {160, 460, 110, 130}, {255, 220, 120});
    tally.Check(lines >= 3,
                std::string("wrapped text: ") + std::to_string(lines) + " lines in a narrow box");
    // The strip starts at x = 270, exactly where the text's box ends (160 + 110). The wide
    // tolerance of 40 also catches faint edge pixels.
    tally.Check(CountNear(shot, {270, 460, 80, 130}, {255, 220, 120}, 40) == 0,
                "wrapped text stays in its box");
    tally.Check(CountNear(shot, {40, 760, 460, 60}, {255, 255, 255}, 10) > 100,
                "accented and symbol text drawn");

    ExpectPixel(tally, shot, 300, 650, {250, 220, 40}, "clip: content inside the viewport");
    ExpectPixel(tally, shot, 300, 590, kBackground, "clip: content above the viewport hidden");
    ExpectPixel(tally, shot, 190, 650, kBackground, "clip: content left of the viewport hidden");
    ExpectPixel(tally, shot, 300, 710, kBackground, "clip: content below the viewport hidden");
    ExpectPixel(tally, shot, 375, 650, {230, 40, 40}, "nested clip: inside both");
    // The red fill covers this point and the inner clip admits it, so background here proves that
    // a nested clip is intersected with the outer one and does not replace it.
    ExpectPixel(tally, shot, 420, 650, kBackground,
                "nested clip: inside the inner, outside the outer");
    ExpectPixel(tally, shot, 340, 650, {250, 220, 40}, "nested clip: outside the inner");
}

// SDL events pushed as the system would send them come out as the game's platform events.
void CheckInput(Tally& tally, SdlWindow& window) {
    // Events left over from opening the window and drawing are taken out first, or they would mix
    // with the ones pushed below.
    std::vector<PlatformEvent> drained;
    window.PollEvents(drained);
    using namespace synthetic;
    MouseButtonEvent(true, MouseButton::Left, 100, 200);
    MouseButtonEvent(true, MouseButton::Right, 100, 200);    // only the left button is a pointer
    MouseButtonEvent(false, MouseButton::Left, 0, 0, true);  // a touch SDL also reports as a mouse
    FingerEvent(true, 3, 0.5f, 0.25f);
    FingerEvent(false, 3, 0.5f, 0.25f);
    EscapeKeyEvent(false);
    EscapeKeyEvent(true);  // a held key repeats; the back key went down once
    WindowChangeEvent(WindowChange::Minimised);
    WindowChangeEvent(WindowChange::Hidden);  // still paused: reported once
    WindowChangeEvent(WindowChange::Restored);
    QuitEvent();

    std::vector<PlatformEvent> events;
    window.PollEvents(events);
    // Eleven events go in and seven come out: the right button, the mouse copy of a touch, the
    // repeated key and the second pause signal leave nothing.
    std::vector<PlatformEventKind> expected = {
        PlatformEventKind::PointerDown, PlatformEventKind::PointerDown,
        PlatformEventKind::PointerUp,   PlatformEventKind::Back,
        PlatformEventKind::Paused,      PlatformEventKind::Resumed,
        PlatformEventKind::Quit};
    std::vector<PlatformEventKind> kinds;
    for (const PlatformEvent& event : events) kinds.push_back(event.kind);
    tally.Check(kinds == expected, std::string("input: ") + std::to_string(events.size()) +
                                       " events in the expected order");
    // The checks below index the first two events, which are sure to exist only when the whole
    // list matched.
    if (kinds != expected) return;
    tally.Check(events[0].pointer == 0 && events[0].position == (Vec2{100, 200}),
                "input: mouse press in pixels");
    // Finger 3 becomes pointer 4, leaving 0 to the mouse. Its position is a fraction of the
    // drawable: 0.5 x 540 = 270 and 0.25 x 960 = 240.
    tally.Check(events[1].pointer == 4 && events[1].position == (Vec2{270, 240}),
                "input: a finger is its own pointer, placed on the drawable");
}

// The opener gets the address as one argument, whatever it holds; a fake xdg-open on the PATH
// writes what it was given.
void CheckOpener(Tally& tally, const std::string& scratch) {
    const std::string bin = scratch + "/bin";
    const std::string record = scratch + "/opened.txt";
    // The fake opener appends to this file, so a line from an earlier run would be read as this
    // run's result.
    std::remove(record.c_str());
    std::string command = "mkdir -p '" + bin + "'";
    if (std::system(command.c_str()) != 0) return tally.Check(false, "opener: scratch folder");
    {
        // The inner block closes the script before it is run: its text must be flushed, and Linux
        // refuses to execute a file still open for writing.
        std::ofstream script(bin + "/xdg-open");
        // Records the number of arguments, a bar, then the first argument. An address split at its
        // space would show a count above 1.
        script << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '" << record << "'\n";
    }
    command = "chmod +x '" + bin + "/xdg-open'";
    if (std::system(command.c_str()) != 0) return tally.Check(false, "opener: fake xdg-open");
    // Copied into a string because setenv may invalidate the pointer getenv returned, and the old
    // value is needed again at the end.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin + ":" + path).c_str(), 1);
    // Holds a space, quotes, a semicolon and a command substitution, each of which a shell would
    // act on if the address passed through one unquoted.
    const std::string tricky = "https://example.org/a b?q=1&r='2'; touch /tmp/pwned $(id)";
    tally.Check(OpenExternalAddress(tricky), "opener: started");
    tally.Check(
        !OpenExternalAddress("--help") && !OpenExternalAddress("") && !OpenExternalAddress("a\nb"),
        "opener: refuses options, empty and control characters");
    std::string line;
    // The opener runs as a separate process, so its record may appear late. This waits up to 50 x
    // 20 ms, one second, and stops at the first line read.
    for (int i = 0; i < 50 && line.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream in(record);
        std::getline(in, line);
    }
    setenv("PATH", path.c_str(), 1);
    tally.Check(line == "1|" + tricky,
                "opener: the address arrives as one argument, untouched: " + line);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: render_check ASSET_DIR SCREENSHOT.png\n");
        return 2;
    }
    const std::string assets = argv[1];
    Tally tally;
    std::string error;
    DesktopMediaOptions options;
    options.assetDirectory = assets;
    auto media = DesktopMedia::Open(options, &error);
    tally.Check(media != nullptr, "window, GL device and renderer open: " + error);
    if (!media) return 1;
    // The window opens with an empty compose table; what the game starts afterwards (the browser
    // for a link) gets the player's environment back.
    tally.Check(std::getenv("XCOMPOSEFILE") == nullptr,
                "the environment holds no compose table of the game's");
    SdlWindow* window = &media->Window();
    BatchRenderer& renderer = media->Renderer();
    // The pixel positions in DrawScene and CheckScene and the finger's expected position all
    // assume this size.
    tally.Check(window->DrawableWidth() == 540 && window->DrawableHeight() == 960,
                std::string("portrait 540 x 960 drawable: ") +
                    std::to_string(window->DrawableWidth()) + std::string(" x ") +
                    std::to_string(window->DrawableHeight()));
    tally.Check(renderer.MeasureText("Twinless", 20, 0).x > 0, "the font is loaded");
    // The test sprites have an atlas of their own; the game's does not carry them.
    auto testAtlas = SpriteAtlas::Load(TWINLESS_TEST_ATLAS_DIR, renderer, &error);
    tally.Check(testAtlas.has_value(), "the test atlas is loaded: " + error);
    if (!testAtlas) return 1;
    const SpriteAtlas* atlas = &*testAtlas;
    tally.Check(media->Atlas().Find("gem/dimond") && !media->Atlas().Find("test/disc"),
                "the game's atlas holds the game's sprites only");
    tally.Check(atlas->Find("test/quadrants") && atlas->Find("test/disc"), "the atlas is loaded");
    // DrawScene uses both sprites without testing them, so the run stops here if either is
    // missing.
    if (!atlas->Find("test/quadrants") || !atlas->Find("test/disc")) return 1;

    // Music playing while the frame is drawn, as in the game.
    IAudioDevice& audio = media->Audio();
    audio.Music().SetScore(MakeMusicScore());
    audio.Music().TransitionTo(MusicMixes()[1].fullTrack, 0);
    audio.Update(0);

    // Rows from the top: blue, green, red (a gradient whose first colour, red, is at the bottom).
    const uint8_t rows[] = {0, 0, 255, 255, 0, 255, 0, 255, 255, 0, 0, 255};
    // Linear filtering is what the check between the blue and green rows relies on.
    const TextureId gradient = renderer.CreateTexture(1, 3, rows, TextureFilter::Linear);

    Bitmap shot;
    for (int frame = 0; frame < 3; ++frame) {  // the last of a few frames, as the app would show it
        std::vector<PlatformEvent> events;
        window->PollEvents(events);
        renderer.BeginFrame(window->DrawableWidth(), window->DrawableHeight(), kClear);
        DrawScene(renderer, *atlas, gradient);
        renderer.EndFrame();
        // Taken after EndFrame and before Present, since a swap need not keep the back buffer's
        // contents.
        shot = renderer.Screenshot();
        window->Present();
    }
    // Runs after the frame loop, whose own PollEvents would otherwise swallow the pushed events.
    CheckInput(tally, *window);
    CheckOpener(tally, std::filesystem::path(argv[2]).parent_path().string());
    // Saved before the pixel checks, so the picture is there to look at when one of them fails.
    tally.Check(SavePng(argv[2], shot, &error),
                std::string("screenshot written to ") + argv[2] + " " + error);
    CheckScene(tally, shot);
    const RenderStats stats = renderer.LastFrameStats();
    std::printf("frame: %zu quads in %zu batches\n", stats.quads, stats.batches);
    std::printf("render: %d passed, %d failed\n", tally.passed, tally.failed);
    return tally.failed == 0 ? 0 : 1;
}

#include "app/runner/Runner.h"

#include <algorithm>
#include <cmath>

#include "content/BuiltInAudio.h"
#include "content/MusicLoop.h"
#include "model/CollectableType.h"
#include "persistence/GameStateAccess.h"
#include "persistence/GameStateComponent.h"
#include "platform/core/Log.h"
#include "platform/media/SpriteAtlas.h"
#include "platform/ui/UiEngine.h"
#include "presentation/SpriteCatalog.h"

namespace twinless {

namespace {
AppOptions WithAtlas(AppOptions options, const SpriteAtlas* atlas) {
    options.atlas = atlas;
    return options;
}
}  // namespace

float SpriteDensity(Vec2 screen) {
    if (screen.x <= 0 || screen.y <= 0) return 1;
    const float wide = screen.x / 540.0f, high = screen.y / 960.0f;
    // A portrait board fills the width, and on a tall phone grows with the height; a landscape
    // one follows the geometric mean of the two.
    if (screen.y >= screen.x) return std::max(1.1f * wide, 1.05f * high);
    return std::sqrt(wide * high);
}

void Runner::MakeSounds() {
    GetBuiltInAudio();
}

Runner::Runner(const AppOptions& options, RunnerMedia media, bool soundsMade)
    : app(std::make_unique<App>(WithAtlas(options, media.atlas))),
      atlas(media.atlas),
      audio(media.audio),
      renderer(media.renderer),
      soundsPending(!soundsMade && media.audio) {
    app->UseBackends(media.renderer, media.audio);
    // A game waits for its set's pictures, so that no board shows a piece before it is drawn.
    if (SpriteAtlas* pages = atlas) {
        Sprites(app->GetEngine()).UseReadiness([pages](std::string_view group) {
            pages->Prefetch(group);
            return pages->GroupReady(group);
        });
    }
    last = std::chrono::steady_clock::now();
}

Runner::~Runner() = default;

void Runner::Handle(const PlatformEvent& event) {
    Engine& engine = app->GetEngine();
    Input& input = engine.GetInput();
    switch (event.kind) {
        case PlatformEventKind::PointerDown:
            input.PointerDown(event.position, event.pointer);
            break;
        case PlatformEventKind::PointerMove:
            input.PointerMove(event.position, event.pointer);
            break;
        case PlatformEventKind::PointerUp:
            input.PointerUp(event.position, event.pointer);
            break;
        case PlatformEventKind::PointerCancel:
            input.PointerCancel(event.pointer);
            break;
        case PlatformEventKind::Back:
            input.PressBack();
            break;
        case PlatformEventKind::Paused:
        case PlatformEventKind::Resumed:
            hidden = event.kind == PlatformEventKind::Paused;
            input.SetApplicationPaused(hidden);
            if (!hidden && renderer) renderer->Invalidate();
            break;
        case PlatformEventKind::Exposed:
            // The window's pixels were lost: the next frame draws even if nothing changed.
            if (renderer) renderer->Invalidate();
            engine.RequestFrame();
            break;
        case PlatformEventKind::FocusGained:
        case PlatformEventKind::FocusLost:
            input.SetApplicationFocused(event.kind == PlatformEventKind::FocusGained);
            break;
        case PlatformEventKind::Resized:
            if (atlas) atlas->SetDensity(SpriteDensity(event.position));
            if (event.safeArea.width > 0 && event.safeArea.height > 0) {
                engine.SetScreen(event.position, event.safeArea);
            } else {
                engine.SetScreen(event.position);
            }
            break;
        case PlatformEventKind::Quit:
            app->RequestQuit();
            break;
        case PlatformEventKind::AudioUnlocked:
            break;  // the page resumes its audio itself
    }
}

double Runner::NextWait() {
    double next = app->GetEngine().NextChangeIn();
    if (hidden) next = std::max(next, 0.1);
    // A page on its way (decoded on a thread, drawn by the browser) is looked for every frame.
    if (atlas && atlas->Busy()) next = std::min(next, double(kFixedFrame));
    // A platform that asks again while it waits (the page, each browser frame) keeps the first
    // answer: the frame that ends the wait steps as far as that.
    if (waited == 0) waited = next;
    return next;
}

void Runner::Frame() {
    const auto now = std::chrono::steady_clock::now();
    // A long stall (a dragged window, a debugger, a slow tab) is not a leap; a sleep until a timed
    // change steps as far as that change.
    const float longest = waited > 0 ? Engine::LongestStepAfter(waited) : kLongestFrame;
    const float elapsed = std::min(longest, std::chrono::duration<float>(now - last).count());
    last = now;
    waited = 0;
    Step(frames == 0 ? kFixedFrame : elapsed);
}

void Runner::FixedFrame() {
    last = std::chrono::steady_clock::now();
    Step(kFixedFrame, true);
}

void Runner::Step(float seconds, bool waitForSprites) {
    // The first frame shows the sprites asked for ahead (the interface's); later ones draw what
    // has arrived, and a page drawn for the first time comes a frame or two later. Fixed steps
    // wait for every page they drew, so the same commands give the same pictures.
    if (atlas && frames == 0) atlas->Update(true);
    app->GetEngine().SetDrawing(!hidden);
    app->Frame(seconds);
    ++frames;
    if (ServeAtlas(waitForSprites)) app->GetEngine().RequestFrame();
    // The first frame has been shown (the platform presented it between the two calls).
    if (frames == 2) StartSounds();
}

bool Runner::ServeAtlas(bool wait) {
    if (!atlas) return false;
    const bool changed = atlas->Update(wait);
    if (frames == 1) {
        // While the player looks at the first screen, the set they play is made ready, so that
        // showing it costs no frame (on the page, drawing a set's page takes tens of ms).
        if (GameStateComponent* store = FindStore(app->GetEngine()))
            if (const auto progress = store->Store().GameProgress())
                atlas->Prefetch(CollectableTypeName(progress->selectedType));
    }
    return changed;
}

void Runner::DriveSteps() {
    StartSounds();
    if (!atlas) return;
    atlas->Update(true);  // the pages asked for ahead (the interface's), before the first step
    app->SetAfterFrame([this] {
        ++frames;
        // A frame that ended in a new scene (laid out by the next) is followed by that one.
        Engine& engine = app->GetEngine();
        if (ServeAtlas(true) && renderer && !engine.LayoutDirty()) Ui(engine).Draw(*renderer);
    });
}

void Runner::StartSounds() {
    if (!audio || soundsStarted) return;
    soundsStarted = true;
    const auto started = std::chrono::steady_clock::now();
    if (soundsPending) MakeSounds();
    audio->Music().SetScore(MakeMusicScore());
    if (soundsPending)
        Log::Message(Log::Format("Sounds made in {0} ms",
                                 std::lround(std::chrono::duration<double, std::milli>(
                                                 std::chrono::steady_clock::now() - started)
                                                 .count())));
    soundsPending = false;
}

}  // namespace twinless

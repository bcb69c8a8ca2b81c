#include "app/desktop/DesktopRunner.h"

#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <future>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>

#include "app/runner/HeadlessDriver.h"
#include "content/BuiltInAudio.h"
#include "presentation/SpriteCatalog.h"
#include "platform/backends/sdl/DesktopMedia.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace twinless {

namespace {

// Seconds since this process started, from the kernel's record of its start (so the loading of
// the program and its libraries counts too); nothing where that record cannot be read.
std::optional<double> SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name (field 2) is in parentheses and may hold spaces; fields count from after it.
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    for (int index = 3; index <= 22 && fields >> field; ++index) {
        if (index != 22) continue;
        timespec now{};
        clock_gettime(CLOCK_BOOTTIME, &now);
        const double started = std::stod(field) / double(sysconf(_SC_CLK_TCK));
        return double(now.tv_sec) + double(now.tv_nsec) / 1e9 - started;
    }
    return std::nullopt;
}

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Start-up makes and frees large buffers (decoded atlas pages, synthesis scratch) on two threads.
// glibc raises its mmap threshold after such frees and keeps later large buffers on heaps it
// rarely returns; a fixed threshold gives every large buffer back when it is freed.
void KeepLargeBuffersReturnable() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
}

// The engine takes one pointer; with several fingers down, the first one to touch leads until
// it lifts.
class PrimaryPointer {
public:
    void Feed(const WindowEvent& event, Input& input) {
        switch (event.kind) {
            case WindowEventKind::PointerDown:
                if (current != kNone) return;
                current = event.pointer;
                input.PointerDown(event.position);
                break;
            case WindowEventKind::PointerMove:
                if (current != kNone && current != event.pointer) return;
                input.PointerMove(event.position);
                break;
            case WindowEventKind::PointerUp:
                if (current != event.pointer) return;
                current = kNone;
                input.PointerUp(event.position);
                break;
            default:
                break;
        }
    }

private:
    static constexpr int kNone = -1;  // pointers are numbered from 0
    int current = kNone;
};

// Whether a window could be shown: an X or Wayland display, or a video driver the user chose (a
// console's kmsdrm). Without one SDL falls back to drawing off screen, after its own and the sound
// library's complaints.
bool DisplayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* value = std::getenv(name); value && *value) return true;
    }
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && *driver && std::string(driver) != "offscreen" && std::string(driver) != "dummy";
}

}  // namespace

int RunDesktop(const AppOptions& appOptions, const DesktopOptions& options) {
    const auto mainStarted = std::chrono::steady_clock::now();
    const bool interactive = options.frames == 0 && !options.exitAfterFirstFrame;
    if (interactive && !DisplayAvailable()) {
        // Decided before anything opens, so that this is the one line printed.
        std::cerr << "twinless: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset); "
                     "run it with --headless, or with --screenshot FILE\n";
        return 2;
    }
    KeepLargeBuffersReturnable();
    // The sounds are synthesised on a second thread while the window opens, so neither the
    // window nor the first frames wait for them.
    std::future<std::vector<AudioClipPtr>> synthesis = std::async(std::launch::async, [] {
        GetBuiltInAudio();
        return SynthesiseMusicStems();
    });
    std::string error;
    DesktopMediaOptions mediaOptions;
    if (options.width > 0 && options.height > 0) {
        mediaOptions.window.width = options.width;
        mediaOptions.window.height = options.height;
    }
    auto media = DesktopMedia::Open(mediaOptions, &error);
    if (!media) {
        synthesis.wait();
        std::cerr << "twinless: cannot open the window: " << error << " (where there is no display, run it with --headless)\n";
        return 1;
    }
    if (interactive && !media->Window().Visible()) {
        // Rendering off screen serves screenshots; a game nobody can see or quit does not.
        std::cerr << "twinless: there is no display to show the window on (video driver "
                  << media->Window().VideoDriver() << "); run it with --headless, or with --screenshot FILE\n";
        return 2;
    }

    // The music joins at the first frame after its synthesis is done, so the first frame never
    // waits for it; the driver's commands take it at once (what they report must not depend on
    // timing).
    auto takeMusic = [&media, &synthesis](bool wait) {
        if (!synthesis.valid()) return;
        if (!wait && synthesis.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        media->Audio().Music().SetStems(synthesis.get());
    };
    if (options.drive) takeMusic(true);
    const UsingAtlas atlasSprites(media->Atlas());
    App app(appOptions);
    app.UseBackends(&media->Renderer(), &media->Audio());
    Engine& engine = app.GetEngine();
    SdlWindow& window = media->Window();
    engine.SetScreen({float(window.DrawableWidth()), float(window.DrawableHeight())});

    if (options.drive) {
        // Commands as the headless driver takes them, drawn by the real renderer.
        engine.SetScreen({float(window.DrawableWidth()), float(window.DrawableHeight())});
        HeadlessDriver driver(app);
        BatchRenderer& renderer = media->Renderer();
        std::vector<WindowEvent> ignored;
        bool drawn = false;
        app.SetBeforeFrame([&window, &ignored, &drawn] {
            // The window's own events are read and dropped: the commands are the only input.
            ignored.clear();
            window.PollEvents(ignored);
            if (drawn) window.Present();
            drawn = true;
        });
        driver.AddCommand("screenshot", "screenshot FILE", [&renderer](const HeadlessDriver::Arguments& args) {
            if (args.size() != 1) throw HeadlessDriver::CommandError("usage: screenshot FILE");
            std::string failure;
            if (!SavePng(args[0], renderer.Screenshot(), &failure)) throw HeadlessDriver::CommandError("cannot write the screenshot: " + failure);
            return nlohmann::ordered_json{{"ok", true}, {"file", args[0]}};
        });
        return driver.Run(std::cin, std::cout);
    }

    PrimaryPointer pointer;
    std::vector<WindowEvent> events;
    auto last = std::chrono::steady_clock::now();
    // Screenshots and frame counts run on fixed 1/60 s steps, so the same command gives the same
    // picture however fast the machine draws.
    const bool fixedSteps = options.frames > 0 || options.exitAfterFirstFrame;
    int frame = 0;
    int exitCode = 0;
    bool hidden = false;
    BatchRenderer& renderer = media->Renderer();
    // A window on screen draws a frame only when it would differ from the one shown.
    renderer.SetSkipUnchangedFrames(interactive);
    long presented = 0;
    const auto loopStarted = std::chrono::steady_clock::now();
    while (!app.QuitRequested()) {
        // Frames on demand: while nothing would change, sleep until input or the next timed
        // change. A hidden window runs the game no more than ten times a second and draws nothing.
        double wait = 0;
        if (interactive) {
            wait = engine.NextChangeIn();
            if (hidden) wait = std::max(wait, 0.1);
            if (synthesis.valid()) wait = std::min(wait, 0.05);  // look again for the music soon
            window.WaitForEvent(wait);
        }
        takeMusic(false);
        events.clear();
        window.PollEvents(events);
        Input& input = engine.GetInput();
        for (const WindowEvent& event : events) {
            switch (event.kind) {
                case WindowEventKind::Back: input.PressBack(); break;
                case WindowEventKind::Paused:
                    input.SetApplicationPaused(true);
                    if (!hidden) Log::Message(Log::Format("Window hidden after {0} frames presented", presented));
                    hidden = true;
                    break;
                case WindowEventKind::Resumed:
                    input.SetApplicationPaused(false);
                    if (hidden) Log::Message(Log::Format("Window shown after {0} frames presented", presented));
                    hidden = false;
                    renderer.Invalidate();
                    break;
                case WindowEventKind::Exposed:
                    renderer.Invalidate();
                    engine.RequestFrame();
                    break;
                case WindowEventKind::FocusGained: input.SetApplicationFocused(true); break;
                case WindowEventKind::FocusLost: input.SetApplicationFocused(false); break;
                case WindowEventKind::Resized: engine.SetScreen(event.position); break;
                case WindowEventKind::Quit: app.RequestQuit(); break;
                default: pointer.Feed(event, input); break;
            }
        }
        if (app.QuitRequested()) break;

        const auto now = std::chrono::steady_clock::now();
        // A long stall (a dragged window, a debugger) is not a leap; a sleep until a timed change
        // steps as far as that change (Engine::LongestStepAfter).
        const float elapsed = std::min(Engine::LongestStepAfter(wait), std::chrono::duration<float>(now - last).count());
        last = now;
        engine.SetDrawing(!hidden);
        app.Frame(fixedSteps ? 1.0f / 60 : elapsed);
        ++frame;

        const bool lastFrame = options.exitAfterFirstFrame || (options.frames > 0 && frame >= options.frames);
        if (lastFrame && !options.screenshot.empty()) {
            if (!SavePng(options.screenshot, media->Renderer().Screenshot(), &error)) {
                std::cerr << "twinless: cannot write the screenshot: " << error << '\n';
                exitCode = 1;
            }
        }
        if (!hidden && renderer.LastFrameDrawn()) {
            window.Present();
            ++presented;
        }
        if (frame == 1 && options.exitAfterFirstFrame) {
            const double sinceMain = std::chrono::duration<double>(std::chrono::steady_clock::now() - mainStarted).count();
            const double sinceStart = SecondsSinceProcessStart().value_or(sinceMain);
            std::printf("first frame presented %.1f ms after process start (%.1f ms after main)\n",
                        sinceStart * 1000, sinceMain * 1000);
            std::printf("resident memory %.1f MB\n", ResidentMegabytes());
        }
        if (lastFrame) break;
        if (interactive && !hidden) {
            // Where the display does not pace the swap (no vsync), frames come no faster than 60 a
            // second, so the game does not spin a core.
            const auto frameEnd = now + std::chrono::microseconds(16667);
            if (std::chrono::steady_clock::now() < frameEnd) std::this_thread::sleep_until(frameEnd);
        }
    }
    if (interactive) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - loopStarted).count();
        Log::Message(Log::Format("Ran {0} frames and presented {1} in {2} s", frame, presented, seconds));
    }
    return exitCode;
}

}  // namespace twinless

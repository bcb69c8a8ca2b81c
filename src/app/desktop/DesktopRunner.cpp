#include "app/desktop/DesktopRunner.h"

#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>

#include "app/runner/HeadlessDriver.h"
#include "app/runner/Runner.h"
#include "persistence/GameStateComponent.h"
#include "platform/backends/sdl/DesktopMedia.h"
#include "platform/backends/sdl/SdlShareSheet.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/UiEngine.h"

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

// What the start made and let go of (texts parsed, scenes built, sounds read) stays on glibc's
// heaps, which rarely hand it back: once the first frames are on screen it is given back.
void ReturnStartupMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Whether a window could be shown: an X or Wayland display, or a video driver the user chose (a
// console's kmsdrm). Without one SDL falls back to drawing off screen, after its own and the sound
// library's complaints.
bool DisplayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* value = std::getenv(name); value && *value) return true;
    }
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && *driver && std::string(driver) != "offscreen" &&
           std::string(driver) != "dummy";
}

// The window, its renderer and the sound output; null where there is no window to use: the reason
// is printed once the sounds being made are done, and `status` holds the exit code.
std::unique_ptr<DesktopMedia> OpenDesktopMedia(const AppOptions& appOptions,
                                               const DesktopOptions& options, bool interactive,
                                               std::future<void>& synthesis, int& status) {
    std::string error;
    DesktopMediaOptions mediaOptions;
    mediaOptions.assetDirectory = appOptions.assetsDir;
    if (options.width > 0 && options.height > 0) {
        mediaOptions.window.width = options.width;
        mediaOptions.window.height = options.height;
    }
    mediaOptions.spriteDensity =
        SpriteDensity({float(mediaOptions.window.width), float(mediaOptions.window.height)});
    mediaOptions.pagedSprites = true;
    auto media = DesktopMedia::Open(mediaOptions, &error);
    if (!media) {
        synthesis.wait();
        std::cerr << "twinless: cannot open the window: " << error
                  << " (where there is no display, run it with --headless)\n";
        status = 1;
        return nullptr;
    }
    if (interactive && !media->Window().Visible()) {
        // Rendering off screen serves screenshots; a game nobody can see or quit does not.
        synthesis.wait();
        std::cerr << "twinless: there is no display to show the window on (video driver "
                  << media->Window().VideoDriver() << "); run it with --headless\n";
        status = 2;
        return nullptr;
    }
    return media;
}

// Commands as the headless driver takes them, on fixed steps drawn by the real renderer.
int DriveWindow(Runner& runner, DesktopMedia& media, bool realTime) {
    App& app = runner.GetApp();
    SdlWindow& window = media.Window();
    HeadlessDriver driver(app);
    runner.DriveSteps();
    BatchRenderer& renderer = media.Renderer();
    std::vector<PlatformEvent> ignored;
    bool drawn = false;
    // Frames nobody looks at (unseen-frames on) rasterise one pixel and are not presented.
    bool unseen = false;
    auto due = std::chrono::steady_clock::now();
    app.SetBeforeFrame([&window, &ignored, &drawn, &unseen, &due, realTime] {
        // The window's own events are read and dropped: the commands are the only input.
        ignored.clear();
        window.PollEvents(ignored);
        if (drawn && !unseen) window.Present();
        drawn = true;
        if (realTime) {
            // Frames stay 1/60 s of game time; here they also take 1/60 s of the wall clock.
            due += std::chrono::microseconds(16667);
            const auto now = std::chrono::steady_clock::now();
            if (now < due)
                std::this_thread::sleep_until(due);
            else if (now - due > std::chrono::milliseconds(100))
                due = now;  // a stall is not made up
        }
    });
    // Between commands the back buffer holds the frame drawn last: `state` samples the plates
    // under the texts from it. With unseen frames on, a screenshot draws the frame again whole
    // first, and `state` has no frame to sample.
    auto frame = [&app, &renderer, &unseen] {
        if (!unseen) return renderer.Screenshot();
        renderer.SetFrameClip(std::nullopt);
        Ui(app.GetEngine()).Draw(renderer);
        Bitmap whole = renderer.Screenshot();
        renderer.SetFrameClip(Rect{0, 0, 1, 1});
        return whole;
    };
    app.SetFrameReader([&renderer, &unseen] { return unseen ? Bitmap{} : renderer.Screenshot(); });
    driver.AddCommand(
        "screenshot", "screenshot FILE", [&frame](const HeadlessDriver::Arguments& args) {
            if (args.size() != 1) throw HeadlessDriver::CommandError("usage: screenshot FILE");
            std::string failure;
            if (!SavePng(args[0], frame(), &failure))
                throw HeadlessDriver::CommandError("cannot write the screenshot: " + failure);
            return nlohmann::ordered_json{{"ok", true}, {"file", args[0]}};
        });
    driver.AddCommand(
        "unseen-frames", "unseen-frames on|off",
        [&renderer, &unseen](const HeadlessDriver::Arguments& args) {
            if (args.size() != 1 || (args[0] != "on" && args[0] != "off"))
                throw HeadlessDriver::CommandError("usage: unseen-frames on|off");
            unseen = args[0] == "on";
            renderer.SetFrameClip(unseen ? std::optional(Rect{0, 0, 1, 1}) : std::nullopt);
            return nlohmann::ordered_json{{"ok", true}};
        });
    return driver.Run(std::cin, std::cout);
}

void ReportFirstFrame(std::chrono::steady_clock::time_point mainStarted) {
    const double sinceMain =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - mainStarted).count();
    const double sinceStart = SecondsSinceProcessStart().value_or(sinceMain);
    std::printf("first frame presented %.1f ms after process start (%.1f ms after main)\n",
                sinceStart * 1000, sinceMain * 1000);
    std::printf("resident memory %.1f MB\n", ResidentMegabytes());
}

// The window's frames until the player quits, or for the frames the options ask for.
class WindowLoop {
  public:
    WindowLoop(Runner& runner, DesktopMedia& media, const DesktopOptions& options, bool interactive)
        : runner(runner),
          app(runner.GetApp()),
          window(media.Window()),
          renderer(media.Renderer()),
          options(options),
          interactive(interactive),
          fixedSteps(options.frames > 0 || options.exitAfterFirstFrame) {}

    // The exit code: 1 when the screenshot asked for could not be written.
    int Run(std::chrono::steady_clock::time_point mainStarted) {
        // A window on screen draws a frame only when it would differ from the one shown.
        renderer.SetSkipUnchangedFrames(interactive);
        // Where the window keeps its last frame, only what changed is drawn again.
        renderer.SetKeepsLastFrame(interactive && window.KeepsLastFrame());
        const auto loopStarted = std::chrono::steady_clock::now();
        while (!app.QuitRequested()) {
            // Frames on demand: while nothing would change, sleep until input or the next timed
            // change. A hidden window runs the game no more than ten times a second and draws
            // nothing.
            if (interactive) window.WaitForEvent(runner.NextWait());
            if (!HandleEvents()) break;
            const auto started = std::chrono::steady_clock::now();
            if (fixedSteps) {
                runner.FixedFrame();
            } else {
                runner.Frame();
            }
            const int64_t frame = runner.Frames();
            const bool lastFrame =
                options.exitAfterFirstFrame || (options.frames > 0 && frame >= options.frames);
            if (lastFrame && !options.screenshot.empty()) SaveScreenshot();
            if (!runner.Hidden() && renderer.LastFrameDrawn()) {
                window.Present();
                ++presented;
            }
            if (frame == 1 && options.exitAfterFirstFrame) ReportFirstFrame(mainStarted);
            if (frame == 2) ReturnStartupMemory();
            if (lastFrame) break;
            if (interactive && !runner.Hidden()) {
                // Where the display does not pace the swap (no vsync), frames come no faster than
                // 60 a second, so the game does not spin a core.
                const auto frameEnd = started + std::chrono::microseconds(16667);
                if (std::chrono::steady_clock::now() < frameEnd)
                    std::this_thread::sleep_until(frameEnd);
            }
        }
        if (interactive) {
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - loopStarted)
                    .count();
            Log::Message(Log::Format("Ran {0} frames and presented {1} in {2} s", runner.Frames(),
                                     presented, seconds));
        }
        return exitCode;
    }

  private:
    // Hands the window's events to the game; false once it has been asked to quit.
    bool HandleEvents() {
        events.clear();
        window.PollEvents(events);
        for (const PlatformEvent& event : events) runner.Handle(event);
        if (app.QuitRequested()) return false;
        if (runner.Hidden() != wasHidden) {
            wasHidden = runner.Hidden();
            Log::Message(Log::Format(wasHidden ? "Window hidden after {0} frames presented"
                                               : "Window shown after {0} frames presented",
                                     presented));
        }
        return true;
    }

    void SaveScreenshot() {
        std::string error;
        if (!SavePng(options.screenshot, renderer.Screenshot(), &error)) {
            std::cerr << "twinless: cannot write the screenshot: " << error << '\n';
            exitCode = 1;
        }
    }

    Runner& runner;
    App& app;
    SdlWindow& window;
    BatchRenderer& renderer;
    const DesktopOptions& options;
    const bool interactive;
    const bool fixedSteps;
    std::vector<PlatformEvent> events;
    long presented = 0;
    bool wasHidden = false;
    int exitCode = 0;
};

}  // namespace

int RunDesktop(const AppOptions& appOptions, const DesktopOptions& options) {
    const auto mainStarted = std::chrono::steady_clock::now();
    const bool interactive = options.frames == 0 && !options.exitAfterFirstFrame;
    if (interactive && !DisplayAvailable()) {
        // Decided before anything opens, so that this is the one line printed.
        std::cerr << "twinless: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are "
                     "unset); run it with --headless\n";
        return 2;
    }
    KeepLargeBuffersReturnable();
    // The sound effects are synthesised on a second thread while the window opens, so neither
    // the window nor the first frames wait for them; the music makes its bars as it plays.
    std::future<void> synthesis = std::async(std::launch::async, Runner::MakeSounds);
    int status = 0;
    auto media = OpenDesktopMedia(appOptions, options, interactive, synthesis, status);
    if (!media) return status;
    synthesis.get();

    SdlWindow& window = media->Window();
    SdlShareSheet clipboard;  // outlives the runner, whose engine holds it
    Runner runner(appOptions, {&media->Renderer(), &media->Audio(), &media->Atlas()}, true);
    App& app = runner.GetApp();
    app.GetEngine().GetServices().Provide<ShareSheet>(clipboard);
    runner.Handle({PlatformEventKind::Resized,
                   0,
                   {float(window.DrawableWidth()), float(window.DrawableHeight())}});
    if (options.drive) {
        status = DriveWindow(runner, *media, options.realTime);
    } else {
        status = WindowLoop(runner, *media, options, interactive).Run(mainStarted);
    }
    if (GameStateComponent* store = FindStore(app.GetEngine())) store->FlushSaves();
    return status;
}

}  // namespace twinless

#pragma once
// The frame loop every window shares, the desktop's and the page's: the sprites wired before the
// first scene is built, the platform's events handed to the engine, the wall clock turned into
// frame time, and the sounds made. The backends only translate what their platform reports into
// PlatformEvent records; what an event means is decided here and in the engine's Input (which
// pointer leads, hover, cancel). The headless driver runs the same App on fixed steps instead.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/runner/App.h"
#include "platform/core/PlatformEvent.h"
#include "platform/media/AudioDevice.h"

namespace twinless {

class SpriteAtlas;

// What a window draws, plays and paints its pieces with; the runner owns none of it.
struct RunnerMedia {
    IRenderer* renderer = nullptr;
    IAudioDevice* audio = nullptr;
    SpriteAtlas* atlas = nullptr;  // none: the pieces draw as named placeholders
};

// The density a screen of this size draws the sprites at: the size of the largest pieces (those of
// a game's first board) over their 128 pixels at density 1, within a few per cent from phones to
// large windows in either orientation (1.1 on 540 x 960, 2.75 on 1170 x 2532).
float SpriteDensity(Vec2 screen);

class Runner {
  public:
    // A stall (a dragged window, a debugger, a slow tab) counts as this much, not as a leap.
    static constexpr float kLongestFrame = 0.1f;
    static constexpr float kFixedFrame = 1.0f / 60;

    // Without the effects made already (MakeSounds), the runner makes them after the first frame
    // is on screen, so the player sees the game while they are made (the page, which has one
    // thread). The music's score goes to the device then too: the output it opens need not
    // delay the first frame.
    Runner(const AppOptions& options, RunnerMedia media, bool soundsMade);
    ~Runner();

    // The effects, kept for the program's life: a few milliseconds of synthesis, on any thread.
    // The music makes its bars as it plays.
    static void MakeSounds();

    App& GetApp() { return *app; }
    Engine& GetEngine() { return app->GetEngine(); }

    // One platform event, in the order they happened.
    void Handle(const PlatformEvent& event);
    // One frame of the time since the last one (the first is a fixed step), or of a fixed 1/60 s
    // (screenshots, frame counts: the same command gives the same picture however fast the
    // machine draws).
    void Frame();
    void FixedFrame();
    // Frames on demand: how long the platform may sleep (waiting for its events) before the next
    // frame, 0 when it is due at once, infinity when only an event can change anything. A hidden
    // window runs the game no more than ten times a second (and draws nothing). The next Frame
    // steps at most as far as the first wait asked for since the last frame.
    double NextWait();

    // Makes the effects if they are not made yet and gives the music's score to the device. The
    // runner does it itself once the first frame is on screen; a platform that runs the app
    // without its frames (commands on fixed steps) calls it at once.
    void StartSounds();
    // For a platform that runs the app on its own steps (the driver's commands): the sounds start
    // at once, and the atlas is served after each step as Frame serves it, the pages a player's
    // start reads and no more. A step that drew a page not made yet waits for it and is drawn
    // again, so every picture read between steps is whole.
    void DriveSteps();

    int64_t Frames() const { return frames; }
    // Minimised, hidden or in the background: the platform shows no frames.
    bool Hidden() const { return hidden; }

  private:
    void Step(float seconds, bool waitForSprites = false);
    // After a frame: the pages it drew are taken in (all of them with `wait`), and after the first
    // the set the player plays is asked for. True when sprites changed.
    bool ServeAtlas(bool wait);

    std::unique_ptr<App> app;
    SpriteAtlas* atlas;
    IAudioDevice* audio;
    IRenderer* renderer;
    bool soundsPending;
    bool soundsStarted = false;
    std::chrono::steady_clock::time_point last;
    double waited = 0;
    int64_t frames = 0;
    bool hidden = false;
};

}  // namespace twinless

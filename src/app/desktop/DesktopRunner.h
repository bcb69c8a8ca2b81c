#pragma once
// The game in a desktop window: opens the window, GL renderer and audio device, hands them to the
// app and runs the loop (window events, then App::Frame, then present, paced by vsync).
#include <string>

#include "app/runner/App.h"

namespace twinless {

struct DesktopOptions {
    std::string screenshot;  // write the last frame here as a PNG
    int frames = 0;          // stop after this many frames (0: run until quit)
    bool exitAfterFirstFrame =
        false;                  // print the time from process start to the first frame, then stop
    bool drive = false;         // take automation commands on stdin, drawn in the window; its
                                // `screenshot FILE` writes the last frame drawn
    int width = 0, height = 0;  // the window's size (0: the default portrait phone size)
    bool realTime = false;      // with drive: each 1/60 s frame waits for its moment on the
                                // wall clock, so sound plays at its own pace (recordings)
};

// The exit code: 0 after a normal end, 1 when the window cannot open or the screenshot cannot
// be written.
int RunDesktop(const AppOptions& appOptions, const DesktopOptions& options);

}  // namespace twinless

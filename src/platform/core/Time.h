#pragma once
// Time of the current frame. Game time is scaled by TimeScale (0 freezes it: timers, animations on
// game time and routines waiting for seconds stand still); unscaled time always runs. Frames of the
// headless driver are a fixed 1/60 s and never wait for the wall clock.
#include <cstdint>

namespace twinless {

class Time {
  public:
    float DeltaTime() const { return deltaTime; }                  // scaled seconds of this frame
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }  // real seconds of this frame
    double GameTime() const { return gameTime; }                   // sum of scaled frame times
    double UnscaledTime() const { return unscaledTime; }
    float TimeScale() const { return timeScale; }
    // Negative scales are refused (clamped to 0): game time never runs backwards.
    void SetTimeScale(float scale) { timeScale = scale > 0 ? scale : 0; }
    int64_t FrameCount() const { return frameCount; }  // frames begun so far; the first frame is 1

    // Called by the engine at the start of each frame.
    void BeginFrame(float unscaledSeconds) {
        unscaledDeltaTime = unscaledSeconds > 0 ? unscaledSeconds : 0;
        deltaTime = unscaledDeltaTime * timeScale;
        gameTime += deltaTime;
        unscaledTime += unscaledDeltaTime;
        ++frameCount;
    }

  private:
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double gameTime = 0;
    double unscaledTime = 0;
    float timeScale = 1;
    int64_t frameCount = 0;
};

}  // namespace twinless

#pragma once
// Stepwise routines: a list of steps run one after the other across frames. A step does its work
// and says how long to wait before the next step (nothing, N frames, N seconds of game time,
// N unscaled seconds, or until a condition holds). A routine belongs to a component
// (Component::StartRoutine) and is stopped when that component is disabled, deactivated or
// destroyed.
//
// Timing: StartRoutine runs steps at once until the first wait. Waiting routines are resumed once
// a frame, after every component's Update. A wait of N frames resumes N frames later; a wait of S
// seconds resumes at the first frame by which at least S seconds have passed (each wait lasts a
// whole number of frames; under time scale 0 a wait of game seconds never ends, frames still do).
//
//   Routine r;
//   r.Do([this] { MakeButton(0); }).WaitSeconds(0.05f).Do([this] { MakeButton(1); });
//   r.Step([this] { return busy ? Wait::Frames(1) : Wait::None(); });
//   StartRoutine(std::move(r));
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace twinless {

struct Wait {
    enum class Kind { None, Frames, Seconds, UnscaledSeconds, Until };
    Kind kind = Kind::None;
    double amount = 0;
    std::function<bool()> condition;

    static Wait None() { return {}; }
    static Wait Frames(int frames) { return {Kind::Frames, double(frames), {}}; }
    static Wait Seconds(double seconds) { return {Kind::Seconds, seconds, {}}; }
    static Wait UnscaledSeconds(double seconds) { return {Kind::UnscaledSeconds, seconds, {}}; }
    static Wait Until(std::function<bool()> condition) {
        return {Kind::Until, 0, std::move(condition)};
    }
};

class Routine {
  public:
    using StepFunction = std::function<Wait()>;

    // A step that decides its own wait.
    Routine& Step(StepFunction step) {
        steps.push_back(std::move(step));
        return *this;
    }
    // A step with no wait after it.
    Routine& Do(std::function<void()> action) {
        return Step([action = std::move(action)] {
            action();
            return Wait::None();
        });
    }
    Routine& WaitFrames(int frames) {
        return Step([frames] { return Wait::Frames(frames); });
    }
    Routine& WaitSeconds(double seconds) {
        return Step([seconds] { return Wait::Seconds(seconds); });
    }
    Routine& WaitUnscaledSeconds(double seconds) {
        return Step([seconds] { return Wait::UnscaledSeconds(seconds); });
    }
    Routine& WaitUntil(std::function<bool()> condition) {
        return Step([condition = std::move(condition)] { return Wait::Until(condition); });
    }

    size_t StepCount() const { return steps.size(); }

  private:
    friend class RoutineRunner;
    std::vector<StepFunction> steps;
};

// 0 is "no routine".
using RoutineHandle = uint64_t;

class Component;
class Time;

// Runs every started routine. Owned by the engine; components reach it through StartRoutine.
class RoutineRunner {
  public:
    RoutineRunner() { running.reserve(64); }
    RoutineHandle Start(Component& owner, Routine routine, const Time& time);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    // Resumes the routines whose wait is over. Exceptions thrown by a step end that routine.
    void Resume(const Time& time);
    size_t Count() const;
    // Real seconds until a waiting routine could go on: 0 for waits counted in frames or
    // conditions checked every frame, infinity when none waits (or only on stopped game time).
    double NextWakeIn(const Time& time) const;

  private:
    struct Running {
        RoutineHandle handle = 0;
        Component* owner = nullptr;
        Routine routine;
        size_t next = 0;
        Wait wait;
        double waitedSeconds = 0;
        int64_t waitedFrames = 0;
        int64_t startedFrame = 0;
        bool done = false;
    };
    // Runs steps of one routine until it waits or ends; returns false once it has ended.
    bool Advance(Running& routine);
    bool WaitOver(Running& routine, const Time& time);

    std::vector<std::unique_ptr<Running>> running;  // stable addresses: steps may start routines
    RoutineHandle nextHandle = 1;
    int depth = 0;  // >0 while Resume walks the list: stopped routines are only marked
};

}  // namespace twinless

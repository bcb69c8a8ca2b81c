/*
 * Runs each routine's steps in order, first at once in Start and then from Resume, which checks
 * the pending wait and lets Advance go on to the next one. Steps and conditions can call back into
 * the runner, so a routine that ends or is stopped is first marked done. Marked entries are erased
 * only when depth is back to 0, when no Start or Resume further up the stack still uses them.
 */
#include "platform/core/Routine.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace twinless {

namespace {
// Waits are counted in whole frames of float seconds; the tolerance keeps 3 x 1/60 s a wait of 0.05
// s.
constexpr double secondsTolerance = 1e-6;
}  // namespace

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine, const Time& time) {
    auto entry = std::make_unique<Running>();
    entry->handle = nextHandle++;
    entry->owner = &owner;
    entry->routine = std::move(routine);
    entry->startedFrame = time.FrameCount();
    Running* raw = entry.get();
    running.push_back(std::move(entry));
    // Copied out before the erase below, which may free the entry: a routine without waits is
    // already over when its handle is returned.
    RoutineHandle handle = raw->handle;
    ++depth;
    bool alive = Advance(*raw);
    --depth;
    if (!alive) raw->done = true;
    if (depth == 0) std::erase_if(running, [](const auto& r) { return r->done; });
    return handle;
}

bool RoutineRunner::Advance(Running& r) {
    while (!r.done && r.next < r.routine.steps.size()) {
        // Moved on before the call, so a step runs once even if it throws.
        size_t index = r.next++;
        Wait wait;
        try {
            wait = r.routine.steps[index]();
        } catch (const std::exception& e) {
            r.owner->GetEngine().LogException(*r.owner, "routine", e.what());
            return false;
        } catch (...) {
            r.owner->GetEngine().LogException(*r.owner, "routine", "unknown exception");
            return false;
        }
        // The step may have stopped its own routine; its returned wait is then dropped.
        if (r.done) return false;
        if (wait.kind != Wait::Kind::None) {
            r.wait = std::move(wait);
            // Each wait counts from zero; time left over from the one before is not carried on.
            r.waitedSeconds = 0;
            r.waitedFrames = 0;
            return true;
        }
    }
    return false;
}

bool RoutineRunner::WaitOver(Running& r, const Time& time) {
    // Counted before the test, so a wait of 0 frames still lasts until the next Resume that checks
    // it, just like a wait of 1.
    ++r.waitedFrames;
    switch (r.wait.kind) {
        case Wait::Kind::None:
            return true;
        case Wait::Kind::Frames:
            return double(r.waitedFrames) >= r.wait.amount;
        case Wait::Kind::Seconds:
            r.waitedSeconds += time.DeltaTime();
            return r.waitedSeconds + secondsTolerance >= r.wait.amount;
        case Wait::Kind::UnscaledSeconds:
            r.waitedSeconds += time.UnscaledDeltaTime();
            return r.waitedSeconds + secondsTolerance >= r.wait.amount;
        case Wait::Kind::Until:
            // A missing condition counts as fulfilled, so it cannot hold the routine forever.
            return !r.wait.condition || r.wait.condition();
    }
    return true;
}

void RoutineRunner::Resume(const Time& time) {
    ++depth;
    // Routines started during this pass already ran up to their first wait; they wait from the
    // next frame on.
    size_t count = running.size();
    for (size_t i = 0; i < count; ++i) {
        Running& r = *running[i];
        // The frame a routine starts in does not count: started in frame 10 with a wait of 1
        // frame, it is passed over here in frame 10 and goes on in frame 11.
        if (r.done || r.startedFrame == time.FrameCount()) continue;
        bool over = false;
        try {
            over = WaitOver(r, time);
        } catch (const std::exception& e) {
            r.owner->GetEngine().LogException(*r.owner, "routine", e.what());
            r.done = true;
            continue;
        }
        // Checking done again matters because the condition itself may have stopped this routine.
        if (over && !r.done && !Advance(r)) r.done = true;
    }
    --depth;
    if (depth == 0) std::erase_if(running, [](const auto& r) { return r->done; });
}

void RoutineRunner::Stop(RoutineHandle handle) {
    for (auto& r : running) {
        if (r->handle == handle) r->done = true;
    }
    // Inside a running step the entry stays in the list, marked, and the outermost Start or Resume
    // erases it.
    if (depth == 0) std::erase_if(running, [](const auto& r) { return r->done; });
}

void RoutineRunner::StopAll(const Component& owner) {
    bool any = false;
    for (auto& r : running) {
        if (r->owner == &owner) {
            r->done = true;
            any = true;
        }
    }
    if (any && depth == 0) std::erase_if(running, [](const auto& r) { return r->done; });
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    return std::any_of(running.begin(), running.end(),
                       [&](const auto& r) { return r->handle == handle && !r->done; });
}

double RoutineRunner::NextWakeIn(const Time& time) const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& r : running) {
        if (r->done) continue;
        switch (r->wait.kind) {
            case Wait::Kind::None:
            case Wait::Kind::Frames:
            case Wait::Kind::Until:
                return 0;
            case Wait::Kind::Seconds:
                // Game seconds become real ones: 1 s left at scale 0.5 is 2 s away. At scale 0 the
                // wait adds nothing, which also avoids dividing by zero.
                if (time.TimeScale() > 0)
                    soonest = std::min(soonest, std::max(0.0, r->wait.amount - r->waitedSeconds) /
                                                    time.TimeScale());
                break;
            case Wait::Kind::UnscaledSeconds:
                soonest = std::min(soonest, std::max(0.0, r->wait.amount - r->waitedSeconds));
                break;
        }
    }
    return soonest;
}

size_t RoutineRunner::Count() const {
    return size_t(
        std::count_if(running.begin(), running.end(), [](const auto& r) { return !r->done; }));
}

}  // namespace twinless

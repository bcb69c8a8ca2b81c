/*
 * Forwards a component's requests to the engine reached through its node, which holds the clock,
 * the destroy queue and the routines, so node must be set before these calls.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace twinless {

Engine& Component::GetEngine() const {
    return node->GetEngine();
}

const Time& Component::GetTime() const {
    return node->GetEngine().GetTime();
}

void Component::SetEnabled(bool value) {
    if (enabled == value || IsDestroyed()) return;
    enabled = value;
    // Runs after the flag has changed, so the engine refreshes against the new value.
    GetEngine().RefreshComponent(*this);
}

void Component::Destroy() {
    if (IsDestroyed()) return;
    GetEngine().QueueDestroy(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Tests enableCalled, not enabled: setting the flag alone does not admit routines, and a
    // refused one returns handle 0.
    if (!enableCalled) {
        Log::Warning(
            Log::Format("{0} cannot start a routine while it is inactive", TypeNameOf(*this)));
        return 0;
    }
    Engine& engine = GetEngine();
    return engine.Routines().Start(*this, std::move(routine), engine.GetTime());
}

void Component::StopRoutine(RoutineHandle handle) {
    GetEngine().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    GetEngine().Routines().StopAll(*this);
}

}  // namespace twinless

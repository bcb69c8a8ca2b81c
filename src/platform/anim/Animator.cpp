/*
 * Plays keyframed states on independent layers. Each Update moves a layer's clock, poses the nodes
 * its tracks point to, fires the events passed on the way and then looks for a transition. The
 * controller supplies the states and is only read; the running values live in the layers and in a
 * copy of the parameters. States start through Enter, which raises the layer's generation, and
 * code that has run a callback compares that number to learn whether its own state is still the
 * one playing.
 */
#include "platform/anim/Animator.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace twinless {

namespace {
// Holds the first value before the first key and the last one after the last key, and runs
// straight between two keys. With 0 at 0 s and 10 at 2 s, a time of 0.5 gives f = 0.25 and the
// value 2.5. The keys must be in time order.
std::array<float, 4> Evaluate(const AnimationTrack& track, float time) {
    const auto& keys = track.keys;
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than `time`. The two returns above guarantee that it exists and
    // has a key before it, so next - 1 is valid.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    // Stepped and Active tracks keep the earlier key's value until the next key. Two keys at the
    // same time also end here, which keeps the division below from dividing by zero.
    if (track.step || track.property == TrackProperty::Active || b.time <= a.time) return a.value;
    float f = (time - a.time) / (b.time - a.time);
    std::array<float, 4> out{};
    for (size_t i = 0; i < 4; ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
    return out;
}

// CurrentState returns a reference, so its "no state" answer needs a string that outlives the
// call.
const std::string noState;
}  // namespace

// A negative length means it is to be worked out: the time of the last key or event, whichever is
// later, or 0 when there are none.
float AnimationState::Length() const {
    if (length >= 0) return length;
    float end = 0;
    for (const auto& track : tracks) {
        if (!track.keys.empty()) end = std::max(end, track.keys.back().time);
    }
    for (const auto& event : events) end = std::max(end, event.time);
    return end;
}

// Every layer starts afresh and the parameters go back to the controller's values; they are copied
// so that SetBool does not alter the controller. If the animator is not enabled yet, the default
// states wait for OnEnable.
void Animator::SetController(AnimatorControllerPtr value) {
    controller = std::move(value);
    layers.assign(controller ? controller->layers.size() : 0, LayerState{});
    parameters = controller ? controller->parameters : std::vector<std::pair<std::string, bool>>{};
    if (IsActiveAndEnabled()) OnEnable();
}

// Needs a controller and a valid layer, which callers check first. The first state of that name
// wins; -1 means there is none.
int Animator::FindState(int layer, const std::string& name) const {
    const auto& states = controller->layers[size_t(layer)].states;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return int(i);
    }
    return -1;
}

void Animator::Enter(int layer, int state, float time) {
    LayerState& l = layers[size_t(layer)];
    const AnimationState& s = controller->layers[size_t(layer)].states[size_t(state)];
    l.state = state;
    l.time = time;
    // Raised even when the same state is entered again: the state's index would look unchanged,
    // and a restart from a callback would go unnoticed.
    ++l.generation;
    GetEngine().RequestFrame();
    // Events at the starting time itself are due.
    l.lastEventTime = time - 1e-6f;
    // One target is kept per track, in track order, because Apply pairs them by index. Paths are
    // looked up only here, so a node added later is not picked up until the state is entered
    // again.
    l.targets.clear();
    for (const auto& track : s.tracks)
        l.targets.emplace_back(track.path.empty() ? &GetNode() : GetNode().Find(track.path));
}

// The start is a share of the state's length: 0.5 in a 2 s state starts at 1 s. The nodes are not
// posed here but at the next Update or Sample.
void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    if (!controller || layer < 0 || size_t(layer) >= layers.size()) {
        Log::Warning(Log::Format("Animator has no layer {0} to play {1}", layer, state));
        return;
    }
    int index = FindState(layer, state);
    if (index < 0) {
        Log::Warning(Log::Format("Animator has no state {0}", state));
        return;
    }
    float length = controller->layers[size_t(layer)].states[size_t(index)].Length();
    Enter(layer, index, std::clamp(normalizedTime, 0.0f, 1.0f) * length);
}

void Animator::SetBool(const std::string& parameter, bool value) {
    auto it = std::find_if(parameters.begin(), parameters.end(),
                           [&](const auto& p) { return p.first == parameter; });
    if (it == parameters.end()) {
        // A name the controller does not list is added, and that counts as a change even when the
        // value is false.
        parameters.emplace_back(parameter, value);
    } else {
        // Setting the same value again must not fire a transition a second time.
        if (it->second == value) return;
        it->second = value;
    }
    if (!controller) return;
    // Transitions from any state fire when their condition becomes true.
    for (size_t layer = 0; layer < layers.size(); ++layer) {
        for (const auto& transition : controller->layers[layer].transitions) {
            // Transitions that name a starting state are left to TakeTransitions, during Update.
            if (!transition.from.empty() || transition.parameter != parameter ||
                transition.value != value)
                continue;
            // A state already playing is not restarted; the search goes on to the layer's later
            // transitions.
            if (CurrentState(int(layer)) == transition.to) continue;
            int target = FindState(int(layer), transition.to);
            if (target >= 0) Enter(int(layer), target, 0);
            break;
        }
    }
}

bool Animator::GetBool(const std::string& parameter) const {
    for (const auto& p : parameters) {
        if (p.first == parameter) return p.second;
    }
    return false;
}

const std::string& Animator::CurrentState(int layer) const {
    if (!controller || layer < 0 || size_t(layer) >= layers.size() ||
        layers[size_t(layer)].state < 0)
        return noState;
    return controller->layers[size_t(layer)].states[size_t(layers[size_t(layer)].state)].name;
}

float Animator::StateTime(int layer) const {
    return layer >= 0 && size_t(layer) < layers.size() ? layers[size_t(layer)].time : 0;
}

// A looping state does not end. For the others Advance stops the clock exactly at the length,
// which is why >= is enough.
bool Animator::StateEnded(int layer) const {
    if (!controller || layer < 0 || size_t(layer) >= layers.size() ||
        layers[size_t(layer)].state < 0)
        return false;
    const auto& l = layers[size_t(layer)];
    const AnimationState& s = controller->layers[size_t(layer)].states[size_t(l.state)];
    return !s.loop && l.time >= s.Length();
}

void Animator::OnEnable() {
    if (!controller) return;
    for (size_t layer = 0; layer < layers.size(); ++layer) {
        // A state chosen with Play before the animator was enabled is kept and not replaced by the
        // default.
        if (layers[layer].state >= 0) continue;
        const std::string& start = controller->layers[layer].defaultState;
        if (start.empty()) continue;
        int index = FindState(int(layer), start);
        if (index >= 0) Enter(int(layer), index, 0);
    }
}

void Animator::OnDisable() {
    // Forgetting the state makes the next OnEnable start the default from 0, and tells an Advance
    // still running that its state is gone.
    for (auto& layer : layers) layer.state = -1;
}

void Animator::Update() {
    if (!controller) return;
    float dt = useUnscaledTime ? GetTime().UnscaledDeltaTime() : GetTime().DeltaTime();
    for (size_t layer = 0; layer < layers.size(); ++layer) {
        if (layers[layer].state < 0) continue;
        Advance(int(layer), dt);
        // An event callback may have destroyed or disabled this animator, so the remaining layers
        // are left alone.
        if (IsDestroyed() || !IsActiveAndEnabled()) return;
        // Comes after Advance, so a state that reaches its end in this frame can be left in the
        // same frame.
        TakeTransitions(int(layer));
        // A state that ended holds its pose: only one still playing moves the next frame.
        if (layers[layer].state >= 0 && !StateEnded(int(layer)))
            GetEngine().RequestFrameWhileTimeRuns(useUnscaledTime);
    }
}

// Writes the current pose without moving the clock or firing events.
void Animator::Sample() {
    for (size_t layer = 0; layer < layers.size(); ++layer) {
        if (layers[layer].state >= 0) Apply(int(layer));
    }
}

void Animator::Advance(int layer, float dt) {
    LayerState& l = layers[size_t(layer)];
    const AnimationState& s = controller->layers[size_t(layer)].states[size_t(l.state)];
    float length = s.Length();
    int generation = l.generation;
    // Starts from the last event time and not from the clock: Enter sets it just below the
    // starting time, so an event exactly there fires.
    float from = l.lastEventTime;
    l.time += dt * s.speed;
    if (s.loop && length > 0) {
        // At length 1, a step of 0.3 from 0.9 gives 1.2, wrapped to 0.2: events after 0.9 up to 1
        // fire first, then those from 0 to 0.2. A step spanning several lengths fires the events
        // once per round. A loop of length 0 does not enter here, as it could never finish.
        while (l.time > length) {
            l.time -= length;
            Apply(layer);
            if (!StillPlaying(layer, generation) || !FireEvents(layer, from, length)) return;
            from = -1e-6f;
        }
    } else if (l.time > length) {
        l.time = length;
    }
    Apply(layer);
    // Checked after Apply too, because an Active track may have switched off this animator's own
    // node.
    if (!StillPlaying(layer, generation) || !FireEvents(layer, from, l.time)) return;
    // Reached only while the same state plays; otherwise it would overwrite the value that Enter
    // set for the new one.
    l.lastEventTime = l.time;
}

bool Animator::StillPlaying(int layer, int generation) const {
    if (IsDestroyed() || !IsActiveAndEnabled()) return false;
    const LayerState& l = layers[size_t(layer)];
    return l.state >= 0 && l.generation == generation;
}

// Fires events later than `from` and up to `to`, so one lying on the border of two frames fires
// once. False tells the caller to stop touching the layer.
bool Animator::FireEvents(int layer, float from, float to) {
    LayerState& l = layers[size_t(layer)];
    int generation = l.generation;
    const AnimationState& s = controller->layers[size_t(layer)].states[size_t(l.state)];
    for (const auto& event : s.events) {
        if (!(event.time > from && event.time <= to) || !event.callback) continue;
        Node& node = GetNode();
        GetEngine().Invoke(*this, "animation event", [&] { event.callback(node); });
        // The callback may have ended this animator or started another state.
        if (!StillPlaying(layer, generation)) return false;
    }
    return true;
}

void Animator::Apply(int layer) {
    LayerState& l = layers[size_t(layer)];
    const AnimationState& s = controller->layers[size_t(layer)].states[size_t(l.state)];
    for (size_t i = 0; i < s.tracks.size() && i < l.targets.size(); ++i) {
        Node* target = l.targets[i].Get();
        // A track without a node is skipped and the other tracks still play.
        if (!target) continue;
        const AnimationTrack& track = s.tracks[i];
        auto v = Evaluate(track, l.time);
        switch (track.property) {
            case TrackProperty::Position:
                target->SetLocalPosition({v[0], v[1]});
                break;
            case TrackProperty::Scale:
                // Calm motion: nothing swells or shrinks; the state's fades still play.
                target->SetLocalScale(GetEngine().ReducedMotion() ? Vec2{1, 1} : Vec2{v[0], v[1]});
                break;
            case TrackProperty::Color:
                if (auto* graphic = target->GetComponent<Graphic>())
                    graphic->SetColor({v[0], v[1], v[2], v[3]});
                break;
            case TrackProperty::Alpha:
                // A canvas group takes precedence over a graphic on the same node; only one of
                // them gets the value.
                if (auto* group = target->GetComponent<CanvasGroup>()) {
                    group->SetAlpha(v[0]);
                } else if (auto* graphic = target->GetComponent<Graphic>()) {
                    graphic->SetAlpha(v[0]);
                }
                break;
            case TrackProperty::Active:
                target->SetActive(v[0] > 0.5f);
                break;
        }
    }
}

// Takes at most one transition per call, the first in stored order whose conditions hold. One with
// both `atEnd` and a parameter needs both.
void Animator::TakeTransitions(int layer) {
    const std::string& current = CurrentState(layer);
    bool ended = StateEnded(layer);
    for (const auto& transition : controller->layers[size_t(layer)].transitions) {
        if (transition.from.empty() || transition.from != current) continue;
        if (transition.atEnd && !ended) continue;
        if (!transition.parameter.empty() && GetBool(transition.parameter) != transition.value)
            continue;
        // A transition with no condition at all is passed over; otherwise its state would be left
        // as soon as it began.
        if (transition.parameter.empty() && !transition.atEnd) continue;
        int target = FindState(layer, transition.to);
        if (target >= 0) Enter(layer, target, 0);
        return;
    }
}

}  // namespace twinless

#pragma once
// Animator: plays named states of an AnimatorController on its node. A state is a set of tracks
// (position, scale, colour, alpha, active) over time, each aimed at a node by a '/'-path from
// the animator's node ("" is the node itself), plus events that call back at given times. Layers
// play independently, each one state at a time. Bool parameters drive transitions: a transition
// from a state (or from any state) to another fires when its parameter has the wanted value, or,
// for an end transition, when its state has played to its end.
//
// Timing: the animator advances in Update by the frame time (unscaled when useUnscaledTime, so
// menus animate while the game is paused), applies the tracks, then fires the events whose time
// was passed (an event at the very end fires when the end is reached), then takes transitions.
// Play(state, layer, normalizedTime) starts a state at a fraction of its length; it shows from the
// next Update. A non-looping state that ended holds its last pose. Event callbacks receive the
// animator's node, so a controller shared by many template copies calls back each copy's node.
//
// Colour tracks set the colour of the target's Graphic; alpha tracks set the alpha of its
// CanvasGroup if it has one, otherwise of its Graphic.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace twinless {

enum class TrackProperty { Position, Scale, Color, Alpha, Active };

struct Keyframe {
    float time = 0;
    std::array<float, 4> value{};  // position/scale: x, y; colour: r, g, b, a; alpha/active: [0]
};

struct AnimationTrack {
    std::string path;
    TrackProperty property = TrackProperty::Position;
    std::vector<Keyframe> keys;  // by time; values between keys are interpolated linearly
    bool step = false;  // hold each key's value until the next key (active tracks always do)
};

struct AnimationEventSpec {
    float time = 0;
    std::string name;
    std::function<void(Node& animatorNode)> callback;
};

struct AnimationState {
    std::string name;
    float length = -1;  // seconds; negative: the last key's or event's time
    bool loop = false;
    float speed = 1;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEventSpec> events;
    float Length() const;
};

struct AnimatorTransition {
    std::string from;  // "" : from any state (never into the state already playing)
    std::string to;
    std::string parameter;  // "" : no condition
    bool value = true;
    bool atEnd = false;  // only once `from` has played to its end
};

struct AnimatorLayer {
    std::vector<AnimationState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // entered when the animator is enabled ("" none)
};

struct AnimatorController {
    std::vector<AnimatorLayer> layers;
    std::vector<std::pair<std::string, bool>> parameters;  // initial values
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

class Animator : public Component {
  public:
    bool useUnscaledTime = false;

    void SetController(AnimatorControllerPtr value);
    const AnimatorControllerPtr& Controller() const { return controller; }

    // Starts the state from normalizedTime (0 = its start, 1 = its end). An unknown state or layer
    // writes a warning and changes nothing.
    void Play(const std::string& state, int layer = 0, float normalizedTime = 0);
    void SetBool(const std::string& parameter, bool value);
    bool GetBool(const std::string& parameter) const;

    // "" when the layer plays nothing.
    const std::string& CurrentState(int layer = 0) const;
    float StateTime(int layer = 0) const;
    bool StateEnded(int layer = 0) const;

    // Applies the current poses now without advancing time.
    void Sample();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    struct LayerState {
        int state = -1;
        float time = 0;
        float lastEventTime = -1;  // events after this time and up to `time` are due
        int generation = 0;  // counts Enter calls, so callbacks that restart a state are noticed
        std::vector<Ref<Node>> targets;
    };
    void Enter(int layer, int state, float time);
    void Advance(int layer, float dt);
    void Apply(int layer);
    bool FireEvents(int layer, float from, float to);
    // Whether the layer still plays what it played at `generation` (callbacks may change that).
    bool StillPlaying(int layer, int generation) const;
    void TakeTransitions(int layer);
    int FindState(int layer, const std::string& name) const;

    AnimatorControllerPtr controller;
    std::vector<LayerState> layers;
    std::vector<std::pair<std::string, bool>> parameters;
};

}  // namespace twinless

/*
 * Runs timed changes by handing an eased fraction to an apply function each frame. Run applies the
 * start value and queues the tween; Update first advances and applies the queued tweens, then in a
 * second pass removes the finished ones and calls their done callbacks. Callbacks may change the
 * list or disable the tweener, so both passes recheck their bounds and the enabled state.
 */
#include "platform/anim/Tween.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace twinless {

float Eased(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutCubic:
            return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
        // Overshoots before settling: the curve peaks at about 1.1 near t = 0.58, so a move goes
        // some 10% past its target and comes back.
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            float u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

std::function<void(float)> TweenPosition(Node& node, Vec2 from, Vec2 to) {
    return [target = Ref<Node>(node), from, to](float f) {
        if (Node* n = target.Get())
            n->SetLocalPosition({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    };
}

std::function<void(float)> TweenScale(Node& node, Vec2 from, Vec2 to) {
    return [target = Ref<Node>(node), from, to](float f) {
        if (Node* n = target.Get())
            n->SetLocalScale({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    };
}

void Tweener::Run(float duration, std::function<void(float)> apply, Ease ease,
                  std::function<void()> done, bool unscaled) {
    if (apply) apply(Eased(ease, 0));
    GetEngine().RequestFrame();
    tweens.push_back(Tween{duration, ease, unscaled, std::move(apply), std::move(done), 0});
}

void Tweener::Update() {
    // Tweens started by a done callback run from the next frame.
    size_t count = tweens.size();
    for (const Tween& tween : tweens) GetEngine().RequestFrameWhileTimeRuns(tween.unscaled);
    for (size_t i = 0; i < count && i < tweens.size(); ++i) {
        Tween& tween = tweens[i];
        tween.elapsed += tween.unscaled ? GetTime().UnscaledDeltaTime() : GetTime().DeltaTime();
        // A duration of 0 finishes on the first Update. Eased clamps t, so a late frame (0.35 s of
        // 0.3 s) still applies the end value.
        float t = tween.duration > 0 ? tween.elapsed / tween.duration : 1;
        if (tween.apply) tween.apply(Eased(tween.ease, t));
        if (!IsActiveAndEnabled()) return;
    }
    for (size_t i = 0; i < count && i < tweens.size();) {
        Tween& tween = tweens[i];
        if (tween.elapsed >= tween.duration) {
            // Taken out first because erase destroys the tween, and done may itself start or stop
            // tweens.
            auto done = std::move(tween.done);
            tweens.erase(tweens.begin() + long(i));
            // The limit shrinks with the list, so a tween that done appends stays outside this
            // pass.
            --count;
            if (done) done();
            if (!IsActiveAndEnabled()) return;
        } else {
            ++i;
        }
    }
}

}  // namespace twinless

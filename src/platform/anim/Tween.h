#pragma once
// Tweens: a value moved from 0 to 1 over a duration through an easing curve, handed each frame to
// an apply function (which sets a position, a scale, an alpha...). A Tweener component runs the
// tweens of its node and drops each one when it is done or when the tweener is disabled.
//
//   auto& tweener = node.AddComponent<Tweener>();
//   tweener.Run(0.3f, TweenPosition(node, {0, 0}, {0, -200}), Ease::OutQuad);
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace twinless {

// OutCubic: the ease-out of things that appear; InOutCubic: a smooth settle.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutCubic, OutBack };

float Eased(Ease ease, float t);

struct Tween {
    float duration = 0;
    Ease ease = Ease::Linear;
    bool unscaled = false;
    std::function<void(float)> apply;  // receives the eased fraction, 0 to 1
    std::function<void()> done;
    float elapsed = 0;
};

// Apply functions for the common properties of a node (kept by Ref: a destroyed node is skipped).
std::function<void(float)> TweenPosition(Node& node, Vec2 from, Vec2 to);
std::function<void(float)> TweenScale(Node& node, Vec2 from, Vec2 to);

class Tweener : public Component {
  public:
    // Starts a tween; it applies 0 at once and 1 when its time is up, then calls done.
    void Run(float duration, std::function<void(float)> apply, Ease ease = Ease::Linear,
             std::function<void()> done = {}, bool unscaled = false);
    void StopAll() { tweens.clear(); }
    size_t Count() const { return tweens.size(); }

  protected:
    void Update() override;
    void OnDisable() override { tweens.clear(); }

  private:
    std::vector<Tween> tweens;
};

}  // namespace twinless

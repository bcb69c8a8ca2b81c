#pragma once
// PiecePop: a correctly tapped piece answering the tap after the board under it has been replaced:
// a copy of it, drawn over the new board where it was, swells to 1.2 times its size in a white
// flash and fades within 0.15 s, then removes itself. It only shows: the new board takes taps
// under it from its first frame. With reduced motion it only fades.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"

namespace twinless {

class Collectable;

class PiecePop : public Component {
  public:
    static constexpr float kSeconds = 0.15f;
    static constexpr float kPeakScale = 1.2f;

    // Starts a pop of `piece` under `layer` (a node drawn over the board, covering the screen).
    static PiecePop& Play(Node& layer, const Collectable& piece);

    bool Playing() const { return time < kSeconds; }
    float CurrentScale() const;
    float CurrentAlpha() const;
    float FlashAlpha() const;

  protected:
    void Update() override;

  private:
    void Apply();

    float time = 0;
    Ref<CanvasGroup> group;
    Ref<CanvasGroup> flash;
};

}  // namespace twinless

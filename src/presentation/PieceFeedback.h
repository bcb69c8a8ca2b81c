#pragma once
// PieceFeedback: the motion of one item on the board, played on the item itself so the rest of
// the board stays still.
// - DealIn: the item pops in after a delay (fading in and growing from a little smaller, with a
//   slight overshoot); a board deals its items in a wave, and every item takes taps from the first
//   frame on, delay or not.
// - FlashWrong: a wrongly tapped item flashes red (its silhouette in red over it, fading) and
//   shakes sideways; the item's hiding holds back until the flash has been seen.
// With the engine's reduced motion, items only fade: no growing in, no shake.
// The component sleeps (is disabled) once it plays nothing, so an idle board costs nothing.
//
// WrongSelectionFeedback: the gameplay listener that flashes the items a wrong selection takes
// off the board: the tapped piece and its twins.
#include "gameplay/GamePlayState.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/media/Material.h"
#include "platform/ui/Canvas.h"

namespace twinless {

class BoardDisplay;

class PieceFeedback : public Component {
  public:
    // Set in the template.
    MaterialPtr flashMaterial;  // a silhouette in the flash's red
    float dealSeconds = 0.2f;
    float dealFromScale = 0.85f;
    float dealFromAlpha = 0.25f;
    float flashSeconds = 0.45f;
    float flashAlpha = 0.65f;  // the piece's face still shows through
    float shakeSeconds = 0.3f;
    float shakeWidth = 0.06f;  // of the item's width, each way

    void DealIn(float delay);
    void FlashWrong();

    bool Dealing() const { return dealTime < delay + dealSeconds; }
    bool Flashing() const { return flashTime < flashSeconds; }
    // With calm motion the flash plays without the shake.
    bool Shaking() const { return shakes && flashTime < shakeSeconds; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    void ApplyDeal();
    void ApplyFlash();
    void SetLayerOffset(float x);
    void Sleep();
    void Wake();
    Node* EnsureFlashLayer();

    float delay = 0;
    float dealTime = 1e9f;
    float flashTime = 1e9f;
    bool shakes = true;
    Ref<Node> flashLayer;
    Ref<CanvasGroup> group;
    Ref<CanvasGroup> flashGroup;
};

class WrongSelectionFeedback : public Component, public IGamePlayStateListener {
  public:
    // Set in the scene.
    Ref<BoardDisplay> boardDisplay;
    void StateUpdated(GamePlayState state) override;
};

}  // namespace twinless

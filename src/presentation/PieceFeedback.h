#pragma once
// PieceFeedback: the motion of one item on the board, played on the item itself so the rest of
// the board stays still.
// - DealIn: the item pops in after a delay, at full opacity throughout: from 0.6 of its size past
//   it to 1.05 and back to rest; a board deals its items in a wave, and every item takes taps
//   from the first frame on, delay or not. Nothing of a new board ever looks dimmed.
// - FlashWrong: a wrongly tapped item darkens towards the ink colour (its silhouette in ink over
//   its picture, beneath its colour symbols) with an ink ✕ badge on its top right, a cue that
//   reads on a piece of any colour, and shakes sideways, symbols and badge with it; the item's
//   hiding holds back until the mark has been seen.
// With the engine's reduced motion a new board simply shows, and a wrong tap darkens without the
// shake.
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
    MaterialPtr flashMaterial;  // a silhouette in the ink colour
    float dealSeconds = 0.22f;
    float dealFromScale = 0.6f;
    float dealPeakScale = 1.05f;
    float flashSeconds = 0.45f;
    float flashAlpha = 0.62f;  // the piece's face still shows through, much darker
    Color crossPlate = Color::FromBytes(46, 42, 71);  // the badge: a white ✕ on an ink disc
    float crossSize = 0.34f;                          // of the item's width
    float shakeSeconds = 0.3f;
    float shakeWidth = 0.06f;  // of the item's width, each way

    void DealIn(float delay);
    void FlashWrong();

    bool Dealing() const { return dealTime < delay + dealSeconds; }
    // The item's scale in its deal-in (1 once dealt).
    float DealScale() const;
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
    Ref<CanvasGroup> crossGroup;
};

class WrongSelectionFeedback : public Component, public IGamePlayStateListener {
  public:
    // Set in the scene.
    Ref<BoardDisplay> boardDisplay;
    void StateUpdated(GamePlayState state) override;
};

}  // namespace twinless

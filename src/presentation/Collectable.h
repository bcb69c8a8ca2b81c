#pragma once
// Collectable: one piece as the player sees and taps it, on the board, in the list of pieces found
// in a game and in the collection screen. It shows its piece through two layers: the piece and,
// behind it, its shadow, drawn with the shadow material in the palette's dark base. Like a
// coloured view, the item is painted by its colour context while it is active and catches up when
// it comes back. The shadow material is one object shared by every item made from the same
// template, so one tint colours the shadows of all of them.
//
// A tap reaches the listener only while the item is selectable (not hidden, not locked), input is
// not paused and there is a listener; otherwise it is ignored without a sound or a message.
#include "gameplay/GamePlayState.h"
#include "gameplay/PlayerInput.h"
#include "platform/core/Object.h"
#include "platform/media/Material.h"
#include "presentation/CollectableDisplay.h"
#include "presentation/ICollectable.h"
#include "presentation/IGridDisplayable.h"
#include "theme/ColorContextManager.h"
#include "theme/IColoredByContext.h"

namespace twinless {

class Collectable : public PlayerInput, public ICollectable, public IGridDisplayable {
  public:
    // The shadow's alpha, whatever the palette colour's.
    static constexpr float shadowAlpha = 0.75f;
    static constexpr const char* shadowColorProperty = "_ShadowColor";

    // Set in the scene.
    Ref<CollectableDisplay> collectableDisplay;
    Ref<CollectableDisplay> shadowDisplay;
    MaterialPtr lockedMaterial;
    MaterialPtr shadowMaterial;

    void ConstructCollectable(ICollectableStatePtr state,
                              ICollectableListener* collectableListener) override;
    void Highlight() override;
    void ShowLocked() override;
    void ShowNew() override;
    void Hide() override;
    void DidSelect() override;

    void SetTransformParent(Node& parent) override;
    void SetSize(float width, float height) override;
    Node& Transform() const override { return GetNode(); }

    const ICollectableStatePtr& State() const { return state; }
    bool Selectable() const { return selectable; }
    // Null when there is none, or when the listener was a scene object that is gone.
    ICollectableListener* CollectableListener() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // What the colour context paints: a member rather than a base of the item, since every
    // layout pass casts each component of a row's children, and a wider hierarchy makes each of
    // those casts dearer.
    class ShadowTint : public IColoredByContext {
      public:
        explicit ShadowTint(Collectable& item) : item(item) {}
        void DisplayColors(const ColorSettings& colorSettings) override;

      private:
        Collectable& item;
    };

    void JoinColorContext();

    ICollectableStatePtr state;
    ShadowTint shadowTint{*this};
    Ref<ColorContextManager> colors;
    ICollectableListener* collectableListener = nullptr;
    Ref<Object> listenerLife;  // set when the listener is a scene object
    bool listenerIsObject = false;
    bool selectable = true;
};

}  // namespace twinless

#pragma once
// CollectableDisplay: one drawing layer of an item (the piece, or its shadow). It draws its piece
// as a copy of the piece's view template once it knows the scene's display factory, which it finds
// when it starts: until then DisplayState draws nothing, and when it starts it draws the piece it
// was given, with the material and colour recorded so far. Overlays (highlight, "new" label) are
// added on top and never removed; they go with the item.
#include <optional>

#include "model/CollectableState.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/media/Material.h"
#include "presentation/CollectableView.h"
#include "presentation/DisplayFactory.h"
#include "presentation/ResizeableImage.h"
#include "presentation/ViewTemplate.h"

namespace twinless {

class CollectableDisplay : public Component {
  public:
    // Set in the scene.
    ViewTemplate highlightImage;
    Template<ResizeableImage> newLabel;
    Ref<Animator> animator;         // has the bool parameter "Show"
    Ref<Node> parentRectTransform;  // every added view is fitted to its size

    void Display(ICollectableStatePtr newState);
    void DisplayState();
    // Adds the piece's colour symbols or takes them away, as the display factory says now.
    void ShowColorSymbols();
    // Existing views take the material and keep their colour; views added later take both.
    void SetMaterial(MaterialPtr material, std::optional<Color> color);
    void Highlight();
    void ShowNewLabel();
    // The animator's "Show" becomes false; its states play the hiding.
    void Hide();

    // A copy of the view under this layer, fitted to it, drawn with the recorded material; at the
    // bottom of the layer's children when goToBottom (overlays added earlier stay on top).
    CollectableView& AddObjectToView(const ViewTemplate& view, bool goToBottom);
    ResizeableImage& AddObjectToView(const Template<ResizeableImage>& resizeableObject);

    const ICollectableStatePtr& State() const { return state; }
    void SetState(ICollectableStatePtr newState) { state = std::move(newState); }
    DisplayFactory* GetDisplayFactory() const { return displayFactory.Get(); }
    const MaterialPtr& CurrentMaterial() const { return currentMaterial; }
    const std::optional<Color>& CurrentColor() const { return currentColor; }

  protected:
    void Start() override;

  private:
    Vec2 ParentSize() const;
    void AddSymbols(DisplayFactory& factory);

    Ref<DisplayFactory> displayFactory;
    ICollectableStatePtr state;
    MaterialPtr currentMaterial;
    std::optional<Color> currentColor;
};

}  // namespace twinless

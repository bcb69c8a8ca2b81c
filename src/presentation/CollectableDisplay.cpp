#include "presentation/CollectableDisplay.h"

#include "platform/core/Engine.h"
#include "presentation/CollectableGridDisplay.h"
#include "presentation/ColorSymbols.h"

namespace twinless {

void CollectableDisplay::Start() {
    // An item on a grid takes the factory its grid found in the scene: a board starts a hundred
    // layers or more in one frame, and searching the whole scene for each was most of a new
    // board's cost.
    const CollectableGridDisplay* grid = GetComponentInParent<CollectableGridDisplay>();
    displayFactory = grid && grid->GetDisplayFactory() ? grid->GetDisplayFactory()
                                                       : GetEngine().FindFirst<DisplayFactory>();
    DisplayState();
}

void CollectableDisplay::Display(ICollectableStatePtr newState) {
    state = std::move(newState);
    DisplayState();
}

void CollectableDisplay::DisplayState() {
    DisplayFactory* factory = displayFactory.Get();
    if (!state || !factory) return;
    AddObjectToView(factory->GetDisplayObject(*state), true);
    if (factory->ColorSymbolsShown()) AddSymbols(*factory);
}

void CollectableDisplay::ShowColorSymbols() {
    DisplayFactory* factory = displayFactory.Get();
    if (!state || !factory) return;  // not drawn yet: it draws with the setting of that moment
    const bool shown = factory->ColorSymbolsShown();
    bool drawn = false;
    Node& node = GetNode();
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        if (child.IsDestroyed() || !IsColorSymbol(child)) continue;
        drawn = true;
        if (!shown) child.Destroy();
    }
    if (shown && !drawn) AddSymbols(*factory);
}

void CollectableDisplay::AddSymbols(DisplayFactory& factory) {
    // The symbols are part of the piece: above its picture, beneath the overlays, and through the
    // layer's material (the shadow's silhouette, the locked grey) like the rest of it.
    int index = 1;
    for (CollectableView* symbol :
         AddColorSymbols(GetNode(), *state, factory.GetHeightWidthRatio(state.get()))) {
        if (currentMaterial) symbol->SetMaterial(currentMaterial, std::nullopt);
        symbol->GetNode().SetSiblingIndex(index++);
    }
}

void CollectableDisplay::SetMaterial(MaterialPtr material, std::optional<Color> color) {
    currentMaterial = std::move(material);
    currentColor = color;
    Node& node = GetNode();
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        if (CollectableView* view = node.Child(i).GetComponent<CollectableView>())
            view->SetMaterial(currentMaterial, std::nullopt);
    }
}

void CollectableDisplay::Highlight() {
    AddObjectToView(highlightImage, false);
}

void CollectableDisplay::ShowNewLabel() {
    AddObjectToView(newLabel);
}

void CollectableDisplay::Hide() {
    animator->SetBool("Show", false);
}

Vec2 CollectableDisplay::ParentSize() const {
    const Node* parent = parentRectTransform.Get();
    return parent ? parent->Size() : GetNode().Size();
}

CollectableView& CollectableDisplay::AddObjectToView(const ViewTemplate& view, bool goToBottom) {
    CollectableView& copy = view.Instantiate(GetNode());
    copy.SetTransformParent(GetNode(), ParentSize());
    copy.SetRectTransformNeutral();
    if (currentMaterial) copy.SetMaterial(currentMaterial, currentColor);
    if (goToBottom) copy.GetNode().SetSiblingIndex(0);
    return copy;
}

ResizeableImage& CollectableDisplay::AddObjectToView(
    const Template<ResizeableImage>& resizeableObject) {
    ResizeableImage& copy = resizeableObject.Instantiate(GetNode());
    copy.GetNode().SetLocalScale({1, 1});
    copy.UpdateSize(ParentSize());
    return copy;
}

}  // namespace twinless

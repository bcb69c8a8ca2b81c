/*
 * Binds one piece to its two layers and its listener, then passes taps on. ConstructCollectable
 * comes first, since it supplies the state both layers draw and the listener DidSelect reports to.
 * ShowLocked and Hide end tapping for good: constructing the item again does not make it
 * selectable.
 */
#include "presentation/Collectable.h"

#include "platform/core/Node.h"
#include "theme/ColorSettingLibrary.h"

namespace twinless {

void Collectable::ConstructCollectable(ICollectableStatePtr newState,
                                       ICollectableListener* listener) {
    state = std::move(newState);
    collectableDisplay->Display(state);
    shadowDisplay->Display(state);

    // The palette's own alpha is not used: every shadow is three-quarters opaque.
    const Color32 darkBase =
        ColorSettingLibrary::instance().SettingsForCollectable(state->CollectableType()).darkBase;
    Color shadow = darkBase.ToColor();
    shadow.a = shadowAlpha;
    if (shadowMaterial) shadowMaterial->SetColor(shadowColorProperty, shadow);
    shadowDisplay->SetMaterial(shadowMaterial, Color{1, 1, 1, 1});

    collectableListener = listener;
    // The cast finds whether the listener has a lifetime to track. listenerIsObject keeps a plain
    // listener, whose listenerLife is null from the start, from being taken for a destroyed one.
    Object* object = dynamic_cast<Object*>(listener);
    listenerIsObject = object != nullptr;
    listenerLife = object;
}

ICollectableListener* Collectable::CollectableListener() const {
    if (!collectableListener) return nullptr;
    // A listener that is a scene object may be destroyed before this item is.
    if (listenerIsObject && !listenerLife) return nullptr;
    return collectableListener;
}

void Collectable::DidSelect() {
    // Looked up afresh at each tap, so a listener destroyed since construction is not called.
    ICollectableListener* listener = CollectableListener();
    if (selectable && playerInputsEnabled && listener) listener->CollectableSelected(state);
}

void Collectable::Highlight() {
    collectableDisplay->Highlight();
}

void Collectable::ShowLocked() {
    selectable = false;
    collectableDisplay->SetMaterial(lockedMaterial, std::nullopt);
}

void Collectable::ShowNew() {
    collectableDisplay->ShowNewLabel();
}

void Collectable::Hide() {
    selectable = false;
    collectableDisplay->Hide();
}

void Collectable::SetTransformParent(Node& parent) {
    GetNode().SetParent(parent);
    GetNode().SetLocalScale({1, 1});
}

void Collectable::SetSize(float width, float height) {
    GetNode().SetSize({width, height});
}

}  // namespace twinless

/*
 * Joins a piece's two drawing layers, its tap handling and its shadow's tint in one item.
 * ConstructCollectable hands the same state to both layers and records the listener; DidSelect
 * later sends that state back to the listener. The tint follows the colour context through a
 * subscription that OnEnable and ConstructCollectable both try to make and OnDisable ends.
 */
#include "presentation/Collectable.h"

#include "platform/core/Node.h"

namespace twinless {

void Collectable::ConstructCollectable(ICollectableStatePtr newState,
                                       ICollectableListener* listener) {
    state = std::move(newState);
    collectableDisplay->Display(state);
    shadowDisplay->Display(state);

    // A piece woken while its scene was being made may have come before the colour context.
    JoinColorContext();
    // Views already drawn take only the material; the white is recorded for views added later.
    shadowDisplay->SetMaterial(shadowMaterial, Color{1, 1, 1, 1});

    collectableListener = listener;
    // A null listener casts to null as well. The flag is kept apart from the reference because an
    // empty listenerLife alone could mean either a destroyed object or a listener that was no
    // scene object.
    Object* object = dynamic_cast<Object*>(listener);
    listenerIsObject = object != nullptr;
    listenerLife = object;
}

void Collectable::ShadowTint::DisplayColors(const ColorSettings& palette) {
    if (!item.shadowMaterial) return;
    // The palette's own alpha is not used: every shadow is three-quarters opaque.
    Color shadow = palette.darkBase.ToColor();
    shadow.a = shadowAlpha;
    item.shadowMaterial->SetColor(shadowColorProperty, shadow);
}

void Collectable::OnEnable() {
    JoinColorContext();
}

void Collectable::OnDisable() {
    if (ColorContextManager* context = colors.Get()) context->Unsubscribe(shadowTint);
}

void Collectable::JoinColorContext() {
    // An inactive item stays out; OnEnable joins it later.
    if (!IsActiveAndEnabled()) return;
    if (!colors) {
        ColorContextManager* context = FindColorContext(*this);
        if (!context) return;
        colors = *context;
    }
    // Both callers may get here in one activation, so the check keeps the tint to a single
    // subscription.
    if (!colors->IsSubscribed(shadowTint)) colors->Subscribe(shadowTint);
}

ICollectableListener* Collectable::CollectableListener() const {
    if (!collectableListener) return nullptr;
    // A listener that is a scene object may be destroyed before this item is.
    if (listenerIsObject && !listenerLife) return nullptr;
    return collectableListener;
}

void Collectable::DidSelect() {
    ICollectableListener* listener = CollectableListener();
    if (selectable && playerInputsEnabled && listener) listener->CollectableSelected(state);
}

void Collectable::Highlight() {
    collectableDisplay->Highlight();
}

void Collectable::ShowLocked() {
    // Nothing in this class sets selectable back to true, so a locked or hidden item stays deaf to
    // taps.
    selectable = false;
    // No colour is given, so the views keep theirs under the locked material; the shadow layer is
    // left as it was.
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

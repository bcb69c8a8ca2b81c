/*
 * Shows a piece's pop on a copy, which swells and fades under a white flash while the piece itself
 * stays untouched. Play measures the piece on screen and builds the copy in the given layer; after
 * that, Update advances one clock from which Apply derives the scale and both opacities. The copy
 * destroys its own node at the end, so the reference Play returns must not be kept beyond that.
 */
#include "presentation/PiecePop.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Tween.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/media/Material.h"
#include "presentation/Collectable.h"
#include "presentation/CollectableDisplay.h"

namespace twinless {

namespace {

// The piece's silhouette in white: the flash laid over the copy.
const MaterialPtr& WhiteSilhouette() {
    // Built on first use and shared by all pops, so a pop fades its flash through its own
    // CanvasGroup, never through this material.
    static const MaterialPtr white = [] {
        auto material = std::make_shared<Material>(MaterialKind::Shadow);
        material->SetColor(Collectable::shadowColorProperty, {1, 1, 1, 1});
        return material;
    }();
    return white;
}

CollectableDisplay& AddPopLayer(Node& parent, const char* name, const ICollectableStatePtr& state) {
    Node& layer = parent.AddChild(name);
    layer.Stretch();
    CollectableDisplay& display = layer.AddComponent<CollectableDisplay>();
    display.parentRectTransform = layer;
    display.Display(state);
    return display;
}

}  // namespace

PiecePop& PiecePop::Play(Node& layer, const Collectable& piece) {
    const Node& source = piece.GetNode();
    const Placement at = source.WorldPlacement();
    const Placement parent = layer.WorldPlacement();
    const Vec2 pivot = source.Pivot();
    const Vec2 centre = at.ToScreen({at.size.x * pivot.x, at.size.y * pivot.y});
    Node& node = layer.AddChild("Pop");
    // Anchors that coincide keep the size set below absolute, whatever the layer's own size.
    node.SetAnchors({0, 0}, {0, 0});
    node.SetPivot({0.5f, 0.5f});
    // The piece's size on the screen, in the layer's units (a piece dealing in is drawn smaller).
    node.SetSize(
        {at.size.x * at.scale.x / parent.scale.x, at.size.y * at.scale.y / parent.scale.y});
    node.SetLocalPosition(parent.ToLocal(centre));
    PiecePop& pop = node.AddComponent<PiecePop>();
    pop.group = node.AddComponent<CanvasGroup>();
    pop.group->SetBlocksRaycasts(false);
    AddPopLayer(node, "Piece", piece.State());
    // Added after the picture, so it draws on top of it.
    CollectableDisplay& white = AddPopLayer(node, "Flash", piece.State());
    white.SetMaterial(WhiteSilhouette(), Color{1, 1, 1, 1});
    pop.flash = white.GetNode().AddComponent<CanvasGroup>();
    // Sets the starting scale and opacities before the first Update.
    pop.Apply();
    node.GetEngine().RequestFrame();
    return pop;
}

float PiecePop::CurrentScale() const {
    if (GetEngine().ReducedMotion()) return 1;
    return 1 + (kPeakScale - 1) * Eased(Ease::OutCubic, time / kSeconds);
}

float PiecePop::CurrentAlpha() const {
    // Whole for the first third, so the swell is seen, then gone by the end (ease-in).
    const float t = std::clamp((time / kSeconds - 0.3f) / 0.7f, 0.0f, 1.0f);
    // At 65% of the time t is 0.5 and the opacity still 0.75.
    return 1 - t * t;
}

float PiecePop::FlashAlpha() const {
    return 0.85f * (1 - std::clamp(time / kSeconds, 0.0f, 1.0f));
}

void PiecePop::Apply() {
    const float scale = CurrentScale();
    GetNode().SetLocalScale({scale, scale});
    if (CanvasGroup* whole = group.Get()) whole->SetAlpha(CurrentAlpha());
    if (CanvasGroup* white = flash.Get()) white->SetAlpha(FlashAlpha());
}

void PiecePop::Update() {
    time += GetTime().DeltaTime();
    if (!Playing()) {
        GetNode().Destroy();
        return;
    }
    Apply();
    // Asks for the next frame, since an otherwise idle screen may draw none.
    GetEngine().RequestFrame();
}

}  // namespace twinless

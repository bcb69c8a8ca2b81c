#include "presentation/PieceFeedback.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Tween.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "presentation/BoardDisplay.h"
#include "presentation/Collectable.h"
#include "presentation/CollectableDisplay.h"
#include "presentation/SpriteCatalog.h"

namespace twinless {

namespace {
// The share of the deal-in spent growing to the peak; the rest settles back to rest.
constexpr float kDealRise = 0.6f;
// The ✕ badge sits this far in from the piece layer's top right: the art keeps a margin there.
constexpr float kCrossInset = 0.08f;
}  // namespace

void PieceFeedback::Awake() {
    // Left enabled: a board's items deal in as soon as they are made, and an item that has nothing
    // to play goes to sleep in its first frame.
    group = GetNode().GetComponent<CanvasGroup>();
}

void PieceFeedback::Wake() {
    if (!Enabled()) SetEnabled(true);
}

void PieceFeedback::Sleep() {
    if (!Dealing() && !Flashing() && !Shaking()) SetEnabled(false);
}

void PieceFeedback::DealIn(float wait) {
    delay = std::max(wait, 0.0f);
    dealTime = 0;
    ApplyDeal();
    Wake();
}

float PieceFeedback::DealScale() const {
    // Calm motion: the new board simply shows.
    if (!Dealing() || GetEngine().ReducedMotion()) return 1;
    const float t = std::clamp((dealTime - delay) / dealSeconds, 0.0f, 1.0f);
    if (t < kDealRise)
        return dealFromScale +
               (dealPeakScale - dealFromScale) * Eased(Ease::OutCubic, t / kDealRise);
    return dealPeakScale +
           (1 - dealPeakScale) * Eased(Ease::InOutCubic, (t - kDealRise) / (1 - kDealRise));
}

void PieceFeedback::ApplyDeal() {
    const float scale = DealScale();
    GetNode().SetLocalScale({scale, scale});
    // Waiting items show whole at their smallest: a board never looks dimmed or disabled.
    if (CanvasGroup* fade = group.Get()) fade->SetAlpha(1);
}

Node* PieceFeedback::EnsureFlashLayer() {
    if (Node* layer = flashLayer.Get()) return layer;
    const Collectable* item = GetComponent<Collectable>();
    if (!item || !item->State() || !flashMaterial) return nullptr;
    // Made on demand: a board's items would otherwise all carry a third copy of their art. It goes
    // into the piece's own layer right above the picture, so the colour symbols stay on top and
    // everything shakes as one.
    const CollectableDisplay* face = item->collectableDisplay.Get();
    Node& host = face ? face->GetNode() : GetNode();
    Node& layer = host.AddChild("Flash");
    layer.Stretch();
    layer.SetSiblingIndex(1);
    flashGroup = layer.AddComponent<CanvasGroup>();
    Node& dim = layer.AddChild("Dim");
    dim.Stretch();
    CollectableDisplay& display = dim.AddComponent<CollectableDisplay>();
    display.parentRectTransform = dim;
    display.SetMaterial(flashMaterial, Color{1, 1, 1, 1});
    display.Display(item->State());
    // The ✕ badge, square whatever the piece's shape, in its top right corner.
    Node& cross = host.AddChild("Cross");
    const Rect shown = host.WorldRect();
    const float down = crossSize * shown.width / std::max(shown.height, 1.0f);
    cross.SetAnchors({1 - kCrossInset - crossSize, kCrossInset},
                     {1 - kCrossInset, kCrossInset + down});
    cross.SetSizeDelta({0, 0});
    crossGroup = cross.AddComponent<CanvasGroup>();
    crossGroup->SetBlocksRaycasts(false);
    // A white rim keeps the ink disc apart from the darkened piece under it.
    Image& rim = cross.AddComponent<Image>();
    rim.SetSprite(Sprites(GetEngine()).Find("ui/round"));
    rim.SetRaycastTarget(false);
    Node& discNode = cross.AddChild("Disc");
    discNode.SetAnchors({0.08f, 0.08f}, {0.92f, 0.92f});
    discNode.SetSizeDelta({0, 0});
    Image& disc = discNode.AddComponent<Image>();
    disc.SetSprite(Sprites(GetEngine()).Find("ui/round"));
    disc.SetColor(crossPlate);
    disc.SetRaycastTarget(false);
    Node& glyph = discNode.AddChild("Glyph");
    glyph.SetAnchors({0.2f, 0.2f}, {0.8f, 0.8f});
    glyph.SetSizeDelta({0, 0});
    Image& mark = glyph.AddComponent<Image>();
    mark.SetSprite(Sprites(GetEngine()).Find("ui/close"));
    mark.SetRaycastTarget(false);
    flashLayer = layer;
    return &layer;
}

void PieceFeedback::FlashWrong() {
    // A wrong tap on an item still dealing in shows it at once: the flash must be seen.
    if (Dealing()) {
        dealTime = delay + dealSeconds;
        ApplyDeal();
    }
    EnsureFlashLayer();
    shakes = !GetEngine().ReducedMotion();
    flashTime = 0;
    ApplyFlash();
    Wake();
}

void PieceFeedback::SetLayerOffset(float x) {
    // The piece and its shadow move as one; the mark and the symbols are inside the piece's layer.
    Node& root = GetNode();
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        Node& layer = root.Child(i);
        if (layer.GetComponent<CollectableDisplay>()) layer.SetLocalPosition({x, 0});
    }
}

void PieceFeedback::ApplyFlash() {
    // Dark at once and held: the piece fades away with its hiding right after.
    const bool on = Flashing();
    if (CanvasGroup* dim = flashGroup.Get()) dim->SetAlpha(on ? flashAlpha : 0);
    if (CanvasGroup* cross = crossGroup.Get()) cross->SetAlpha(on ? 1 : 0);
    if (Shaking()) {
        // A damped sideways shake, about five swings.
        const float t = flashTime / shakeSeconds;
        const float width = GetNode().Size().x * shakeWidth;
        SetLayerOffset(width * (1 - t) * std::sin(t * 5 * 2 * 3.14159265f));
    } else {
        SetLayerOffset(0);
    }
}

void PieceFeedback::Update() {
    const float dt = GetTime().DeltaTime();
    if (dealTime < delay + dealSeconds) {
        dealTime += dt;
        ApplyDeal();
    }
    if (flashTime < std::max(flashSeconds, shakeSeconds)) {
        flashTime += dt;
        ApplyFlash();
    }
    Sleep();
}

void WrongSelectionFeedback::StateUpdated(GamePlayState state) {
    if (state.lastAction != GamePlayState::LastAction::wrong || !state.lastCollected) return;
    BoardDisplay* board = boardDisplay.Get();
    if (!board) return;
    // Told before the board loses them: the tapped piece and every piece equal to it go together.
    for (const Ref<Collectable>& ref : board->BoardCollectables()) {
        Collectable* item = ref.Get();
        if (!item || !item->Selectable() || !item->State() ||
            !item->State()->Equals(*state.lastCollected))
            continue;
        if (PieceFeedback* feedback = item->GetComponent<PieceFeedback>()) feedback->FlashWrong();
    }
}

}  // namespace twinless

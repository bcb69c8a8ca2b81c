#include "presentation/PieceFeedback.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "presentation/BoardDisplay.h"
#include "presentation/Collectable.h"
#include "presentation/CollectableDisplay.h"

namespace twinless {

namespace {
float EaseOutBack(float t) {
    // A light overshoot (about 4 %) before settling.
    const float c1 = 1.1f, c3 = c1 + 1;
    const float u = t - 1;
    return 1 + c3 * u * u * u + c1 * u * u;
}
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

void PieceFeedback::ApplyDeal() {
    const float t = std::clamp((dealTime - delay) / dealSeconds, 0.0f, 1.0f);
    // Calm motion: the item only fades in.
    const float scale =
        GetEngine().ReducedMotion() ? 1 : dealFromScale + (1 - dealFromScale) * EaseOutBack(t);
    GetNode().SetLocalScale({scale, scale});
    // Waiting items show faintly, so a new board never flashes empty between two boards.
    if (CanvasGroup* fade = group.Get())
        fade->SetAlpha(dealFromAlpha + (1 - dealFromAlpha) * std::min(1.0f, t * 1.6f));
}

Node* PieceFeedback::EnsureFlashLayer() {
    if (Node* layer = flashLayer.Get()) return layer;
    const Collectable* item = GetComponent<Collectable>();
    if (!item || !item->State() || !flashMaterial) return nullptr;
    // Made on demand: a board's items would otherwise all carry a third copy of their art.
    Node& layer = GetNode().AddChild("Flash");
    layer.Stretch();
    flashGroup = layer.AddComponent<CanvasGroup>();
    CollectableDisplay& display = layer.AddComponent<CollectableDisplay>();
    display.parentRectTransform = layer;
    display.SetMaterial(flashMaterial, Color{1, 1, 1, 1});
    display.Display(item->State());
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
    Node& root = GetNode();
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        Node& layer = root.Child(i);
        if (layer.GetComponent<CollectableDisplay>()) layer.SetLocalPosition({x, 0});
    }
}

void PieceFeedback::ApplyFlash() {
    if (CanvasGroup* red = flashGroup.Get()) {
        const float t = std::clamp(flashTime / flashSeconds, 0.0f, 1.0f);
        red->SetAlpha(flashAlpha * (1 - t * t));
    }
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

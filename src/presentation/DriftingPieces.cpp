#include "presentation/DriftingPieces.h"

#include <cmath>

#include "model/AttributeList.h"
#include "persistence/GameStateComponent.h"
#include "platform/core/Engine.h"

namespace twinless {

namespace {
constexpr double kTau = 6.283185307179586;

bool Wide(Engine& engine) {
    const Vec2 screen = engine.ScreenSize();
    return screen.x > screen.y;
}
}  // namespace

void DriftingPieces::Start() {
    startedAt = lastActivity = GetEngine().GetTime().UnscaledTime();
    // A frame is due when the first pieces come, however still the menu is by then.
    Routine appear;
    appear.WaitUnscaledSeconds(kAppearAfter);
    StartRoutine(std::move(appear));
    GameStateComponent* store = FindStore(GetEngine());
    if (!store) return;
    gameState = store;
    subscribed = true;
    store->Store().Subscribe<GameData>(*this);
}

void DriftingPieces::OnDestroy() {
    if (GameStateComponent* store = gameState.Get(); store && subscribed)
        store->Store().Unsubscribe<GameData>(*this);
}

void DriftingPieces::StateUpdated(std::shared_ptr<GameData> newState) {
    if (!newState) return;
    wantedType = newState->selectedType;
    if (shownType && *shownType != *wantedType) MakePieces(*wantedType);
}

void DriftingPieces::MakePieces(CollectableType type) {
    shownType = type;
    for (const Ref<Collectable>& piece : pieces)
        if (Collectable* live = piece.Get()) live->GetNode().Destroy();
    pieces.clear();
    if (!item) return;
    AttributeList registry;
    std::vector<CollectableStatePtr> all =
        registry.AllCombonations(registry.GetAttributesForCollectable(type));
    const size_t count = std::max(portraitSpots.size(), landscapeSpots.size());
    if (all.empty() || count == 0) return;
    // Pieces from all over the set's list, so that they differ in every value.
    const size_t stride = std::max<size_t>(1, all.size() / count) + 1;
    for (size_t i = 0; i < count; ++i) {
        Collectable& piece = item.Instantiate(GetNode());
        piece.ConstructCollectable(all[(i * stride + i / 2) % all.size()], nullptr);
        // Without their shadows: the shadow's own material splits the frame's batches, and six
        // shadows cost the menu's frame more than the pieces themselves.
        if (Node* shadow = piece.GetNode().Find("Shadow")) shadow->SetActive(false);
        pieces.push_back(piece);
    }
    shownOrientation = -1;
    Place(GetEngine().GetTime().UnscaledTime());
}

void DriftingPieces::Place(double now) {
    lastStep = now;
    const bool wide = Wide(GetEngine());
    const std::vector<Spot>& spots = wide ? landscapeSpots : portraitSpots;
    const bool calm = GetEngine().ReducedMotion();
    for (size_t i = 0; i < pieces.size(); ++i) {
        Collectable* piece = pieces[i].Get();
        if (!piece) continue;
        Node& node = piece->GetNode();
        if (i >= spots.size()) {
            node.SetActive(false);
            continue;
        }
        const Spot& spot = spots[i];
        if (shownOrientation != (wide ? 1 : 0)) {
            node.SetActive(true);
            node.SetAnchors(spot.anchor, spot.anchor);
            piece->SetSize(spot.size, spot.size);
        }
        // Each piece circles its place on a slow loop of its own (11 to 18 s).
        Vec2 offset{0, 0};
        if (!calm) {
            const double period = 11 + 1.7 * double(i % 5);
            const double phase = kTau * driftClock / period + 1.3 * double(i);
            offset = {float(kDriftUnits * std::sin(phase)),
                      float(kDriftUnits * 0.7 * std::sin(2 * phase + 0.5 * double(i)))};
        }
        node.SetLocalPosition(offset);
    }
    shownOrientation = wide ? 1 : 0;
}

void DriftingPieces::WakeForNextStep(double now) {
    if (wake) StopRoutine(wake);
    Routine r;
    r.WaitUnscaledSeconds(std::max(0.0, kStepSeconds - (now - lastStep)));
    wake = StartRoutine(std::move(r));
}

void DriftingPieces::Update() {
    Engine& engine = GetEngine();
    const double now = engine.GetTime().UnscaledTime();
    // The first pieces come once the menu is on screen: the first frame does not wait for the
    // set's pictures, which arrive while the title drops in.
    if (!shownType && wantedType && now - startedAt >= kAppearAfter) MakePieces(*wantedType);
    const Input& input = engine.GetInput();
    if (input.PointerPressed() || input.PointerPosition().x != lastPointer.x ||
        input.PointerPosition().y != lastPointer.y) {
        lastActivity = now;
        lastPointer = input.PointerPosition();
    }
    const bool wanted = !engine.ReducedMotion() && now - lastActivity < kRestAfter;
    // The drift's own clock runs only while the pieces move, so they rest where they are and go
    // on from there.
    if (drifting && now - lastStep >= kStepSeconds) {
        driftClock += std::min(now - lastStep, 0.25);
        Place(now);
    } else if (shownOrientation != (Wide(engine) ? 1 : 0) || (wanted && !drifting)) {
        Place(now);
    }
    drifting = wanted;
    if (drifting) WakeForNextStep(now);
}

}  // namespace twinless

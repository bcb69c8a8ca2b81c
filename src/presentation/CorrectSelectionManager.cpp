/*
 * Keeps one particle system ready and replays it at whichever piece is celebrated. Start resolves
 * the effect source and the store, then subscribes to GameData; StateUpdated replaces the system
 * with the selected set's effect, parked off screen; PlaySystem moves, scales and plays whatever
 * StateUpdated left. Until an update has made a system, PlaySystem does nothing.
 */
#include "presentation/CorrectSelectionManager.h"

#include <stdexcept>

#include "persistence/GameStateComponent.h"
#include "platform/core/Engine.h"

namespace twinless {

void CorrectSelectionManager::Start() {
    Engine& engine = GetEngine();
    if (!gameAssets) gameAssets = engine.FindFirst<IParticleEffectSource>();
    if (!gameAssets) throw std::runtime_error("no particle effects of the sets in the scene");
    if (!gameState) {
        if (GameStateComponent* store = FindStore(engine)) gameState = &store->Store();
    }
    if (!gameState)
        throw std::runtime_error("no GameState in the scene for the correct-selection particles");
    subscribedToStore = true;
    gameState->Subscribe<GameData>(*this);
}

void CorrectSelectionManager::OnDestroy() {
    // The flag decides, not the pointer alone: gameState may be set by the scene while Start threw
    // before subscribing.
    if (gameState && subscribedToStore) gameState->Unsubscribe<GameData>(*this);
    subscribedToStore = false;
}

Node& CorrectSelectionManager::ParticleParent() const {
    Node* parent = particleParent.Get();
    return parent ? *parent : GetNode();
}

void CorrectSelectionManager::StateUpdated(std::shared_ptr<GameData> gameData) {
    if (!gameData || !gameAssets) return;
    if (ParticleSystem* old = currentParticleSystem.Get()) old->GetNode().Destroy();
    // Cleared before the early returns below, so a set without an effect leaves no system and
    // PlaySystem cannot replay the previous set's burst.
    currentParticleSystem.Reset();

    const Template<ParticleSystem> effect = gameAssets->GetParticleEffect(gameData->selectedType);
    if (effect.Empty()) return;
    ParticleSystem& system = effect.Instantiate(ParticleParent());
    Node& node = system.GetNode();
    // Placed from the parent's top left, so that PlaySystem can put it at a point of the screen.
    node.SetAnchors({0, 0}, {0, 0});
    node.SetLocalPosition(offScreen);
    currentParticleSystem = system;
    // PlaySystem overwrites the node's scale, so the original is kept here; scaling from it each
    // time stops the factors of repeated taps from multiplying.
    startSystemSize = node.LocalScale();
}

void CorrectSelectionManager::PlaySystem(Node& transform, Node& rectTransform) {
    ParticleSystem* system = currentParticleSystem.Get();
    if (!system) return;
    const Vec2 pieceSize = rectTransform.Size();
    // Set once and kept across changes of set. With a first piece 200 wide, a later one 100 wide
    // gives a factor of 0.5; a reference width of 0 gives 1 instead of a division by zero.
    if (!startCollectableSize) startCollectableSize = pieceSize;
    const float factor =
        startCollectableSize->x != 0 ? pieceSize.x / startCollectableSize->x : 1.0f;

    // The piece's pivot on the screen, in the units of the system's parent.
    const Placement piece = transform.WorldPlacement();
    lastPieceScreenWidth = rectTransform.WorldRect().width;
    const Vec2 pivot = transform.Pivot();
    // The pivot is a fraction of the size: 0.5, 0.5 on a piece of 80 by 100 is the local point 40,
    // 50, which goes to the screen and then into the parent's units.
    const Vec2 onScreen = piece.ToScreen({piece.size.x * pivot.x, piece.size.y * pivot.y});
    Node& node = system->GetNode();
    const Placement parent = node.Parent() ? node.Parent()->WorldPlacement() : Placement{};
    node.SetLocalPosition(parent.ToLocal(onScreen));
    node.SetLocalScale({startSystemSize.x * factor, startSystemSize.y * factor});
    system->Play();
    // An effect may throw sparks of several kinds, each a system of its own below the first.
    for (size_t i = 0; i < node.ChildCount(); ++i)
        if (ParticleSystem* part = node.Child(i).GetComponent<ParticleSystem>()) part->Play();
}

}  // namespace twinless

#pragma once
// CorrectSelectionManager: the particle burst over the unique piece on a correct tap. It keeps one
// particle system, the effect of the selected set, and rebuilds it whenever the game progress is
// loaded or saved, so a switch of sets changes the particles at once. The first piece celebrated
// fixes the reference size: on a later board with pieces half as wide the burst is half as large.
#include <memory>
#include <optional>

#include "content/IParticleEffectSource.h"
#include "persistence/IGameState.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twinless {

class CorrectSelectionManager : public Component, public IGameStateListener<GameData> {
  public:
    // Where the system is made before it is first played: off screen.
    static constexpr Vec2 offScreen{-20, -20};

    // Set in the scene, or found when the manager starts (the first of each in the scene). Both
    // outlive the scene's objects.
    IParticleEffectSource* gameAssets = nullptr;
    IGameState* gameState = nullptr;
    // The node the particle system is made under (one that is drawn); this node when not set.
    Ref<Node> particleParent;

    void StateUpdated(std::shared_ptr<GameData> gameData) override;
    // Plays the burst at the piece's centre, scaled to the piece's width.
    void PlaySystem(Node& transform, Node& rectTransform);

    ParticleSystem* CurrentParticleSystem() const { return currentParticleSystem.Get(); }
    Vec2 StartSystemSize() const { return startSystemSize; }
    const std::optional<Vec2>& StartCollectableSize() const { return startCollectableSize; }
    // The width on the screen, in pixels, of the piece the burst was last played at (0: none yet).
    float LastPieceScreenWidth() const { return lastPieceScreenWidth; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    Node& ParticleParent() const;

    Ref<ParticleSystem> currentParticleSystem;
    Vec2 startSystemSize{1, 1};
    std::optional<Vec2> startCollectableSize;
    bool subscribedToStore = false;
    float lastPieceScreenWidth = 0;
};

}  // namespace twinless

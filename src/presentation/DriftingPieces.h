#pragma once
// A few pieces of the selected set floating about the main menu's free space. They drift slowly
// around their places at a low frame rate (a dozen steps a second are smooth at this speed) and
// come to rest when nobody has touched the screen for a while, so an idle menu draws nothing; a
// touch sets them going again. With reduced motion they stand still.
#include <memory>
#include <optional>
#include <vector>

#include "model/CollectableType.h"
#include "persistence/IGameState.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"
#include "presentation/Collectable.h"

namespace twinless {

class GameStateComponent;

class DriftingPieces : public Component, public IGameStateListener<GameData> {
  public:
    struct Spot {
        Vec2 anchor;  // the place, as a fraction of the node's rectangle
        float size;   // the piece's width in canvas units
    };
    static constexpr float kStepSeconds = 1.0f / 12;
    static constexpr float kDriftUnits = 36;     // how far a piece strays from its place
    static constexpr double kRestAfter = 30;     // seconds without a touch before the pieces rest
    static constexpr double kAppearAfter = 0.3;  // seconds after the menu opens

    void StateUpdated(std::shared_ptr<GameData> newState) override;
    bool Drifting() const { return drifting; }
    // The pieces shown, in the order of their spots.
    const std::vector<Ref<Collectable>>& Pieces() const { return pieces; }

    // Set in the scene.
    Template<Collectable> item;
    std::vector<Spot> portraitSpots;
    std::vector<Spot> landscapeSpots;

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void MakePieces(CollectableType type);
    void Place(double now);
    void WakeForNextStep(double now);

    Ref<GameStateComponent> gameState;
    std::vector<Ref<Collectable>> pieces;
    std::optional<CollectableType> shownType;
    std::optional<CollectableType> wantedType;
    double startedAt = 0;
    int shownOrientation = -1;
    bool drifting = false;
    bool subscribed = false;
    double lastActivity = 0;
    double lastStep = -1;
    double driftClock = 0;
    RoutineHandle wake = 0;
    Vec2 lastPointer{-1, -1};
};

}  // namespace twinless

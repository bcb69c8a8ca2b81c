#pragma once
// DisplayFactory: one per scene that shows pieces. It finds the display information of a piece's
// set and asks it for the piece's view template, and tells the layout code how tall the set's
// pictures are for their width.
#include <vector>

#include "persistence/IGameState.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "presentation/DisplayInformation.h"

namespace twinless {

class GameStateComponent;

// It follows the access settings: when the colour symbols are switched on or off, every piece the
// scene shows gains or loses them at once, not only the pieces drawn from then on.
class DisplayFactory : public Component, public IGameStateListener<AccessSettings> {
  public:
    // One entry per set, set in the scene; the first entry of a set is used.
    std::vector<CollectableDisplayDataPtr> displayInfo;

    // The template itself, configured for the piece (see DisplayInformation.h). An unknown set or
    // a value without a record raises std::out_of_range.
    ViewTemplate& GetDisplayObject(const ICollectableState& collectableState);
    // Never fails: an unknown set or no piece is logged and answers 1.
    float GetHeightWidthRatio(const ICollectableState* collectableState) const;
    // Whether pieces drawn now carry their colour symbols: always when the scene says so, else as
    // the player's access settings say (off without a store).
    bool ColorSymbolsShown() const;

    // Set in the scene: the galleries that check the symbols show them whatever the settings.
    bool alwaysShowColorSymbols = false;

    void StateUpdated(std::shared_ptr<AccessSettings> newState) override;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    Ref<GameStateComponent> store;
    bool symbolsShown = false;  // as the pieces on screen were drawn
};

}  // namespace twinless

#pragma once
// The player's progress on the main menu: the pieces found of every set's pieces together, and
// the points to spend, written into a label as the collection and the unlock documents change.
#include <memory>
#include <string>

#include "persistence/IGameState.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace twinless {

class GameStateComponent;

class PlayerProgressLabel : public Component,
                            public IGameStateListener<CollectionData>,
                            public IGameStateListener<UnlockData> {
  public:
    void StateUpdated(std::shared_ptr<CollectionData> newState) override;
    void StateUpdated(std::shared_ptr<UnlockData> newState) override;

    // Set in the scene: the label and the key of its words, with the tokens {[found]}, {[total]}
    // and {[points]}.
    Ref<Text> text;
    std::string key = "Menu/Progress";

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void Show();
    Ref<GameStateComponent> gameState;
    std::shared_ptr<CollectionData> collection;
    int points = 0;
    bool subscribed = false;
};

}  // namespace twinless

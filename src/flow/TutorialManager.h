#pragma once
// TutorialManager: decides when each first-time tutorial opens. The main rules open when a start
// stage begins, switching sets when a start stage begins while a locked set is affordable, the
// collection at the first correct selection of a game, the points when an end stage begins. Each
// opens once per installation; once all have been seen the manager steps aside.
#include <memory>

#include "gameplay/GameFlow.h"
#include "gameplay/GamePlayState.h"
#include "menus/TutorialCoordinator.h"
#include "platform/core/Component.h"
#include "progression/UnlockStore.h"

namespace twinless {

class MenuManager;

class TutorialManager : public Component,
                        public IGameFlowStateListener,
                        public IGamePlayStateListener {
  public:
    TutorialManager();
    ~TutorialManager() override;
    void StateUpdated(GamePlayState state) override;
    void FlowUpdated(IGameFlowState& gameFlow) override;
    bool SeenAll() const { return seenAll; }

    // Set in the scene: what opens the tutorials (none: they are recorded, never shown).
    Ref<MenuManager> menuManager;

  protected:
    // The coordinator is made when the scene makes the manager, before anything starts, so that
    // the first stage's announcement already finds it.
    void Awake() override;

  private:
    std::unique_ptr<TutorialCoordinator> tutorialCoordinator;
    std::unique_ptr<UnlockStore> unlockStore;
    bool seenAll = false;
};

}  // namespace twinless

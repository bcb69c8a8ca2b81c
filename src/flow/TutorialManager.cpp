#include "flow/TutorialManager.h"

#include "gameplay/SceneObjects.h"
#include "menus/MenuManager.h"
#include "persistence/GameState.h"
#include "persistence/GameStateAccess.h"

namespace twinless {

TutorialManager::TutorialManager() = default;
TutorialManager::~TutorialManager() = default;

void TutorialManager::Awake() {
    Engine& engine = GetEngine();
    GameState& store = SceneStore(engine);
    tutorialCoordinator = std::make_unique<TutorialCoordinator>(engine, store, menuManager.Get());
    unlockStore = std::make_unique<UnlockStore>(store);
}

void TutorialManager::StateUpdated(GamePlayState state) {
    if (!tutorialCoordinator) return;
    if (tutorialCoordinator->AllTutorialsSeen()) {
        seenAll = true;
        Destroy();
        return;
    }
    // The first correct selection of a game scores 1; it is announced twice, and the second
    // announcement finds the tutorial recorded already.
    if (state.score == 1) tutorialCoordinator->ShowNewTutorial(TutorialType::collection);
}

void TutorialManager::FlowUpdated(IGameFlowState& gameFlow) {
    if (seenAll || !tutorialCoordinator) return;
    if (tutorialCoordinator->AllTutorialsSeen()) seenAll = true;
    GameFlowValue stage = gameFlow.StateValue();
    if (stage == GameFlowValue::start)
        tutorialCoordinator->ShowNewTutorial(TutorialType::mainGameplay);
    // Pushed over the main rules when both open at once, so it is read first.
    if (stage == GameFlowValue::start && unlockStore->CollectableCanBeUnlocked()) {
        tutorialCoordinator->ShowNewTutorial(TutorialType::switchCollectables);
    }
    if (stage == GameFlowValue::end)
        tutorialCoordinator->ShowNewTutorial(TutorialType::pointsCollected);
}

}  // namespace twinless

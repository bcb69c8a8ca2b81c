/*
 * Checks when each tutorial opens and that an opened one does not come back. No real game runs:
 * the tests feed the tutorial manager stages and play records by hand, then read the titles of the
 * tutorials on the menu stack and the progress in the store. Open menus stay on the stack between
 * calls, so a test closes them before expecting a fresh list.
 */
#include "flow/TutorialManager.h"
#include "menus/ProgressionFixture.h"
#include "menus/TutorialMenu.h"

namespace twinless::test {
namespace {

class Stage : public IGameFlowState {
  public:
    explicit Stage(GameFlowValue value) : value(value) {}
    GameFlowValue StateValue() const override { return value; }
    void StartGameFlowState(CollectableType) override {}
    void ResetFlowState() override {}
    Event<>& End() override { return end; }
    GameFlowValue value;
    Event<> end;
};

class TutorialManagerTest : public ProgressionFixture {
  protected:
    void SetUp() override {
        extra = [this](Node& root) {
            tutorials = &root.AddChild("Tutorials").AddComponent<TutorialManager>();
            tutorials->menuManager = *menus;
        };
        Build();
    }
    void Begin(GameFlowValue value) {
        // Lives only for this call, so the manager must not keep a reference to the stage it is
        // told about.
        Stage stage(value);
        tutorials->FlowUpdated(stage);
    }
    void Play(int score, GamePlayState::LastAction action = GamePlayState::LastAction::correct) {
        GamePlayState state;
        state.score = score;
        state.lastAction = action;
        tutorials->StateUpdated(state);
    }
    bool Seen(TutorialType type) { return Store().GameProgress()->HasSeenTutorial(type); }
    // The first page's title of each open tutorial, bottom first.
    std::vector<std::string> Open() {
        std::vector<std::string> titles;
        // Menus of other kinds are skipped, so an empty result does not mean an empty stack.
        for (Menu* menu : stack->Menus()) {
            if (auto* tutorial = dynamic_cast<TutorialMenu*>(menu))
                titles.push_back(tutorial->title->GetText());
        }
        return titles;
    }
    void CloseAll() {
        stack->CloseMenuStack();
        // The frames let the closing finish before the next check.
        Frames(15);
    }
    TutorialManager* tutorials = nullptr;
};

TEST_F(TutorialManagerTest, AFirstGameOpensEachTutorialOnceWhenItsSubjectArises) {
    Begin(GameFlowValue::start);
    EXPECT_EQ(Open(), (std::vector<std::string>{"Tutorials/MainGameplay/Title1"}));
    EXPECT_TRUE(Seen(TutorialType::mainGameplay));  // recorded on opening, not on reading
    CloseAll();
    Begin(GameFlowValue::game);
    Play(0, GamePlayState::LastAction::gameStart);
    EXPECT_TRUE(Open().empty());
    Play(1);
    Play(1);  // the second announcement of the same find
    EXPECT_EQ(Open(), (std::vector<std::string>{"Tutorials/Collection/Title1"}));
    CloseAll();
    Play(1, GamePlayState::LastAction::wrong);
    EXPECT_TRUE(Open().empty());
    Begin(GameFlowValue::end);
    EXPECT_EQ(Open(), (std::vector<std::string>{"Tutorials/PointsCollected/Title1"}));
    CloseAll();

    // The second game.
    Begin(GameFlowValue::results);
    // All three tutorials of the first game are recorded by now, so the same sequence opens none.
    Begin(GameFlowValue::start);
    Play(1);
    Begin(GameFlowValue::end);
    EXPECT_TRUE(Open().empty());
    EXPECT_FALSE(Seen(TutorialType::switchCollectables));
}

TEST_F(TutorialManagerTest, AnAffordableSetOpensTheSwitchTutorialOverTheRules) {
    auto unlocks = Store().UnlockData();
    unlocks->purchasePoints = 51;  // gem costs 50
    Store().SaveData(unlocks);
    Begin(GameFlowValue::start);
    // The list runs bottom first, so the switch tutorial lies on top and the rules wait beneath
    // it.
    EXPECT_EQ(Open(), (std::vector<std::string>{"Tutorials/MainGameplay/Title1",
                                                "Tutorials/SwitchCollectables/Title1"}));
}

TEST_F(TutorialManagerTest, APlayerWhoOpenedTheSetsBeforeNeverSeesTheSwitchTutorial) {
    // Opening the selection is what counts as seen; 500 points would otherwise be enough for the
    // gem set at 50.
    menus->ShowCollectableSelection();
    Frames(2);
    CloseAll();
    auto unlocks = Store().UnlockData();
    unlocks->purchasePoints = 500;
    Store().SaveData(unlocks);
    Begin(GameFlowValue::start);
    EXPECT_EQ(Open(), (std::vector<std::string>{"Tutorials/MainGameplay/Title1"}));
}

TEST_F(TutorialManagerTest, OnceEverythingIsSeenTheManagerStepsAside) {
    SeeTutorials({TutorialType::mainGameplay, TutorialType::collection,
                  TutorialType::pointsCollected, TutorialType::switchCollectables});
    Begin(GameFlowValue::start);
    EXPECT_TRUE(tutorials->SeenAll());
    Play(1);
    // The manager removes itself, so the tutorials pointer must not be used after this frame.
    Frames(1);
    EXPECT_EQ(engine.FindFirst<TutorialManager>(), nullptr);
    EXPECT_TRUE(Open().empty());
}

}  // namespace
}  // namespace twinless::test

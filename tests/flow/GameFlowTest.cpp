/*
 * Drives whole rounds of the game loop on a scene built in code and checks the order of the
 * stages, the results pages, switching between collectable sets, effect placement and the end
 * message chosen for a score. The fixture hands a scene-building hook to its base and then builds,
 * which leaves the coordinator already in its start stage. From there tests move it on by running
 * frames, selecting collectables and clicking buttons. Start and end effects last three frames, so
 * five frames carry the loop past either one.
 */
#include <gtest/gtest.h>

#include "flow/EndMessages.h"
#include "flow/GameCoordinator.h"
#include "flow/GameOverManager.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/PlayerInputManager.h"
#include "menus/MenuManager.h"
#include "menus/PlayerInputCoordinator.h"
#include "platform/ui/Canvas.h"
#include "presentation/GameEffect.h"
#include "presentation/StartEndCoordinator.h"
#include "theme/ColorContextManager.h"
#include "theme/ColorSettingLibrary.h"

namespace twinless::test {
namespace {

using Action = GamePlayState::LastAction;

// Ends itself after `frames` frames, as the effect templates' animations do.
class TimedEffect : public Component {
  public:
    int frames = 3;

  protected:
    void Update() override {
        // Decrements before comparing, so the default 3 ends the effect on the third update.
        // Testing for exactly zero means further updates, which go negative, do not end it a
        // second time.
        if (--frames == 0) EndEffectOn(GetNode());
    }
};

// Logs the name to made each time the template is instantiated, not when it is created, so made
// lists effects in the order they start. The raw name pointer is captured and has to outlive the
// template, as string literals do.
Template<GameFlowEffect> Effect(const char* name, std::vector<std::string>* made) {
    return Template<GameFlowEffect>(name, [name, made](Node& root) -> GameFlowEffect& {
        root.AddComponent<TimedEffect>();
        if (made) made->push_back(name);
        return root.AddComponent<GameFlowEffect>();
    });
}

class FlowRecorder : public Component, public IGameFlowStateListener {
  public:
    void FlowUpdated(IGameFlowState& flow) override {
        heard.push_back(GameFlowValueName(flow.StateValue()));
    }
    std::vector<std::string> heard;
};

class ResultsMenu : public Menu {};
class OtherMenu : public Menu {};

template <class T>
Template<Menu> Plain(const char* name) {
    return Template<T>(name, [](Node& root) -> T& {
        AddMenuAnimator(root);
        return root.AddComponent<T>();
    });
}

class GameFlowTest : public GameplayFixture {
  protected:
    void SetUp() override {
        // The pointers below stay null until Build runs this hook. Order matters inside it: menus,
        // start and end are dereferenced further down to wire the other components, so their nodes
        // have to be added first.
        extra = [this](Node& root) {
            root.AddChild("Canvas").AddComponent<Canvas>();
            Node& stackNode = root.AddChild("Menus");
            MenuStack& stack = stackNode.AddComponent<MenuStack>();
            menus = &root.AddChild("MenuManager").AddComponent<MenuManager>();
            menus->menuStack = stack;
            menus->warningMenu = Template<WarningMenu>("Warning", [](Node& node) -> WarningMenu& {
                AddMenuAnimator(node);
                auto& menu = node.AddComponent<WarningMenu>();
                Node& left = node.AddChild("Left");
                menu.leftButton = left.AddComponent<Button>();
                menu.leftButtonText = left.AddComponent<Text>();
                Node& right = node.AddChild("Right");
                menu.rightButton = right.AddComponent<Button>();
                menu.rightButtonText = right.AddComponent<Text>();
                return menu;
            });
            root.AddChild("Input").AddComponent<PlayerInputCoordinator>().menuStack = stack;
            recorder = &root.AddChild("Recorder").AddComponent<FlowRecorder>();
            start = &root.AddChild("Start").AddComponent<StartEndCoordinator>();
            start->startGame = Effect("StartEffect", &made);
            end = &root.AddChild("End").AddComponent<StartEndCoordinator>();
            end->isEnd = true;
            end->endGame = Effect("EndEffect", &made);
            results = &root.AddChild("Results").AddComponent<GameOverManager>();
            results->menuManager = *menus;
            Node& nav = root.AddChild("Nav");
            results->nextButton = nav.AddChild("Next").AddComponent<Button>();
            results->previousButton = nav.AddChild("Previous").AddComponent<Button>();
            results->playAgainButton = nav.AddChild("PlayAgain").AddComponent<Button>();
            results->endMessageMenu = Plain<ResultsMenu>("EndMessage");
            results->collectablesFoundMenu = Plain<OtherMenu>("Found");
            results->gameOverMenu = Plain<ResultsMenu>("Scores");
            coordinator = &root.AddChild("Coordinator").AddComponent<GameCoordinator>();
            coordinator->startGameEffect = *start;
            coordinator->endGameEffect = *end;
            coordinator->menuManager = *menus;
        };
        Build();
    }
    std::string Stage() const {
        IGameFlowState* stage = coordinator->CurrentStage();
        return stage ? GameFlowValueName(stage->StateValue()) : "none";
    }
    // Runs frames until the clock ends the game, at most 2400, or 40 seconds at 60 frames a
    // second. The cap keeps a game that never ends from hanging the test; the caller's stage check
    // then fails instead.
    void RunOut() {
        for (int i = 0; i < 60 * 40 && Stage() == "game"; ++i) engine.Frame(FrameSeconds);
    }
    bool Shown(const Ref<Button>& button) const { return button->GetNode().ActiveSelf(); }

    MenuManager* menus = nullptr;
    FlowRecorder* recorder = nullptr;
    StartEndCoordinator* start = nullptr;
    StartEndCoordinator* end = nullptr;
    GameOverManager* results = nullptr;
    GameCoordinator* coordinator = nullptr;
    std::vector<std::string> made;
};

TEST_F(GameFlowTest, TheLoopRunsStartGameEndResultsAndStartsOverCleared) {
    EXPECT_EQ(Stage(), "start");
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"start"}));
    Frames(5);
    EXPECT_EQ(Stage(), "game");
    EXPECT_EQ(manager->PlayState().lastAction, Action::gameStart);
    manager->CollectableSelected(Unique());
    RunOut();
    EXPECT_EQ(Stage(), "end");
    EXPECT_EQ(SoundsPlayed().back(), "gameEndChime");
    Frames(5);
    EXPECT_EQ(Stage(), "results");
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"start", "game", "end", "results"}));
    // Emptied so that index 0 below is the first record PlayAgain sends.
    listener->records.clear();
    results->PlayAgain();
    EXPECT_EQ(Stage(), "start");
    // The cleared record reaches the listeners before the start stage begins again.
    ASSERT_FALSE(listener->records.empty());
    EXPECT_EQ(listener->records[0].lastAction, Action::correct);
    EXPECT_FALSE(listener->records[0].collectableType.has_value());
    // The second StartEffect is there without another frame, so PlayAgain starts the stage before
    // it returns.
    EXPECT_EQ(made, (std::vector<std::string>{"StartEffect", "EndEffect", "StartEffect"}));
    EXPECT_EQ(recorder->heard.back(), "start");
}

TEST_F(GameFlowTest, ResultsButtonsStepThroughTheMenusAndAForeignMenuStopsThem) {
    Frames(5);
    RunOut();
    Frames(5);
    ASSERT_EQ(Stage(), "results");
    EXPECT_TRUE(Shown(results->nextButton));
    EXPECT_FALSE(Shown(results->previousButton));
    EXPECT_TRUE(Shown(results->playAgainButton));
    EXPECT_TRUE(results->nextButton->Interactable());
    // The three pages have indexes 0 to 2, and -1 means none is open, so three steps end on the
    // last page, where Next disappears.
    for (int i = 0; i < 3; ++i) results->NextMenu();
    EXPECT_EQ(results->ListIndex(), 2);
    EXPECT_FALSE(Shown(results->nextButton));
    EXPECT_TRUE(Shown(results->previousButton));
    results->NextMenu();  // beyond the last: nothing
    EXPECT_EQ(results->ListIndex(), 2);
    // The warning is not one of the results pages: with it on top, Next is disabled and Back
    // returns false. Closing it is enough to bring both back, with no call to the results manager.
    menus->DisplayWarningMenu({});
    EXPECT_FALSE(results->nextButton->Interactable());
    EXPECT_FALSE(results->Back());
    menus->Close();
    EXPECT_TRUE(results->nextButton->Interactable());
    EXPECT_TRUE(results->Back());
    EXPECT_EQ(results->ListIndex(), 1);
    // From 1 the two steps go to 0 and then to -1, which closes the first page too and leaves the
    // stack empty. Back then has nothing to step from and returns false.
    results->PreviousMenu();
    results->PreviousMenu();
    EXPECT_EQ(results->ListIndex(), -1);
    EXPECT_FALSE(results->Back());
    EXPECT_TRUE(menus->menuStack->IsEmpty());
}

TEST_F(GameFlowTest, SwitchingSetsAsksOnlyWhileAGameWithAScoreRuns) {
    Frames(5);
    ASSERT_EQ(Stage(), "game");
    // Each switch paints the scene once, in the new set's palette; a cancelled one not at all.
    ColorContextManager& colors = engine.Require<ColorContextManager>();
    int paints = colors.Paints();
    // Counts paints since the previous call and then moves the baseline, so it should be called
    // once after each switch; a second call would see 0 and return false. The accent colour
    // identifies the palette.
    auto paintedOnceIn = [&](CollectableType type) {
        const int painted = colors.Paints() - paints;
        paints = colors.Paints();
        return painted == 1 &&
               colors.CurrentColorSettings().accent ==
                   ColorSettingLibrary::instance().SettingsForCollectable(type).accent;
    };
    coordinator->SelectCollectable(CollectableType::cake);  // score 0: at once
    EXPECT_EQ(manager->PlayState().collectableType, CollectableType::cake);
    EXPECT_EQ(Store().GameProgress()->selectedType, CollectableType::cake);
    EXPECT_TRUE(menus->menuStack->IsEmpty());
    EXPECT_TRUE(paintedOnceIn(CollectableType::cake));

    manager->CollectableSelected(Unique());
    manager->CollectableSelected(Unique());
    coordinator->SelectCollectable(CollectableType::gem);
    auto* warning = dynamic_cast<WarningMenu*>(menus->Peek());
    ASSERT_NE(warning, nullptr);
    warning->leftButton->Click();  // cancel
    EXPECT_EQ(SoundsPlayed().back(), "menuNegitive");
    EXPECT_TRUE(menus->menuStack->IsEmpty());
    EXPECT_EQ(manager->PlayState().score, 2);
    // Compared directly, since the helper above would demand one paint; equality with the baseline
    // means cancelling painted nothing.
    EXPECT_EQ(colors.Paints(), paints);

    coordinator->SelectCollectable(CollectableType::gem);
    // Proceeding gives up the running score: 2 drops to 0 as the new set takes over.
    dynamic_cast<WarningMenu*>(menus->Peek())->rightButton->Click();  // proceed
    EXPECT_TRUE(menus->menuStack->IsEmpty());
    EXPECT_EQ(manager->PlayState().collectableType, CollectableType::gem);
    EXPECT_EQ(manager->PlayState().score, 0);
    EXPECT_EQ(Store().GameProgress()->selectedType, CollectableType::gem);
    EXPECT_TRUE(paintedOnceIn(CollectableType::gem));
}

TEST_F(GameFlowTest, ASetChosenDuringTheResultsIsPlayedNext) {
    Frames(5);
    RunOut();
    Frames(5);
    ASSERT_EQ(Stage(), "results");
    // Choosing here neither asks nor leaves the results; the choice takes effect when PlayAgain
    // starts the next round.
    coordinator->SelectCollectable(CollectableType::alien);
    EXPECT_TRUE(menus->menuStack->IsEmpty());
    EXPECT_EQ(Stage(), "results");
    results->PlayAgain();
    Frames(5);
    EXPECT_EQ(Stage(), "game");
    EXPECT_EQ(manager->PlayState().collectableType, CollectableType::alien);
}

TEST_F(GameFlowTest, EffectsKeepTheirTemplatePlacementUnlessGiven) {
    Node& holder = engine.SceneRoot().AddChild("Holder");
    Template<GameEffect> effect("Effect", [](Node& root) -> GameEffect& {
        auto& e = root.AddComponent<GameEffect>();
        e.desiredPostion = {5, 6};
        return e;
    });
    // Created under Holder, but with no location given Construct moves it to the canvas, keeping
    // the template's position of 5, 6 and a scale of 1.
    GameEffect& onCanvas = effect.Instantiate(holder);
    onCanvas.Construct(std::nullopt, nullptr, std::nullopt, std::nullopt);
    EXPECT_EQ(onCanvas.GetNode().Parent(), engine.FindNode("Canvas"));
    EXPECT_EQ(onCanvas.GetNode().LocalPosition(), (Vec2{5, 6}));
    EXPECT_EQ(onCanvas.GetNode().LocalScale(), (Vec2{1, 1}));
    GameEffect& inPlace = effect.Instantiate(holder);
    inPlace.Construct(EffectLocation::gamespace, nullptr, Vec2{1, 2}, Vec2{3, 3});
    EXPECT_EQ(inPlace.GetNode().Parent(), &holder);
    EXPECT_EQ(inPlace.GetNode().LocalScale(), (Vec2{3, 3}));
    std::vector<std::string> order;
    // The handler looks at the node while the event is firing. A single alive entry shows that it
    // runs once and before the node is destroyed, so listeners may still use the node.
    inPlace.EffectEnded.Subscribe(
        [&] { order.push_back(inPlace.GetNode().IsDestroyed() ? "destroyed" : "alive"); });
    inPlace.EndEffect();
    EXPECT_EQ(order, (std::vector<std::string>{"alive"}));
    EXPECT_TRUE(inPlace.GetNode().IsDestroyed());
}

// The messages are set up for gem but asked for with alien, so the type must not affect the
// choice. The scores sit on both sides of each limit: 0 gives none, 1 to 30 little, 31 to 49 some,
// and 50 most.
TEST(EndMessages, TheMessageFollowsTheScoreNotTheSet) {
    EndMessages messages;
    messages.noCollectables = "none";
    messages.endMessages = {CollectableType::gem, "little", "some", "most"};
    struct Case {
        int score;
        const char* key;
    };
    for (Case c : {Case{0, "none"}, Case{1, "little"}, Case{30, "little"}, Case{31, "some"},
                   Case{49, "some"}, Case{50, "most"}}) {
        EXPECT_EQ(messages.EncouringKey(c.score, CollectableType::alien), c.key) << c.score;
    }
}

}  // namespace
}  // namespace twinless::test

/*
 * Plays whole games in the real scene and checks what the player would see: results, score table,
 * menus and scene buttons. Most steps go through driver commands, whose JSON state is then
 * compared; where a command would not reach far enough, a test calls the engine's components
 * directly. WaitFor moves the game on until the reported flow has the wanted stage, and Top gives
 * the open menu by its type. The fixture is built anew for each test with its own data directory
 * and a fixed seed, so no score or progress passes between tests.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/runner/App.h"
#include "app/runner/HeadlessDriver.h"
#include "content/GameAssets.h"
#include "flow/CollectablesFoundMenu.h"
#include "flow/GameCoordinator.h"
#include "flow/GameOverManager.h"
#include "flow/GameOverScoreMenu.h"
#include "gameplay/CollectionManager.h"
#include "menus/CollectableScoreMenu.h"
#include "menus/MenuManager.h"
#include "menus/MenuStack.h"
#include "menus/TutorialMenu.h"
#include "persistence/GameStateComponent.h"
#include "persistence/TempDirectory.h"
#include "presentation/BoardDisplay.h"
#include "presentation/Collectable.h"
#include "presentation/CollectableGridDisplay.h"
#include "support/TestSupport.h"

namespace twinless::test {
namespace {

// Walks the tree below and including the given node. Nodes already marked destroyed but still
// attached are not counted, so labels that are on their way out do not distort the result.
int CountNamed(const Node& node, const std::string& name) {
    int count = node.Name() == name && !node.IsDestroyed() ? 1 : 0;
    for (size_t i = 0; i < node.ChildCount(); ++i) count += CountNamed(node.Child(i), name);
    return count;
}

// The real game scene in process, driven as the automation driver drives it.
class GameSceneTest : public ::testing::Test {
  protected:
    // Options() runs while the members are still being built and writes into the directory, so the
    // directory must stay declared before app, and app before the driver that refers to it.
    GameSceneTest() : app(Options()), driver(app) {
        MarkTutorialsSeen(SceneStore(app.GetEngine()));
    }
    AppOptions Options() {
        // A returning player who has read every tutorial, so that none opens over these games.
        WriteReturningPlayer(directory.path);
        AppOptions options;
        options.scene = "Game";
        options.dataDir = directory.path.string();
        options.seed = 21;
        return options;
    }
    nlohmann::json Do(const std::string& command) {
        return nlohmann::json::parse(driver.Execute(command));
    }
    // Advances in steps of 0.1 and gives up without a failure after 2000 of them, 200 seconds of
    // waiting; the checks that follow must notice a stage never reached. If the stage is already
    // current it returns at once, so a wait for the same stage in a second game must start after
    // the flow has left it.
    void WaitFor(const std::string& stage) {
        for (int i = 0; i < 2000 && Do("state")["flow"] != stage; ++i) Do("wait 0.1");
    }
    // Null when there is no stack, no open menu, or a top menu of another type, so a test can tell
    // the wrong menu from the right one.
    template <class T>
    T* Top() {
        MenuStack* stack = app.GetEngine().FindFirst<MenuStack>();
        return stack ? dynamic_cast<T*>(stack->PeekMenu()) : nullptr;
    }

    testsupport::TempDirectory directory;
    App app;
    HeadlessDriver driver;
};

TEST_F(GameSceneTest, ResultsShowTheFoundPiecesAndMarkTheNewScoreInTheTable) {
    WaitFor("game");
    for (int i = 0; i < 4; ++i) Do("tap-unique");
    WaitFor("results");
    // Two steps forward lead from the first results page to the found pieces; the third, further
    // down, leads to the scores.
    for (int i = 0; i < 2; ++i) {
        Do("tap Canvas/NavArea/Nav/Next");
        Do("wait 0.5");
    }
    auto* found = Top<CollectablesFoundMenu>();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->collectableGridDisplay->BoardCollectables().size(), 4u);
    EXPECT_FALSE(found->noCollectablesText->GetNode().ActiveSelf());
    // A "new" label on each piece new to the collection (a piece found twice is new once).
    int newPieces = 0;
    for (const auto& piece : app.GetEngine().FindFirst<CollectionManager>()->CollectedStates())
        newPieces += piece.newPeice;
    // Without at least one new piece the comparison of labels below could pass as zero against
    // zero.
    EXPECT_GE(newPieces, 1);
    EXPECT_EQ(CountNamed(found->collectableGridDisplay->GetNode(), "NewLabel"), newPieces);

    Do("tap Canvas/NavArea/Nav/Next");
    Do("wait 0.5");
    auto* scores = Top<GameOverScoreMenu>();
    ASSERT_NE(scores, nullptr);
    std::vector<ScoreLabel*> rows = scores->scoreMenu->Rows();
    ASSERT_EQ(rows.size(), 5u);
    // One point per find: four taps give 4 in the first row, and the rows without a score show a
    // dash.
    EXPECT_EQ(rows[0]->scoreText->GetText(), "4");
    EXPECT_TRUE(rows[0]->IsCurrentScore());
    EXPECT_EQ(rows[1]->scoreText->GetText(), "-");
    nlohmann::json state = Do("state");
    EXPECT_EQ(state["labels"]["points"], "Points: 4");
    // The score table is the last page, so there is nothing further to go to.
    EXPECT_FALSE(app.GetEngine().FindNode("Canvas/NavArea/Nav/Next")->ActiveSelf());

    // The second game finds nothing: the table keeps 4 and marks 0 on its second row.
    Do("tap Canvas/NavArea/Nav/PlayAgain");
    WaitFor("results");
    for (int i = 0; i < 3; ++i) {
        Do("tap Canvas/NavArea/Nav/Next");
        Do("wait 0.5");
    }
    rows = Top<GameOverScoreMenu>()->scoreMenu->Rows();
    ASSERT_GE(rows.size(), 5u);
    // Rows() may return more than five entries at this point, so the last five are taken as those
    // of the second game. With 4 kept from the first game, the new 0 belongs at index 1.
    std::vector<ScoreLabel*> fresh(rows.end() - 5, rows.end());
    EXPECT_EQ(fresh[0]->scoreText->GetText(), "4");
    EXPECT_FALSE(fresh[0]->IsCurrentScore());
    EXPECT_EQ(fresh[1]->scoreText->GetText(), "0");
    EXPECT_TRUE(fresh[1]->IsCurrentScore());
}

TEST_F(GameSceneTest, OpeningAMenuPausesTheClockAndTheBackdropShows) {
    WaitFor("game");
    double before = Do("state")["timeLeft"];
    // Two finds first, so that there is progress to lose: changing the set then asks for
    // confirmation instead of switching at once.
    Do("tap-unique");
    Do("tap-unique");
    app.GetEngine().FindFirst<GameCoordinator>()->SelectCollectable(CollectableType::gem);
    Do("wait 2");
    nlohmann::json state = Do("state");
    EXPECT_EQ(state["menus"], nlohmann::json::array({"ColoredWarningMenu"}));
    EXPECT_FALSE(state["inputEnabled"].get<bool>());
    // Taken once the menu is open; after two more seconds the value must be exactly equal, since
    // the clock has to stand still and not just slow down.
    double paused = state["timeLeft"];
    Do("wait 2");
    EXPECT_DOUBLE_EQ(Do("state")["timeLeft"].get<double>(), paused);
    EXPECT_TRUE(app.GetEngine().FindNode("Canvas/Menus/Backdrop")->ActiveSelf());
    // The right button confirms: only now does the set change to gem, and the game starts over
    // with score 0.
    Do("tap Canvas/Menus/ColoredWarningMenu/Panel/Buttons/Right");
    state = Do("state");
    EXPECT_EQ(state["menus"], nlohmann::json::array());
    EXPECT_EQ(state["selected"], "gem");
    EXPECT_EQ(state["play"]["collectableType"], "gem");
    EXPECT_EQ(state["play"]["score"], 0);
    EXPECT_TRUE(state["inputEnabled"].get<bool>());
    (void)before;
}

}  // namespace
}  // namespace twinless::test

namespace twinless::test {
namespace {

// Seashell is the first set and alien the last, so Previous from the first wraps to the end and
// Next wraps back again. The lock image is checked both ways, so it must go away again when an
// unlocked set returns.
TEST_F(GameSceneTest, TheAllSetsScoreMenuBrowsesRoundAndShowsLockedSets) {
    WaitFor("game");
    MenuManager* menus = app.GetEngine().FindFirst<MenuManager>();
    menus->ShowAllScoreMenu();
    Do("wait 0.5");
    auto* browser = Top<CollectableScoreMenu>();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->Shown(), CollectableType::seashell);
    EXPECT_EQ(Do("state")["labels"]["scoreSetName"], "Seashells");
    EXPECT_EQ(browser->scoreMenu->Rows().size(), 5u);
    Do("tap Canvas/Menus/CollectableScoreMenu/Panel/Previous");
    EXPECT_EQ(browser->Shown(), CollectableType::alien);
    EXPECT_TRUE(browser->scoreMenu->lockedImage->ActiveSelf());
    EXPECT_EQ(Do("state")["labels"]["scoreSetName"], "Aliens");
    Do("tap Canvas/Menus/CollectableScoreMenu/Panel/Next");
    EXPECT_EQ(browser->Shown(), CollectableType::seashell);
    EXPECT_FALSE(browser->scoreMenu->lockedImage->ActiveSelf());
    Do("tap Canvas/Menus/CollectableScoreMenu/Panel/Buttons/Close");
    EXPECT_EQ(Do("state")["menus"], nlohmann::json::array());
}

}  // namespace
}  // namespace twinless::test

namespace twinless::test {
namespace {

TEST_F(GameSceneTest, ASecondLoadOfTheSceneKeepsTheStoreAndTheSounds) {
    WaitFor("game");
    Do("tap-unique");
    Do("scene Game");
    WaitFor("game");
    Do("state");  // clears what was heard and logged so far
    Do("tap-unique");
    nlohmann::json state = Do("state");
    EXPECT_EQ(state["log"], nlohmann::json::array());
    // One tap must be heard exactly once; a doubled listener left by the first load would show
    // here as a second sound.
    ASSERT_EQ(state["sounds"].size(), 1u);
    EXPECT_EQ(state["sounds"][0]["sound"], "correctSelection");
    EXPECT_EQ(state["play"]["score"], 1);
    // Two loads of the scene must still leave a single store component.
    EXPECT_EQ(app.GetEngine().FindAll<GameStateComponent>().size(), 1u);
}

TEST_F(GameSceneTest, PiecesIgnoreTapsWhileAMenuIsOpen) {
    WaitFor("game");
    Do("tap-unique");
    Do("tap-unique");
    app.GetEngine().FindFirst<GameCoordinator>()->SelectCollectable(CollectableType::gem);
    Do("wait 0.5");
    // The confirmation covers the board: tap the piece directly, as a finger that reached it would.
    BoardDisplay* board = app.GetEngine().FindFirst<BoardDisplay>();
    Collectable* unique = board->UniqueCollectable();
    ASSERT_NE(unique, nullptr);
    unique->DidSelect();
    // The score stays at the two points earned before the menu opened, so the piece itself must
    // refuse the selection, whatever covers it.
    EXPECT_EQ(Do("state")["play"]["score"], 2);
}

}  // namespace
}  // namespace twinless::test

namespace twinless::test {
namespace {

// Every pair of menus that can lie one on the other in the game scene, the lower opened first:
// one back press acts once, on the top menu alone. A first-time tutorial on top turns back a
// page; any other top menu closes, and the menu beneath stays as it was (a tutorial keeps its
// page, the pause-game menu stays open).
TEST_F(GameSceneTest, OneBackPressActsOnTheTopMenuAloneWhateverLiesBeneath) {
    // One way to open a menu. The flag marks the one kind that answers back by turning a page; for
    // the others the default holds and back closes them.
    struct Kind {
        const char* name;
        std::function<void(MenuManager&)> open;
        bool firstTimeTutorial = false;
    };
    // Builds an opener for either sort of tutorial. The inner lambda copies optional, because it
    // is called long after this call has returned. The wait lets the menu come up before the page
    // is turned.
    auto tutorial = [this](bool optional) {
        return [this, optional](MenuManager& menus) {
            menus.ShowTutorialMenu(
                *FindAssets(app.GetEngine())->GetTutorialBook(TutorialType::mainGameplay),
                optional);
            Do("wait 0.4");
            Top<TutorialMenu>()->NextPage();  // on page 1, where back would turn it
        };
    };
    const std::vector<Kind> kinds = {
        {"first-time tutorial", tutorial(false), true},
        {"reread tutorial", tutorial(true)},
        {"pause-game", [](MenuManager& menus) { menus.PauseGame(); }},
        {"pause", [](MenuManager& menus) { menus.ShowOptionsMenu(); }},
        {"confirmation",
         [this](MenuManager& menus) {
             menus.DisplayWarningMenu(
                 app.GetEngine().FindFirst<GameCoordinator>()->warningConfig.menuSettings);
         }},
        {"tutorial list", [](MenuManager& menus) { menus.ShowTutorialListMenu(); }},
        {"selection", [](MenuManager& menus) { menus.ShowCollectableSelection(); }},
        {"scores", [](MenuManager& menus) { menus.ShowAllScoreMenu(); }},
    };
    for (const Kind& lower : kinds) {
        // Eight kinds in both roles give 64 pairs, of which one is skipped.
        for (const Kind& upper : kinds) {
            if (&lower == &upper && std::string(lower.name) == "pause-game")
                continue;  // never stacks twice
            SCOPED_TRACE(std::string(upper.name) + " on " + lower.name);
            // A fresh scene for each pair, so that no menu or turned page remains from the pair
            // before.
            Do("scene Game");
            Do("frames 2");
            MenuManager& menus = *app.GetEngine().FindFirst<MenuManager>();
            lower.open(menus);
            Do("wait 0.4");
            // Held as Ref and not as plain pointers, because a back press that wrongly closed the
            // lower menu could destroy it before the checks. The tutorial reference is empty when
            // the lower menu is of another kind, which skips the page check below.
            Ref<Menu> beneath(Top<Menu>());
            Ref<TutorialMenu> beneathTutorial(Top<TutorialMenu>());
            upper.open(menus);
            Do("wait 0.4");
            nlohmann::json before = Do("state");
            // Both menus must really be stacked, or back would be tested on one menu alone.
            ASSERT_EQ(before["menus"].size(), 2u);
            Do("back");
            Do("wait 0.4");
            nlohmann::json after = Do("state");
            if (upper.firstTimeTutorial) {
                EXPECT_EQ(after["menus"], before["menus"]);
                // The opener left the tutorial on page 1, so one back press gives page 0, with
                // both menus still open.
                EXPECT_EQ(Top<TutorialMenu>()->CurrentPageIndex(), 0);
            } else {
                EXPECT_EQ(after["menus"], nlohmann::json::array({before["menus"][0]}));
                // The names cannot tell two menus of the same kind apart, so the object itself is
                // compared.
                EXPECT_TRUE(beneath && Top<Menu>() == beneath.Get());
            }
            if (TutorialMenu* tutorial = beneathTutorial.Get()) {
                EXPECT_EQ(tutorial->CurrentPageIndex(), 1);
            }
            if (std::string(lower.name) == "pause-game") {
                // Closing a menu above the pause-game menu must not set time running again.
                EXPECT_EQ(after["audio"]["timeScale"], 0);
            }
        }
    }
}

}  // namespace
}  // namespace twinless::test

namespace twinless::test {
namespace {

TEST_F(GameSceneTest, TheSceneButtonsShowFromEachStartUntilTheGameEnds) {
    const char* paths[] = {"Canvas/Safe/SetButton", "Canvas/Safe/HelpButton", "Canvas/Safe/Pause"};
    // Looks the nodes up anew on each call and returns their state in the order of paths, so a
    // single comparison covers all three buttons.
    auto shown = [&] {
        std::vector<bool> active;
        for (const char* path : paths)
            active.push_back(app.GetEngine().FindNode(path)->ActiveSelf());
        return active;
    };
    const std::vector<bool> all(3, true), none(3, false);
    WaitFor("game");
    EXPECT_EQ(shown(), all);
    // No piece is tapped here; the game is left to reach its end by itself.
    WaitFor("end");
    EXPECT_EQ(shown(), none);
    WaitFor("results");
    EXPECT_EQ(shown(), none);
    Do("tap Canvas/NavArea/Nav/PlayAgain");
    // Read directly after the tap, with no wait, so the buttons must be back as soon as the new
    // game is in its start stage.
    EXPECT_EQ(Do("state")["flow"], "start");
    EXPECT_EQ(shown(), all);
}

}  // namespace
}  // namespace twinless::test

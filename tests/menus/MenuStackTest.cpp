/*
 * Puts the menu stack and the menus shown on it through their paces inside a small running game,
 * and also checks how the canvas fits itself to the screen. The fixture builds the scene, starts a
 * gem game and writes each stack event down as a word, so a test can compare their exact order.
 * Menus are pushed as templates, and frames are run by hand wherever an animation or a removal
 * needs time to finish. The score tables are built straight into the scene without the stack, and
 * the screen test has an engine of its own.
 */
#include <gtest/gtest.h>

#include "gameplay/GameplayFixture.h"
#include "gameplay/PlayerInput.h"
#include "gameplay/PlayerInputManager.h"
#include "menus/MenuManager.h"
#include "menus/PlayerInputCoordinator.h"
#include "menus/ScoreMenu.h"
#include "menus/ScreenFitting.h"
#include "navigation/SceneNavigation.h"
#include "platform/l10n/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiEngine.h"
#include "scenes/SharedMenus.h"

namespace twinless::test {
namespace {

// Empty menus of distinct types, because the stack can be asked whether it holds a menu of a given
// type.
class MenuA : public Menu {};
class MenuB : public Menu {};
// Claims the back key and then does nothing with it, so a test can tell that the manager left the
// closing to the menu.
class BackMenuC : public Menu, public IBackListener {
  public:
    void Back() override {}
    bool HandlesBack() const override { return true; }
};

// Hands back a template of the base type, so that any T derived from Menu fits both PushMenu and
// the manager's menu slots.
template <class T>
Template<Menu> Animated(const char* name) {
    return Template<T>(name, [](Node& root) -> T& {
        AddMenuAnimator(root);
        return root.AddComponent<T>();
    });
}

class MenuStackTest : public GameplayFixture {
  protected:
    // The scene content is only described here and is built by Build(), so extra has to be set
    // first. The stack and menus pointers are null until then, which is why the wiring and the
    // subscriptions sit inside the function.
    void SetUp() override {
        extra = [this](Node& root) {
            Node& stackNode = root.AddChild("Menus");
            stack = &stackNode.AddComponent<MenuStack>();
            // Hidden to begin with, so that the tests can see the stack switch it on with the
            // first menu and off after the last.
            Node& backdrop = stackNode.AddChild("Backdrop");
            backdrop.SetActive(false);
            stack->menuStackBackground = backdrop;
            menus = &root.AddChild("MenuManager").AddComponent<MenuManager>();
            menus->menuStack = *stack;
            menus->pauseGameMenu = Animated<MenuA>("PauseGame");
            // Each button gets a node of its own, since the menu hides a button it doesn't need by
            // switching off that button's node.
            menus->warningMenu = Template<WarningMenu>("Warning", [](Node& node) -> WarningMenu& {
                AddMenuAnimator(node);
                auto& menu = node.AddComponent<WarningMenu>();
                menu.description = node.AddChild("Text").AddComponent<Text>();
                Node& left = node.AddChild("Left");
                menu.leftButton = left.AddComponent<Button>();
                menu.leftButtonText = left.AddChild("Label").AddComponent<Text>();
                Node& right = node.AddChild("Right");
                menu.rightButton = right.AddComponent<Button>();
                menu.rightButtonText = right.AddChild("Label").AddComponent<Text>();
                menu.closeButton = node.AddChild("Close").AddComponent<Button>();
                return menu;
            });
            root.AddChild("Input").AddComponent<PlayerInputCoordinator>().menuStack = *stack;
            // One shared list for all four events, so that their order relative to each other can
            // be checked and not just their number.
            stack->StackStarted.Subscribe([this] { events.push_back("started"); });
            stack->StackEnded.Subscribe([this] { events.push_back("ended"); });
            stack->MenuAdded.Subscribe([this] { events.push_back("added"); });
            stack->MenuRemoved.Subscribe([this] { events.push_back("removed"); });
        };
        Build();
        manager->StartGameFlowState(CollectableType::gem);
    }
    MenuStack* stack = nullptr;
    MenuManager* menus = nullptr;
    std::vector<std::string> events;
};

TEST_F(MenuStackTest, PushHidesTheMenuBeneathAndPopBringsItBack) {
    Menu& a = stack->PushMenu(Animated<MenuA>("A"));
    EXPECT_EQ(a.GetNode().LocalScale(), (Vec2{1, 1}));
    // Input is shut and the backdrop shown by the push itself; no frame has run yet.
    EXPECT_FALSE(timer->PlayerInputsEnabled());
    EXPECT_TRUE(stack->menuStackBackground->ActiveSelf());
    Menu& b = stack->PushMenu(Animated<MenuB>("B"));
    Frames(30);
    EXPECT_FALSE(a.GetNode().ActiveSelf());  // hidden, still on the stack
    EXPECT_TRUE(stack->Contains(typeid(MenuA)));
    EXPECT_EQ(stack->PeekMenu(), &b);
    stack->PopMenu();
    Frames(30);
    EXPECT_TRUE(a.GetNode().ActiveSelf());
    EXPECT_EQ(engine.FindNode("Menus/B"), nullptr);
    // One menu is still open, so input stays shut. It comes back with the pop that empties the
    // stack, and at once, without waiting for a frame.
    EXPECT_FALSE(timer->PlayerInputsEnabled());
    stack->PopMenu();
    EXPECT_TRUE(timer->PlayerInputsEnabled());
    EXPECT_FALSE(stack->menuStackBackground->ActiveSelf());
    stack->PopMenu();  // empty: nothing, no event
    // The first push gives started before added and the second only added. Popping B gives
    // removed, while popping the last menu gives ended before its removed. The third pop adds
    // nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"started", "added", "added", "removed", "ended",
                                                "removed"}));
}

// The input gate belongs to its engine: a menu opened in one pauses none of another's pieces.
TEST_F(MenuStackTest, AMenuPausesOnlyTheInputOfItsOwnEngine) {
    Engine other;
    other.Scenes().Register("Other",
                            [](Node& root) { root.AddChild("Piece").AddComponent<PlayerInput>(); });
    other.LoadSceneNow("Other");
    PlayerInput* piece = other.FindFirst<PlayerInput>();
    ASSERT_NE(piece, nullptr);
    stack->PushMenu(Animated<MenuA>("A"));
    EXPECT_FALSE(timer->PlayerInputsEnabled());
    EXPECT_TRUE(piece->PlayerInputsEnabled());
    // The other engine's gate counts just the one piece of its own scene, none of the fixture's.
    EXPECT_EQ(InputGate(other).Count(), 1u);
}

TEST_F(MenuStackTest, ClosingTheWholeStackEndsItOnceWithoutRemovals) {
    for (int i = 0; i < 3; ++i) stack->PushMenu(Animated<MenuA>("A"));
    // Drops the started and added events of the three pushes, so that only what closing causes is
    // compared.
    events.clear();
    stack->CloseMenuStack();
    // Unlike popping one by one, closing everything sends no removed, so a listener that must
    // notice every way of closing needs StackEnded as well.
    EXPECT_EQ(events, (std::vector<std::string>{"ended"}));
    EXPECT_TRUE(stack->IsEmpty());
    // Input is back before any frame has run; the menus' nodes are given up to thirty frames to
    // disappear.
    EXPECT_TRUE(timer->PlayerInputsEnabled());
    Frames(30);
    EXPECT_EQ(engine.FindNode("Menus/A"), nullptr);
}

TEST_F(MenuStackTest, PauseGameNeverStacksASecondPauseMenu) {
    menus->PauseGame();
    menus->DisplayWarningMenu({});
    // The pause menu now lies under the warning, so looking only at the top of the stack would not
    // find it. The count of 2 is that pause menu and the warning.
    menus->PauseGame();
    EXPECT_EQ(stack->Count(), 2);
}

TEST_F(MenuStackTest, BackClosesTheTopMenuUnlessItAnswersBackItself) {
    int backs = 0;
    menus->backMenu = [&] { ++backs; };
    // With no menu open, back goes to the backMenu callback instead of the stack.
    menus->Back();
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"menuPositive"}));
    stack->PushMenu(Animated<BackMenuC>("C"));
    menus->Back();
    // C said it handles back itself and its Back() does nothing, so it is still there.
    EXPECT_EQ(stack->Count(), 1);
    stack->PushMenu(Animated<MenuA>("A"));
    Frames(7);
    menus->Back();
    // A has no back handling, so the manager closes it: two menus become one, and C is left.
    EXPECT_EQ(stack->Count(), 1);
    EXPECT_EQ(SoundsPlayed().back(), "menuNegitive");
}

TEST_F(MenuStackTest, WarningShowsItsKeysAndEachClickRunsItsActionsOnce) {
    Texts(engine).SetTable(
        "en", {{"A", "First"}, {"B", "Second"}, {"UI/Cancel", "No"}, {"UI/Proceed", "Yes"}});
    Texts(engine).SetLanguage("en");
    int proceeded = 0;
    WarningMenu::MenuSettings settings;
    // Each key is looked up and followed by a space, which is why the expected text ends in one.
    settings.description = {"A", "B"};
    // No label is set for either button; the command picks it, cancel taking UI/Cancel and proceed
    // UI/Proceed.
    settings.leftButton.buttonCommand = WarningMenu::ButtonCommand::cancel;
    settings.leftButton.buttonType = WarningMenu::ButtonType::destructive;
    settings.rightButton.buttonCommand = WarningMenu::ButtonCommand::proceed;
    settings.rightButton.buttonPress.push_back([&] { ++proceeded; });
    menus->DisplayWarningMenu(settings);
    auto* warning = dynamic_cast<WarningMenu*>(stack->PeekMenu());
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->description->GetText(), "First Second ");
    EXPECT_EQ(warning->leftButtonText->GetText(), "No");
    EXPECT_EQ(warning->rightButtonText->GetText(), "Yes");
    // The settings ask for no close button, so it is hidden.
    EXPECT_FALSE(warning->closeButton->GetNode().ActiveSelf());
    warning->DisplayWarningMenu();  // shown again: the actions are not doubled
    warning->rightButton->Click();
    EXPECT_EQ(proceeded, 1);
}

// Builds a table with only the parts ShowScores fills in, its row template included, so that the
// texts can be read back field by field.
TEST_F(MenuStackTest, ScoreTableShowsTheBestFiveAndMarksTheCurrentScoreOnce) {
    Node& holder = engine.SceneRoot().AddChild("Table");
    ScoreMenu& table = holder.AddComponent<ScoreMenu>();
    table.scoreHolder = holder.AddChild("Rows");
    table.forground = holder.AddComponent<Image>();
    table.highScore = holder.AddChild("HighScore");
    table.scoreLabel = Template<ScoreLabel>("Row", [](Node& row) -> ScoreLabel& {
        auto& label = row.AddComponent<ScoreLabel>();
        label.scoreText = row.AddChild("Score").AddComponent<Text>();
        label.scoreNumber = row.AddChild("Number").AddComponent<Text>();
        return label;
    });
    struct Case {
        std::vector<int32_t> scores;
        std::optional<int> current;
        std::vector<std::string> texts;
        int marked;  // row index, -1 none
        bool highScore;
    };
    // Scores arrive in any order and are shown best first, with dashes for empty places. With 10,
    // 10, 4 and a current score of 10, only the first of the equal rows is marked, and the banner
    // shows because 10 is the best. With 15, 9 and a current 9, row 1 is marked without a banner.
    // Of six scores the lowest, 1, drops out.
    std::vector<Case> cases = {
        {{7, 12, 3}, std::nullopt, {"12", "7", "3", "-", "-"}, -1, false},
        {{10, 10, 4}, 10, {"10", "10", "4", "-", "-"}, 0, true},
        {{15, 9}, 9, {"15", "9", "-", "-", "-"}, 1, false},
        {{1, 2, 3, 4, 5, 6}, std::nullopt, {"6", "5", "4", "3", "2"}, -1, false},
        {{}, std::nullopt, {"-", "-", "-", "-", "-"}, -1, false},
    };
    for (auto& c : cases) {
        // ShowScores sorts the list it is given in place, smallest first, so it gets a copy: 7,
        // 12, 3 comes back as 3, 7, 12 although the rows run from the best down.
        std::vector<int32_t> scores = c.scores;
        table.ShowScores(scores, 5, c.current);
        EXPECT_TRUE(std::is_sorted(scores.begin(), scores.end()));
        auto rows = table.Rows();
        // From the second case on, the previous five rows are still among the children, ahead of
        // the new ones, so the last five are the ones to check.
        std::vector<ScoreLabel*> fresh(rows.end() - 5,
                                       rows.end());  // the old rows go at the end of the frame
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(fresh[i]->scoreText->GetText(), c.texts[i]);
            EXPECT_EQ(fresh[i]->scoreNumber->GetText(), std::to_string(i + 1) + ".");
            // A marked value of -1 equals no row index, so in those cases every row must be
            // unmarked.
            EXPECT_EQ(fresh[i]->IsCurrentScore(), int(i) == c.marked);
        }
        EXPECT_EQ(table.highScore->ActiveSelf(), c.highScore);
        Frames(1);
    }
}

// The game's own table: a new best shows the banner in the title's place and rings its fanfare
// once, however often the table is shown again; any other score brings the title back.
TEST_F(MenuStackTest, NewBestBannerStandsInForTheTitleAndRingsOnce) {
    Node& holder = engine.SceneRoot().AddChild("Table");
    ScoreMenu& table = AddScoreTable(holder);
    Frames(1);
    Node& title = *holder.Find("Title");
    // Counts over everything played since the test began, so fanfaresSoFar is a running total and
    // not the number for one case.
    auto fanfares = [this] {
        auto played = SoundsPlayed();
        return std::count(played.begin(), played.end(), "newBest");
    };
    struct Case {
        std::vector<int32_t> scores;
        std::optional<int> current;
        bool banner;
        long fanfaresSoFar;
    };
    // Showing the same best twice keeps the count at 1, and so do the plain scores between. The
    // last case brings the banner back for 15 and still expects 1.
    for (const Case& c : {Case{{4, 9, 12}, 12, true, 1}, Case{{4, 9, 12}, 12, true, 1},
                          Case{{4, 9, 12}, 9, false, 1}, Case{{4, 9, 12}, std::nullopt, false, 1},
                          Case{{4, 9, 15}, 15, true, 1}}) {
        std::vector<int32_t> scores = c.scores;
        table.ShowScores(scores, 5, c.current);
        Frames(1);
        EXPECT_EQ(table.highScore->ActiveSelf(), c.banner);
        EXPECT_EQ(title.ActiveSelf(), !c.banner);
        EXPECT_EQ(fanfares(), c.fanfaresSoFar);
    }
}

// Loads a canvas with the scaler helper at several screen shapes and compares the reference width
// it picks.
TEST(ScreenFitting, ReferenceWidthFollowsTheScreenBetweenItsBounds) {
    UiEngine engine;
    engine.Scenes().Register("S", [](Node& root) {
        Node& node = root.AddChild("Canvas");
        auto& helper = node.AddComponent<CanvasScalerHelper>();
        helper.scaler = node.AddComponent<Canvas>();
        helper.minWidthRefrence = 1000;
        helper.maxWidthRefrence = 2000;
        helper.minWidthHeightRatio = 0.5f;
        helper.maxWidthHeightRatio = 1;
        node.AddChild("Safe").AddComponent<SafeAreaRect>();
    });
    struct Case {
        Vec2 screen;
        float width;
    };
    // The width goes from 1000 at a ratio of 0.5 to 2000 at a ratio of 1. A 750 by 1000 screen has
    // 0.75, halfway, and gets 1500; 1.2 and 0.4 lie outside the range and are held at 2000 and
    // 1000.
    for (Case c : {Case{{500, 1000}, 1000}, Case{{750, 1000}, 1500}, Case{{1200, 1000}, 2000},
                   Case{{400, 1000}, 1000}}) {
        // The screen is set before the scene is loaded afresh, so each case starts from its own
        // size and not from a change of size.
        engine.SetScreen(c.screen);
        engine.LoadSceneNow("S");
        engine.Frame(1.0f / 60);
        EXPECT_FLOAT_EQ(engine.FindFirst<Canvas>()->ReferenceResolution().x, c.width);
        // The test sets no insets, so the safe area must span the whole canvas.
        EXPECT_EQ(engine.FindNode("Canvas/Safe")->AnchorMin(), (Vec2{0, 0}));
        EXPECT_EQ(engine.FindNode("Canvas/Safe")->AnchorMax(), (Vec2{1, 1}));
    }
}

}  // namespace
}  // namespace twinless::test

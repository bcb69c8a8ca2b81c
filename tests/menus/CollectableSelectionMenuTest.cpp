/*
 * Opens the menu that lists the collectable sets and checks how its buttons appear, what they show
 * and what a press does. Each test prepares the store, opens the menu through the menu manager and
 * steps frames until the buttons it needs exist. Presses and saves change the store, and the tests
 * then read the menu, the store and the sounds to see that all three agree. A separate icon button
 * in the scene is checked for following the selected set.
 */
#include "menus/CollectableSelectionMenu.h"
#include "menus/PointsCollectedLabel.h"
#include "menus/ProgressionFixture.h"
#include "progression/UnlockStore.h"
#include "theme/ColorSettingLibrary.h"

namespace twinless::test {
namespace {

class CollectableSelectionMenuTest : public ProgressionFixture {
  protected:
    void SetUp() override {
        extra = [this](Node& root) {
            Node& node = root.AddChild("SetIcon");
            icon = &node.AddComponent<CollectableSelectionButton>();
            icon->iconImage = node.AddComponent<Image>();
        };
        Build();
    }
    // Reads the stored data, changes the points and saves it back, so the unlocked sets stay as
    // they were.
    void SetPoints(int points) {
        auto unlocks = Store().UnlockData();
        unlocks->purchasePoints = points;
        Store().SaveData(unlocks);
    }
    // Runs no frame, so the list is not yet filled when this returns, and tests step frames before
    // they look at buttons. The menu must be on top of the stack, as the result of Top is
    // dereferenced unchecked.
    CollectableSelectionMenu& Open() {
        menus->ShowCollectableSelection();
        return *Top<CollectableSelectionMenu>();
    }
    // "s" for a select button, "S" for the selected one, "u" for an unlock button, set by set.
    static std::string Kinds(const CollectableSelectionMenu& menu) {
        std::string kinds;
        for (Component* button : menu.Buttons()) {
            // Whatever is not a select button counts as an unlock button, so the string has one
            // letter for each button.
            if (auto* select = dynamic_cast<CollectableSelectButton*>(button))
                kinds += select->IsSelected() ? "S" : "s";
            else
                kinds += "u";
        }
        return kinds;
    }
    CollectableSelectionButton* icon = nullptr;
};

TEST_F(CollectableSelectionMenuTest, OpeningMakesTheButtonsOneByOneAFrameTripletApart) {
    CollectableSelectionMenu& menu = Open();
    std::vector<size_t> counts;
    std::vector<bool> making;
    // Entry n holds the state after n + 1 frames. The eighth button follows seven waits of three
    // frames and so appears at entry 21, and the eighth wait ends at entry 24.
    for (int frame = 0; frame < 26; ++frame) {
        Frames(1);
        counts.push_back(menu.Buttons().size());
        making.push_back(menu.MakingButtons());
    }
    // The first button in the menu's first frame, then one every 0.05 s (three frames).
    EXPECT_EQ(counts[0], 1u);
    EXPECT_EQ(counts[2], 1u);
    EXPECT_EQ(counts[3], 2u);
    EXPECT_EQ(counts[21], 8u);
    EXPECT_EQ(counts[20], 7u);
    // The last wait follows the last button too: 0.4 s after the first button the making ends.
    EXPECT_TRUE(making[23]);
    EXPECT_FALSE(making[24]);
    // Opening marks the switch-sets tutorial as seen.
    EXPECT_TRUE(Store().GameProgress()->HasSeenTutorial(TutorialType::switchCollectables));
}

TEST_F(CollectableSelectionMenuTest, ListsSetsInOrderWithPricesAndPaintsTheSelectedOneDark) {
    auto unlocks = Store().UnlockData();
    // Unlocked before the menu opens, so the list is built with art, at index 3, as a select
    // button.
    unlocks->UnlockCollectable(CollectableType::art);
    Store().SaveData(unlocks);
    CollectableSelectionMenu& menu = Open();
    // More than the 25 frames that making all eight buttons takes.
    Frames(30);
    EXPECT_EQ(Kinds(menu), "Suusuuuu");
    std::vector<Component*> buttons = menu.Buttons();
    auto* gem = dynamic_cast<CollectableUnlockButton*>(buttons[1]);
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->Type(), CollectableType::gem);
    EXPECT_EQ(gem->collectableCost->GetText(), "50");
    EXPECT_EQ(dynamic_cast<CollectableUnlockButton*>(buttons[7])->collectableCost->GetText(),
              "200");
    // All the colours below come from the palette of the selected set, seashell, including those
    // on the buttons of other sets.
    ColorSettings palette =
        ColorSettingLibrary::instance().SettingsForCollectable(CollectableType::seashell);
    auto* seashell = dynamic_cast<CollectableSelectButton*>(buttons[0]);
    auto* art = dynamic_cast<CollectableSelectButton*>(buttons[3]);
    EXPECT_EQ(seashell->buttonImage->GetColor(), palette.darkBase.ToColor());
    EXPECT_EQ(art->buttonImage->GetColor(), palette.accent.ToColor());
    EXPECT_EQ(gem->buttonBackground->GetColor(), palette.darkBase.ToColor());
    EXPECT_EQ(gem->collectableCost->GetColor(), palette.highlight.ToColor());
}

TEST_F(CollectableSelectionMenuTest, UnlockingTakesThePointsAndRebuildsTheListAndItsPointsLabel) {
    SetPoints(60);
    CollectableSelectionMenu& menu = Open();
    Frames(30);
    EXPECT_EQ(menu.pointText->pointText->GetText(), "Game/Points: 60");
    // Drops the sounds made so far, so that the next call returns those of the press alone.
    Sounds();
    menu.UnlockCollectable(CollectableType::flower);  // 75: too dear
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"menuInvalid"}));
    EXPECT_EQ(Kinds(menu), "Suuuuuuu");
    // The first unlock button is gem at 50, which leaves 10 of the 60 points. The refused attempt
    // before it took nothing.
    dynamic_cast<CollectableUnlockButton*>(menu.Buttons()[1])->UnlockCollectable();
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"menuUnlock"}));
    // Unlocking does not select: gem turns into a plain select button and seashell stays the
    // selected one.
    EXPECT_EQ(Kinds(menu), "Ssuuuuuu");
    EXPECT_EQ(UnlockStore(Store()).CurrentPoints(), 10);
    EXPECT_EQ(menu.pointText->pointText->GetText(), "Game/Points: 10");
}

TEST_F(CollectableSelectionMenuTest,
       TheSelectedSetsButtonRefusesAndAnyProgressSaveRebuildsWithoutDoubling) {
    CollectableSelectionMenu& menu = Open();
    // The buttons come at the first and the fourth frame, so the save below falls in the middle of
    // the making.
    Frames(4);  // two buttons made, six to come
    ASSERT_EQ(menu.Buttons().size(), 2u);
    // A save for another reason while the buttons are still appearing: the list is made whole at
    // once, and the appearing stops instead of adding second buttons.
    SeeTutorials({TutorialType::collection});
    // No frame has run since the save, so the list was rebuilt within the save itself.
    EXPECT_EQ(menu.Buttons().size(), 8u);
    // Longer than the 18 frames the six missing buttons would have needed, so a making that went
    // on would show up as extra buttons.
    Frames(30);
    EXPECT_EQ(menu.Buttons().size(), 8u);
    Sounds();
    dynamic_cast<CollectableSelectButton*>(menu.Buttons()[0])->SelectCollectable();
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"menuInvalid"}));
    EXPECT_EQ(Store().GameProgress()->selectedType, CollectableType::seashell);
}

TEST_F(CollectableSelectionMenuTest, TheIconButtonFollowsTheSelectedSet) {
    EXPECT_EQ(icon->iconImage->GetSprite()->name, "ui/icon_seashell");
    auto progress = Store().GameProgress();
    progress->selectedType = CollectableType::tea;
    Store().SaveData(progress);
    // The save alone changes the icon: no button was pressed and no frame has run since.
    EXPECT_EQ(icon->iconImage->GetSprite()->name, "ui/icon_tea");
}

}  // namespace
}  // namespace twinless::test

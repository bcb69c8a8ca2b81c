// The kit's components as the scenes use them: the main menu's column keeps one height for its
// secondary buttons with a single, taller primary, and an accessibility switch shows its state
// by where its knob sits and by its tick, never in its words.
#include <gtest/gtest.h>

#include <string>

#include "app/runner/App.h"
#include "app/runner/HeadlessDriver.h"
#include "persistence/TempDirectory.h"
#include "platform/core/Engine.h"
#include "platform/ui/Switch.h"
#include "platform/ui/Text.h"
#include "scenes/SceneWidgets.h"
#include "support/TestSupport.h"

namespace twinless::test {
namespace {

// Opens the main menu as a returning player on a fresh data folder, so no first-time tutorial
// covers what is measured.
class UiKitTest : public ::testing::Test {
  protected:
    UiKitTest() : app(Options()), driver(app) {}
    // Runs while app is being initialised. The progress file is written here because it has to be
    // in the folder before the App is built on it.
    AppOptions Options() {
        WriteReturningPlayer(directory.path);
        AppOptions options;
        options.scene = "MainMenu";
        options.dataDir = directory.path.string();
        options.seed = 5;
        return options;
    }
    nlohmann::json Do(const std::string& command) {
        nlohmann::json answer = nlohmann::json::parse(driver.Execute(command));
        EXPECT_FALSE(answer.contains("error")) << command << ": " << answer.dump();
        return answer;
    }
    Node& At(const std::string& path) {
        Node* node = app.GetEngine().FindNode(path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }

    // The order of these three is needed: Options() uses the folder to build the app, and the
    // driver takes the app.
    testsupport::TempDirectory directory;
    App app;
    HeadlessDriver driver;
};

TEST_F(UiKitTest, TheMainMenuHasOnePrimaryAndItsOtherButtonsShareOneHeight) {
    Do("wait 1");
    int primaries = 0;
    // Each button adds 1 only if it is both active in the hierarchy and primary, so a hidden
    // primary does not count.
    for (KitButton* kit : app.GetEngine().FindAll<KitButton>())
        primaries += kit->GetNode().ActiveInHierarchy() && kit->kind == ButtonKind::Primary;
    EXPECT_EQ(primaries, 1);
    const float play = At("Canvas/Safe/Buttons/Play").WorldRect().height;
    const float collection = At("Canvas/Safe/Buttons/Collection").WorldRect().height;
    // Exit is of another kind than Credits, yet both must match Collection to within half a unit.
    for (const char* name : {"Credits", "Exit"})
        EXPECT_NEAR(At(std::string("Canvas/Safe/Buttons/") + name).WorldRect().height, collection,
                    0.5f)
            << name;
    // With secondary buttons 100 high, for example, the primary must be more than 120.
    EXPECT_GT(play, collection * 1.2f) << "the primary stands out by its size";
    EXPECT_EQ(At("Canvas/Safe/Buttons/Exit").GetComponent<KitButton>()->kind,
              ButtonKind::Destructive);
}

TEST_F(UiKitTest, AnAccessSwitchShowsItsStateByItsKnobAndTickNotItsWords) {
    Do("scene Game");
    Do("wait 2");
    Do("back");
    Do("tap-menu Panel/Body/Choices/Access");
    // The row's own node carries the Switch and is what gets tapped. The knob and the tick sit
    // under its track.
    const std::string row = "Canvas/Menus/AccessMenu/Panel/Body/Switches/ColorSymbols";
    Switch& toggle = *At(row).GetComponent<Switch>();
    Node& knob = At(row + "/Track/Knob");
    Node& tick = At(row + "/Track/Tick");
    const std::string words = At(row + "/Label").GetComponent<Text>()->GetText();
    // The single tap below can only mean "on" if the switch starts off.
    ASSERT_FALSE(toggle.IsOn());
    Do("wait 0.5");  // the menu has finished opening
    // Measured once the menu is at rest, as this rectangle serves for both comparisons, before and
    // after the tap.
    const Rect track = At(row + "/Track").WorldRect();
    const Rect off = knob.WorldRect();
    // Centres are compared: a knob at 5 and 40 wide has its centre at 25, left of the centre at 50
    // of a track that starts at 0 and is 100 wide.
    EXPECT_LT(off.x + off.width / 2, track.x + track.width / 2) << "off: the knob on the left";
    EXPECT_FALSE(tick.ActiveInHierarchy());

    Do("tap " + row);
    Do("wait 0.3");  // the press's shrink has passed
    EXPECT_TRUE(toggle.IsOn());
    const Rect on = knob.WorldRect();
    EXPECT_GT(on.x + on.width / 2, track.x + track.width / 2) << "on: the knob on the right";
    // The knob may move but not change its size, which also shows that the press is over.
    EXPECT_NEAR(on.width, off.width, 0.5f);
    EXPECT_TRUE(tick.ActiveInHierarchy());
    EXPECT_EQ(At(row + "/Label").GetComponent<Text>()->GetText(), words)
        << "the words name the setting and stay as they are";
}

}  // namespace
}  // namespace twinless::test

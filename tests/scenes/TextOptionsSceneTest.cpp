// The language and text size chosen in the pause menu's options reach every label at once: the
// menu's own, the game's beneath it (the running score too), and the scenes loaded after.
#include <gtest/gtest.h>

#include <set>

#include "app/runner/App.h"
#include "app/runner/HeadlessDriver.h"
#include "persistence/TempDirectory.h"
#include "platform/core/Engine.h"
#include "platform/l10n/Localization.h"
#include "platform/ui/Switch.h"
#include "platform/ui/Text.h"
#include "scenes/TextStyles.h"
#include "support/TestSupport.h"

namespace twinless::test {
namespace {

// The slash at the end lets a row's path be appended as it stands.
const std::string kOptions = "Canvas/Menus/PauseMenu/Panel/Body/Options/";

// Each test gets a game of its own, begun in the Game scene in English with a fixed seed, on a
// fresh data folder. Nothing chosen in one test is found by another.
class TextOptionsSceneTest : public ::testing::Test {
  protected:
    // The order matters: the driver is built on the app, and the tutorials are marked through the
    // store in the app's engine. That happens before a test's first command, so that no tutorial
    // opens over the game.
    void SetUp() override {
        AppOptions options;
        options.scene = "Game";
        options.dataDir = directory.path.string();
        options.seed = 9;
        options.language = "en";
        app = std::make_unique<App>(options);
        driver = std::make_unique<HeadlessDriver>(*app);
        MarkTutorialsSeen(SceneStore(app->GetEngine()));
    }
    // A command that answers with an error fails the test but still returns its answer, so the
    // failure names the command that went wrong.
    nlohmann::json Do(const std::string& command) {
        nlohmann::json answer = nlohmann::json::parse(driver->Execute(command));
        EXPECT_FALSE(answer.contains("error")) << command << ": " << answer.dump();
        return answer;
    }
    // The words on screen that are English and not Spanish.
    std::set<std::string> EnglishLeft() {
        // Switches the app's own language twice to gather both word lists, and puts the old one
        // back before reading the labels. A word spelt alike in both languages is left out, as it
        // could not show which one is in use.
        std::set<std::string> english, spanish, left;
        Localization& texts = Texts(app->GetEngine());
        const std::string language = texts.Language();
        for (const auto& [lang, into] : {std::pair{"en", &english}, std::pair{"es", &spanish}}) {
            texts.SetLanguage(lang);
            for (const char* key : {"Pause/Title", "Pause/Resume", "Pause/Scores",
                                    "Pause/Collection", "Pause/Home", "Options/LargerText"})
                into->insert(texts.Get(key));
        }
        texts.SetLanguage(language);
        for (Text* text : app->GetEngine().FindAll<Text>())
            if (english.count(text->GetText()) && !spanish.count(text->GetText()))
                left.insert(text->GetText());
        return left;
    }
    Switch& LargerTextSwitch() {
        Node* node = app->GetEngine().FindNode(kOptions + "LargerText/Button");
        EXPECT_NE(node, nullptr);
        return *node->GetComponent<Switch>();
    }
    Text& Label(const std::string& path) {
        Node* node = app->GetEngine().FindNode(path);
        EXPECT_NE(node, nullptr) << path;
        return *node->GetComponent<Text>();
    }

    // Members are destroyed in reverse, so the folder outlives the app that keeps its data there.
    testsupport::TempDirectory directory;
    std::unique_ptr<App> app;
    std::unique_ptr<HeadlessDriver> driver;
};

TEST_F(TextOptionsSceneTest, TheChoiceReachesTheMenuTheGameBeneathAndTheNextScene) {
    Do("wait 2");
    // This one correct tap brings the score to 1, the number looked for in the Spanish score text
    // below.
    Do("tap-unique");
    Do("back");
    Do("wait 0.5");
    // Everything that follows taps or reads this menu, so the test stops here if it did not open.
    ASSERT_EQ(Do("state")["menus"], nlohmann::json::array({"PauseMenu"}));
    EXPECT_EQ(Label(kOptions + "Language/Button/Label").GetText(), "English");
    EXPECT_FALSE(LargerTextSwitch().IsOn());
    // Shows that the search does find English words. Without it, the empty set expected after the
    // switch would prove nothing.
    ASSERT_FALSE(EnglishLeft().empty());

    // The languages in the order of their codes: after English comes Spanish.
    Do("tap " + kOptions + "Language/Button");
    Do("frames 1");
    EXPECT_EQ(app->GetTextOptions().Language(), "es");
    EXPECT_EQ(Label(kOptions + "Language/Button/Label").GetText(), "Español");
    EXPECT_EQ(Label("Canvas/Menus/PauseMenu/Panel/Buttons/Resume/Label").GetText(), "Seguir");
    EXPECT_EQ(EnglishLeft(), std::set<std::string>{});
    bool scoreShown = false;
    for (Text* text : app->GetEngine().FindAll<Text>())
        scoreShown = scoreShown || text->GetText() == "Puntuación: 1";
    EXPECT_TRUE(scoreShown) << "the running score in the new words";

    // The reference is kept across the switch, so the size read later is that of the same label,
    // changed in place and not built anew.
    Text& title = Label("Canvas/Menus/PauseMenu/Panel/Heading");
    const float normal = title.FontSize();
    EXPECT_FLOAT_EQ(normal, TextSize(TextRole::Heading));
    Do("tap " + kOptions + "LargerText/Button");
    Do("frames 1");
    EXPECT_TRUE(LargerTextSwitch().IsOn());
    EXPECT_FLOAT_EQ(title.FontSize(), 64 * kUnitsPerReferencePixel);
    EXPECT_FLOAT_EQ(Label(kOptions + "LargerText/Button/Label").FontSize(),
                    TextSize(TextRole::Button));  // body one step up

    // These labels did not exist when the choice was made, so they must take it up as their scene
    // is built.
    Do("scene MainMenu");
    Do("wait 0.5");
    Text& play = Label("Canvas/Safe/Buttons/Play/Label");
    EXPECT_EQ(play.GetText(), "Jugar");
    EXPECT_FLOAT_EQ(Label("Canvas/Safe/Buttons/Credits/Label").FontSize(),
                    TextSize(TextRole::Heading));                    // button one step up
    EXPECT_FLOAT_EQ(play.FontSize(), 64 * kUnitsPerReferencePixel);  // the primary's heading too
}

// The choice is kept in the player's settings and comes back at the next start, unless that run
// was started with a language of its own, which stands for that run only.
TEST(TextOptionsKept, TheChoiceComesBackAtTheNextStartUnlessTheRunBringsItsOwn) {
    testsupport::TempDirectory directory;
    // Each call is a new start on the same folder. The app returned is a temporary that ends with
    // its statement, so one run is over before the next begins and only the folder carries the
    // choice across.
    auto start = [&directory](const std::string& language) {
        AppOptions options;
        options.scene = "MainMenu";
        options.dataDir = directory.path.string();
        options.seed = 3;
        options.language = language;
        auto app = std::make_unique<App>(options);
        for (int frame = 0; frame < 3; ++frame) app->Frame(0.05f);
        return app;
    };
    start("")->GetTextOptions().Choose({"de", true});
    EXPECT_EQ(start("")->GetTextOptions().Chosen(), (TextOptions::Choice{"de", true}));
    // Only the language is replaced for this run: the true still comes from the choice kept by the
    // first start.
    EXPECT_EQ(start("fr")->GetTextOptions().Chosen(), (TextOptions::Choice{"fr", true}));
    EXPECT_EQ(start("")->GetTextOptions().Chosen(), (TextOptions::Choice{"de", true}))
        << "a language given for one run is not saved";
}

}  // namespace
}  // namespace twinless::test

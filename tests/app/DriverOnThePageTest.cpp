/*
 * Sends text commands to the app's driver, parses the answers as JSON and checks them, while the
 * test itself runs the frames. The fixture's Do executes one command and Frames advances the app,
 * so each test decides how many frames lie between a tap and the state it reads. The older page
 * views are held against the answers of the newer commands, not against fixed figures. The last
 * test leaves the fixture aside and checks the sound recorder on two silent devices.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/runner/App.h"
#include "app/runner/AudioRecorder.h"
#include "app/runner/HeadlessDriver.h"
#include "app/runner/PageViews.h"
#include "persistence/TempDirectory.h"

namespace twinless {
namespace {

using Json = nlohmann::json;

// The protocol as the page serves it: the browser's loop runs the frames (here the test does).
class DriverOnThePageTest : public ::testing::Test {
  protected:
    DriverOnThePageTest() : app(Options()), driver(app, HeadlessDriver::Frames::Host) {}
    AppOptions Options() {
        AppOptions options;
        options.scene = "MainMenu";
        options.dataDir = directory.path.string();
        options.seed = 3;
        return options;
    }
    Json Do(const std::string& line) { return Json::parse(driver.Execute(line)); }
    void Frames(int n) {
        // Each step is a sixtieth of a second, so Frames(30) is half a second of game time.
        for (int i = 0; i < n; ++i) app.Frame(1.0f / 60);
    }

    // Members are built in this order: Options() reads the folder's path while app is being
    // initialised, and driver takes app. They are destroyed in reverse, so the folder outlasts the
    // app that writes to it.
    testsupport::TempDirectory directory;
    App app;
    HeadlessDriver driver;
};

TEST_F(DriverOnThePageTest, CommandsThatOnlyRunFramesAreRefusedAndNoneRunsOne) {
    for (const char* line : {"frames 3", "wait 1", "frame-times 5", "load-time Game 1"}) {
        EXPECT_TRUE(Do(line).contains("error")) << line;
    }
    // Still 0 after four refusals: none of the commands ran a frame before it answered with its
    // error.
    EXPECT_EQ(Do("state")["frame"], 0);
    Frames(40);  // the main menu's buttons show once its title has dropped in
    Json answer = Do("tap Canvas/Safe/Buttons/Play");
    EXPECT_EQ(answer["hit"], "Canvas/Safe/Buttons/Play");
    EXPECT_EQ(Do("state")["frame"], 40) << "the tap is answered before a frame handles it";
    EXPECT_EQ(Do("state")["scene"], "MainMenu");
    Frames(2);  // the page's next frames: the press, then the scene that it loads
    EXPECT_EQ(Do("state")["scene"], "Game");
}

TEST_F(DriverOnThePageTest, ATextCommandTakesTheRestOfItsLineAsItStands) {
    // Both handlers hand back their arguments untouched, so the answers show how a line is split.
    // The text command gets one argument with its line break, inner blanks and trailing blanks
    // kept, and none at all when nothing follows its name. The plain command splits at any white
    // space, so "a\nb  c" gives three words.
    driver.AddTextCommand("echo", "echo TEXT", [](const HeadlessDriver::Arguments& args) {
        return nlohmann::ordered_json(args);
    });
    driver.AddCommand("words", "words ...", [](const HeadlessDriver::Arguments& args) {
        return nlohmann::ordered_json(args);
    });
    struct Case {
        const char* line;
        Json answer;
    } cases[] = {
        {"echo name.txt\n{\"a\": 1}  ", Json::array({"name.txt\n{\"a\": 1}  "})},
        {"echo", Json::array()},
        {"  echo   GET url", Json::array({"GET url"})},
        {"words a\nb  c", Json::array({"a", "b", "c"})},
    };
    for (const Case& c : cases) EXPECT_EQ(Do(c.line), c.answer) << c.line;
}

// The views older page scripts call answer what `state` and `interactables` answer, in the page's
// CSS pixels (a pixel ratio of 2 here), and leave the sounds to the next state.
TEST_F(DriverOnThePageTest, OlderPageViewsAnswerFromTheStateInCssPixels) {
    // This ratio in the state is why every figure of the older views is expected at half the
    // canvas figure.
    driver.State().Add("page",
                       [](App&, nlohmann::ordered_json& state) { state["pixelRatio"] = 2; });
    AddPageViews(driver, app);
    // The size check keeps the indexing below in range. A failed ASSERT leaves the lambda only, so
    // the calling test is marked failed but goes on. A canvas width of 300 has to come back as
    // 150, within 0.001.
    auto expectHalf = [](const Json& css, std::initializer_list<double> canvas) {
        ASSERT_EQ(css.size(), canvas.size());
        size_t i = 0;
        for (double figure : canvas) EXPECT_NEAR(css[i++].get<double>(), figure / 2, 1e-3);
    };
    Frames(40);
    const Json elements = Do("interactables")["elements"];
    const Json buttons = Do("buttons");
    ASSERT_EQ(buttons.size(), elements.size())
        << "the main menu has buttons only, all taking presses";
    // Entries are paired by index, so both lists must come in the same order; the path check on
    // each pair would show a difference.
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Json& element = elements[i];
        EXPECT_EQ(buttons[i]["path"], element["path"]);
        EXPECT_EQ("Canvas/Safe/Buttons/" + buttons[i]["name"].get<std::string>(), element["path"]);
        expectHalf(buttons[i]["rect"],
                   {element["x"], element["y"], element["width"], element["height"]});
    }
    EXPECT_EQ(buttons[0]["text"], "Play");
    const Json texts = Do("texts");
    auto label =
        std::find_if(texts.begin(), texts.end(), [](const Json& t) { return t["text"] == "Play"; });
    ASSERT_NE(label, texts.end()) << texts;
    // Both rectangles are x, y, width, height. A label at x 20 and 80 wide lies inside a button at
    // x 10 and 100 wide, since 20 > 10 and 100 < 110; equal edges would fail.
    const Json& inside = (*label)["rect"];
    const Json& button = buttons[0]["rect"];
    EXPECT_TRUE(inside[0] > button[0] && inside[1] > button[1] &&
                inside[0].get<double>() + inside[2].get<double>() <
                    button[0].get<double>() + button[2].get<double>() &&
                inside[1].get<double>() + inside[3].get<double>() <
                    button[1].get<double>() + button[3].get<double>())
        << "the label lies inside its button, clear of the rim: " << inside << " in " << button;

    Do("state");
    Do("tap Canvas/Safe/Buttons/Play");
    Frames(2);
    // Read between the press and the next state on purpose: had one of these views taken the
    // sounds, the press's sound would be gone from the state below.
    for (const char* view : {"game", "buttons", "texts"}) Do(view);
    const Json sounds = Do("state")["sounds"];
    EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(),
                            [](const Json& s) { return s["sound"] == "menuPositive"; }))
        << "the press's sound is the state's: " << sounds;

    // Through the first tutorial to a board in play.
    for (int page = 0; page < 5; ++page) {
        // Half a second for the next page to come in. A round that finds no button to press just
        // lets time pass, so five rounds also cover a shorter tutorial.
        Frames(30);
        for (const Json& button : Do("buttons")) {
            const std::string path = button["path"];
            if (path.find("TutorialMenu") != std::string::npos &&
                (button["name"] == "Next" || button["name"] == "Continue")) {
                Do("tap " + path);
                // One press a round: the list was read before the tap, so its other entries may no
                // longer hold.
                break;
            }
        }
    }
    Json game;
    // On the first check game is still a null value; indexing it makes it an object whose "flow"
    // is null, which differs from "game", so the second half is not evaluated. The limit of 600
    // frames, ten seconds, ends the wait if play never begins, and the ASSERT on "flow" below then
    // reports it.
    for (int frame = 0; frame < 600 && !(game["flow"] == "game" && game["unique"] >= 0); ++frame) {
        Frames(1);
        game = Do("game");
    }
    // Read right after the last "game" answer with no frame in between, so both describe the same
    // moment and can be compared member by member.
    const Json state = Do("state");
    EXPECT_EQ(game["scene"], "Game");
    ASSERT_EQ(game["flow"], "game");
    for (const char* member : {"menus", "points", "timeLeft"})
        EXPECT_EQ(game[member], state[member]) << member;
    EXPECT_EQ(game["score"], state["play"]["score"]);
    EXPECT_EQ(game["lastAction"], state["play"]["lastAction"]);
    const Json& pieces = state["board"]["pieces"];
    ASSERT_EQ(game["pieces"].size(), pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Json& rect = pieces[i]["rect"];
        expectHalf(game["pieces"][i], {rect[0], rect[1], rect[2], rect[3]});
    }
    EXPECT_EQ(game["unique"], state["board"]["uniqueIndex"]);
    const int twin = game["twin"];
    // Stops the test here because twin indexes the pieces below, where a negative value would
    // become a huge index.
    ASSERT_GE(twin, 0);
    EXPECT_NE(twin, game["unique"]);
    EXPECT_FALSE(pieces[size_t(twin)]["hidden"].get<bool>());
}

TEST(AudioRecorderTest, KeepsSoundsOnlyOnceAskedAndPassesEveryCallToTheDeviceInUse) {
    NullAudioDevice first, second;
    AudioRecorder recorder(first);
    auto clip = std::make_shared<AudioClip>(AudioClip{"chime", 44100, {AudioClip::Sample(0.5f)}});
    // Played before recording is asked for: the device gets the sound, the recorder keeps nothing
    // of it.
    recorder.Effects().PlayOneShot(clip, 1);
    EXPECT_TRUE(recorder.TakePlayed().empty()) << "nothing is kept while nobody reads";
    recorder.RecordSounds();
    recorder.Use(second);
    recorder.Effects().SetVolume(0.24f);
    recorder.Effects().SetPitch(1.5f);
    recorder.Effects().PlayOneShot(clip, 0.5f);
    EXPECT_FALSE(recorder.MusicSetUp());
    recorder.Music().SetFloat("musicVol", -6);
    EXPECT_TRUE(recorder.MusicSetUp());

    auto played = recorder.TakePlayed();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].clip, "chime");
    // The call's own scale and the source's volume are kept apart, not multiplied into 0.12.
    EXPECT_FLOAT_EQ(played[0].volumeScale, 0.5f);
    EXPECT_FLOAT_EQ(played[0].sourceVolume, 0.24f);
    EXPECT_FLOAT_EQ(played[0].pitch, 1.5f);
    EXPECT_TRUE(recorder.TakePlayed().empty());
    // One sound each: the first device got the call made before Use, the second the one after it.
    EXPECT_EQ(first.effects.played.size(), 1u);
    EXPECT_EQ(second.effects.played.size(), 1u);
    EXPECT_FLOAT_EQ(second.effects.Volume(), 0.24f);
    EXPECT_FLOAT_EQ(second.music.GetFloat("musicVol"), -6);
}

}  // namespace
}  // namespace twinless

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/runner/App.h"
#include "app/runner/AudioRecorder.h"
#include "app/runner/HeadlessDriver.h"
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
        for (int i = 0; i < n; ++i) app.Frame(1.0f / 60);
    }

    testsupport::TempDirectory directory;
    App app;
    HeadlessDriver driver;
};

TEST_F(DriverOnThePageTest, CommandsThatOnlyRunFramesAreRefusedAndNoneRunsOne) {
    for (const char* line : {"frames 3", "wait 1", "frame-times 5", "load-time Game 1"}) {
        EXPECT_TRUE(Do(line).contains("error")) << line;
    }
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
    driver.AddTextCommand("echo", "echo TEXT", [](const HeadlessDriver::Arguments& args) { return nlohmann::ordered_json(args); });
    driver.AddCommand("words", "words ...", [](const HeadlessDriver::Arguments& args) { return nlohmann::ordered_json(args); });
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

TEST(AudioRecorderTest, KeepsSoundsOnlyOnceAskedAndPassesEveryCallToTheDeviceInUse) {
    NullAudioDevice first, second;
    AudioRecorder recorder(first);
    auto clip = std::make_shared<AudioClip>(AudioClip{"chime", 44100, {0.5f}});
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
    EXPECT_FLOAT_EQ(played[0].volumeScale, 0.5f);
    EXPECT_FLOAT_EQ(played[0].sourceVolume, 0.24f);
    EXPECT_FLOAT_EQ(played[0].pitch, 1.5f);
    EXPECT_TRUE(recorder.TakePlayed().empty());
    EXPECT_EQ(first.effects.played.size(), 1u);
    EXPECT_EQ(second.effects.played.size(), 1u);
    EXPECT_FLOAT_EQ(second.effects.Volume(), 0.24f);
    EXPECT_FLOAT_EQ(second.music.GetFloat("musicVol"), -6);
}

}  // namespace
}  // namespace twinless

#include <gtest/gtest.h>

#include "gameplay/GameplayFixture.h"
#include "platform/core/Log.h"
#include "platform/ui/UiEngine.h"

namespace twinless::test {
namespace {

using Sound = AudioManager::Sound;

class AudioManagerTest : public GameplayFixture {
  protected:
    void SetUp() override { Build(); }
    AudioManager& Audio() { return *FindAudio(engine); }
};

TEST_F(AudioManagerTest, SameSoundWithinATenthOfASecondPlaysOnce) {
    Audio().PlaySound(Sound::correctSelection, 1, 1);
    Audio().PlaySound(Sound::correctSelection, 1, 1);    // same frame
    Audio().PlaySound(Sound::incorrectSelection, 1, 1);  // another sound is not throttled
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"correctSelection", "incorrectSelection"}));
    // Every 3 frames (0.05 s) for a while: each refused request renews the time, so none plays.
    for (int i = 0; i < 10; ++i) {
        Frames(3);
        Audio().PlaySound(Sound::correctSelection, 1, 1);
    }
    EXPECT_EQ(SoundsPlayed().size(), 2u);
    // Exactly the gap is still too soon, though six frame times add up to a hair over it.
    Frames(6);
    Audio().PlaySound(Sound::correctSelection, 1, 1);
    EXPECT_EQ(SoundsPlayed().size(), 2u);
    Frames(7);  // 0.117 s
    Audio().PlaySound(Sound::correctSelection, 0.5f, 1.5f);
    ASSERT_EQ(SoundsPlayed().size(), 3u);
    EXPECT_FLOAT_EQ(audio.effects.played.back().pitch, 1.5f);
    EXPECT_FLOAT_EQ(audio.effects.played.back().volumeScale, 0.5f);
}

TEST_F(AudioManagerTest, VolumesFollowTheSettingsAndWaitWhileMuted) {
    Audio().soundDampening = 0.8f;
    auto settings = Store().PlayerSettings();
    settings->soundVolume = 0.5f;
    Store().SaveData(settings);
    EXPECT_FLOAT_EQ(audio.effects.Volume(), 0.4f);
    Audio().Mute();
    EXPECT_FLOAT_EQ(audio.effects.Volume(), 0);
    settings->soundVolume = 1;
    Store().SaveData(settings);
    EXPECT_FLOAT_EQ(audio.effects.Volume(), 0);
    Audio().UnMute();
    EXPECT_FLOAT_EQ(audio.effects.Volume(), 0.8f);
}

TEST_F(AudioManagerTest, MissingClipIsLoggedAndDropped) {
    FindAssets(engine)->gameSoundClips.clear();
    LogCapture log;
    Audio().PlaySound(Sound::menuUnlock, 1, 1);
    EXPECT_TRUE(log.Contains("Sound menuUnlocknot found in assets!"));
    EXPECT_TRUE(SoundsPlayed().empty());
}

TEST_F(AudioManagerTest, MenuClipWinsOverGameClipAndASecondManagerGivesWay) {
    auto menuClip = std::make_shared<AudioClip>();
    menuClip->name = "menu version";
    FindAssets(engine)->menuSoundClips.push_back({Sound::menuPositive, menuClip});
    EXPECT_EQ(FindAssets(engine)->GetAudioClip(Sound::menuPositive), menuClip);

    AudioManager* first = FindAudio(engine);
    Node& second = engine.SceneRoot().AddChild("SecondAudio");
    second.AddComponent<AudioManager>();
    Frames(1);
    EXPECT_EQ(FindAudio(engine), first);
    // The node has been freed by the end of the frame: only a lookup may ask after it.
    EXPECT_EQ(engine.FindNode("SecondAudio"), nullptr);
}

// Only a copy in the same engine gives way: another engine (another test's, or the page's next
// run) keeps its own sound player, and its sounds never play through this one.
TEST_F(AudioManagerTest, AnotherEngineKeepsItsOwnAudioManager) {
    UiEngine other;
    other.SceneRoot().AddChild("Audio").AddComponent<AudioManager>();
    other.Frame(1.0f / 60);
    AudioManager* theirs = FindAudio(other);
    ASSERT_NE(theirs, nullptr);
    EXPECT_NE(theirs, FindAudio(engine));
    EXPECT_NE(other.FindNode("Audio"), nullptr);
    PlayGameSound(other, Sound::menuPositive);
    EXPECT_TRUE(SoundsPlayed().empty());
}

TEST_F(AudioManagerTest, MissingNameLogsAndReadsTypeNotFound) {
    LogCapture log;
    CollectableNameData names;
    names.collectableNames = {{CollectableType::gem, "Sets/Gem"},
                              {CollectableType::gem, "Sets/Other"}};
    EXPECT_EQ(names.LocalizedNameForType(CollectableType::gem), "Sets/Gem");
    EXPECT_EQ(names.LocalizedNameForType(CollectableType::alien), "TYPE NOT FOUND");
    EXPECT_TRUE(log.Contains("alien was not found in name list"));
    EXPECT_THROW(FindAssets(engine)->GetIcon(CollectableType::alien), std::out_of_range);
}

}  // namespace
}  // namespace twinless::test

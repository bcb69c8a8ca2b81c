/*
 * Checks how the music follows the selected set, the volume, the mute and the menus. The player is
 * added to the gameplay scene through the fixture's hook, then driven from outside by volume
 * calls, saved progress and the audio manager. Results are read from the fake mixer in
 * audio.music: its current snapshot, its "musicVol" value, its list of transitions and its
 * ducking.
 */
#include <gtest/gtest.h>

#include "audio/AdaptableMusicPlayer.h"
#include "gameplay/GameplayFixture.h"

namespace twinless::test {
namespace {

class AdaptableMusicPlayerTest : public GameplayFixture {
  protected:
    void SetUp() override {
        // Set before Build() so the player is part of the scene; the player pointer stays null
        // until this hook runs.
        extra = [this](Node& root) {
            player = &root.AddChild("Music").AddComponent<AdaptableMusicPlayer>();
        };
        Build();
        // Each type gets a snapshot carrying its own name, which is why the tests can expect
        // "seashell" or "alien" as the current snapshot.
        for (int i = 0; i < CollectableTypeCount(); ++i) {
            std::string name(CollectableTypeName(CollectableType(i)));
            FindAssets(engine)->instrumentAssets.push_back(
                {CollectableType(i), {name, {1, 0.5f}}, {name + "Soft", {0.5f, 0}}});
        }
    }
    // Only the store is touched. The player is expected to react to the save itself, with no
    // direct call.
    void Select(CollectableType type) {
        auto progress = Store().GameProgress();
        progress->selectedType = type;
        Store().SaveData(progress);
    }
    AdaptableMusicPlayer* player = nullptr;
};

TEST(AdaptableMusicVolume, FollowsTheSquareRootFromMinusEightyToPlusFive) {
    struct Case {
        float volume, decibels;
    };
    // The curve is -80 + 85 * sqrt(volume): 0.25 has the root 0.5, giving -80 + 42.5 = -37.5.
    // Volumes outside 0 to 1 are clamped, so 2 reads as 1 and -1 as 0.
    for (Case c : {Case{1, 5}, Case{0.25f, -37.5f}, Case{0, -80}, Case{2, 5}, Case{-1, -80}}) {
        EXPECT_NEAR(AdaptableMusicPlayer::MusicVolumeToDecibels(c.volume), c.decibels, 1e-4)
            << c.volume;
    }
}

TEST_F(AdaptableMusicPlayerTest, TheSetAndTheVolumeWaitForEachOtherThenFollowEveryChange) {
    // The set is known from the start; no volume yet, so nothing plays.
    EXPECT_EQ(audio.music.CurrentSnapshot(), "");
    player->UpdateVolume(0.25f);
    EXPECT_EQ(audio.music.CurrentSnapshot(), "seashell");
    EXPECT_NEAR(audio.music.GetFloat("musicVol"), -37.5f, 1e-4);
    EXPECT_EQ(audio.music.transitions.back().seconds, 0);  // the first set comes in with the music
    Select(CollectableType::alien);
    EXPECT_EQ(audio.music.transitions.back().snapshot, "alien");
    EXPECT_EQ(audio.music.transitions.back().seconds,
              AdaptableMusicPlayer::kCrossFade);  // a new set blends in
    EXPECT_NEAR(audio.music.GetFloat("musicVol"), -37.5f, 1e-4);

    // Muting silences the music and leaves the instrumentation alone.
    FindAudio(engine)->musicPlayer = player;
    // The manager reaches the music through its musicPlayer pointer, so that is assigned first.
    // Muted music sits at -80 dB, the level of volume 0.
    FindAudio(engine)->Mute();
    EXPECT_NEAR(audio.music.GetFloat("musicVol"), -80, 1e-4);
    EXPECT_EQ(audio.music.CurrentSnapshot(), "alien");
    // A saved score re-applies the volume and leaves the snapshot (and any blend under way) alone.
    size_t transitions = audio.music.transitions.size();
    // Saves the progress unchanged, so the player is notified although the set is the same; the
    // transition count shows that no second blend was started.
    Store().SaveData(Store().GameProgress());
    EXPECT_EQ(audio.music.transitions.size(), transitions);
    EXPECT_EQ(audio.music.CurrentSnapshot(), "alien");
    EXPECT_NEAR(audio.music.GetFloat("musicVol"), -80, 1e-4);
}

TEST_F(AdaptableMusicPlayerTest, TheMusicStepsBackUnderMenusAndWhileTheEndChimeRings) {
    player->UpdateVolume(1);
    FindAudio(engine)->musicPlayer = player;
    // Ducking is read after a frame has run, here and after each change below.
    Frames(1);
    EXPECT_EQ(audio.music.ducking, 0);
    FindAudio(engine)->MenusShown(true);
    Frames(1);
    EXPECT_EQ(audio.music.ducking, AdaptableMusicPlayer::kDucking);
    FindAudio(engine)->MenusShown(false);
    Frames(1);
    EXPECT_EQ(audio.music.ducking, 0);
    // The music stays down for as long as the chime's clip lasts: a second here.
    auto chime = std::make_shared<AudioClip>();
    chime->name = "gameEndChime";
    // As many samples as the sample rate make one second of sound.
    chime->samples.resize(size_t(chime->sampleRate));
    // Goes in at the front, ahead of any entry the list may already hold for this sound.
    FindAssets(engine)->menuSoundClips.insert(FindAssets(engine)->menuSoundClips.begin(),
                                              {AudioManager::Sound::gameEndChime, chime});
    FindAudio(engine)->PlaySound(AudioManager::Sound::gameEndChime, 1, 1);
    // At 60 frames a second, 58 frames are 0.967 s, just inside the chime; the four that follow
    // make 62 frames, 1.033 s, just past its end.
    Frames(58);
    EXPECT_EQ(audio.music.ducking, AdaptableMusicPlayer::kDucking);
    Frames(4);
    EXPECT_EQ(audio.music.ducking, 0);
}

TEST_F(AdaptableMusicPlayerTest, ASetWithoutInstrumentsIsReportedAsAnAssetFault) {
    player->UpdateVolume(1);
    // The first call succeeded with the same volume and set, so the throw shows that the
    // instruments are looked up again on each volume update.
    FindAssets(engine)->instrumentAssets.clear();
    EXPECT_THROW(player->UpdateVolume(1), std::out_of_range);
}

}  // namespace
}  // namespace twinless::test

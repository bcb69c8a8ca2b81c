#pragma once
// AdaptableMusicPlayer: the background music is one piece whose instrumentation follows the
// selected set. The player switches the mixer to the set's full-track snapshot whenever the game
// progress is loaded or saved, and sets the music loudness ("musicVol", in dB) from the music
// volume the audio manager passes on. It needs both a set and a volume; whichever comes second
// applies both. The first set applies at once; a change of set blends over kCrossFade from the
// next beat. The music ducks by kDucking while menus are open and while a fanfare rings.
#include <optional>

#include "audio/AudioManager.h"
#include "model/CollectableType.h"
#include "platform/core/Event.h"
#include "platform/media/AudioDevice.h"

namespace twinless {

class IAudioAssets;
class GameStateComponent;
class GameData;

class AdaptableMusicPlayer : public Component, public IMusicVolume {
  public:
    static constexpr float kCrossFade = 1.2f;
    static constexpr float kDucking = -4.5f;

    void UpdateVolume(float volume) override;
    void MenusShown(bool shown) override;
    void FanfarePlayed(float seconds) override;
    void UpdatedCollectable(const GameData& gameData);
    float Volume() const { return volume; }
    const std::optional<CollectableType>& Collectable() const { return collectableType; }

    // The loudness of a music volume from 0 to 1: +5 dB at full volume, -80 dB at none, along the
    // square root so that the slider's lower half still sounds.
    static float MusicVolumeToDecibels(float volume);

    // The mixer the snapshots belong to: the engine's music mixer unless the scene sets one.
    IMusicMixer* mixer = nullptr;

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    IMusicMixer& Mixer();
    IAudioAssets* Assets();

    Ref<GameStateComponent> gameState;
    Ref<IAudioAssets> gameAssets;
    MixerSnapshot fullTrack;
    MixerSnapshot softTrack;
    float volume = 0;
    bool setVolume = false;
    std::optional<CollectableType> collectableType;
    EventHandle progressUpdate = 0;
    bool menusShown = false;
    float fanfareLeft = 0;
};

}  // namespace twinless

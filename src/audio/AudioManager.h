#pragma once
// AudioManager: the one player of sound effects. It lives for the whole run (the first one made
// keeps itself alive across scene loads, provides itself as its engine's audio service, and later
// copies give way), applies the player's volumes,
// mutes everything while the game is paused, and refuses a sound requested again within
// timeBetweenSameSound, so the double announcements of the game produce one sound.
#include <cstdint>
#include <map>

#include "persistence/IGameState.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twinless {

class Engine;
class GameStateComponent;
class ISoundSource;

// The music's volume control, served by the adaptive music player.
class IMusicVolume {
  public:
    virtual ~IMusicVolume() = default;
    virtual void UpdateVolume(float musicVolume) = 0;
    // The music steps back while menus are open and while a fanfare rings.
    virtual void MenusShown(bool shown) = 0;
    virtual void FanfarePlayed(float seconds) = 0;
};

class AudioManager : public Component, public IGameStateListener<PlayerSettings> {
  public:
    enum class Sound : int32_t {
        menuPositive = 0,
        menuNegitive = 1,
        menuInvalid = 2,
        menuUnlock = 3,
        correctSelection = 4,
        correctChime = 5,
        incorrectSelection = 6,
        gameEndChime = 7,
        hint = 8,          // the board loses a group of twins to help the player
        gameStart = 9,     // a game begins
        results = 10,      // the results move on to their next page
        lowTimeTick = 11,  // a soft tick each second of the last few on the clock
        newBest = 12,      // the results' score table shows a new best score
    };
    static constexpr int SoundCount = 13;

    void PlaySound(Sound sound, float volumeScale, float pitchScale);
    bool CanPlaySound(Sound sound);
    void Mute();
    void UnMute();
    void SetSoundVolume(float soundVolume);
    void SetMusicVolume(float musicVolume);
    bool Muted() const { return muted; }
    // Told by the menu stack when its first menu opens and its last one closes.
    void MenusShown(bool shown);
    void StateUpdated(std::shared_ptr<PlayerSettings> newState) override;

    // Set in the scene.
    IMusicVolume* musicPlayer = nullptr;
    float soundDampening = 1;
    // The source every effect plays on; the engine's effects source when not set.
    ISoundSource* soundPlayer = nullptr;

    static constexpr float timeBetweenSameSound = 0.1f;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    ISoundSource& Source();

    Ref<GameStateComponent> gameState;
    bool provided = false;
    bool subscribed = false;
    bool muted = false;
    std::map<Sound, double> soundTimers;
};

const char* SoundName(AudioManager::Sound sound);

// The engine's living audio manager, or null when none lives.
AudioManager* FindAudio(Engine& engine);

// Plays a sound with one call: the helper every menu and effect uses, silent when the engine has
// no audio manager.
void PlayGameSound(Engine& engine, AudioManager::Sound sound, float volumeScale = 1,
                   float pitchScale = 1);

}  // namespace twinless

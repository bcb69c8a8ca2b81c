/*
 * Plays the game's one-shot sound effects and passes the saved volumes on to the effects source
 * and the music player. The first living manager registers itself as an engine service and is kept
 * alive across scenes, and PlayGameSound reaches it through that service. Volumes arrive from the
 * store's player settings by subscription and go through two setters that the mute flag closes. A
 * sound request passes the repeat limit, then the clip lookup in the asset registry in charge,
 * then the source.
 */
#include "audio/AudioManager.h"

#include <algorithm>

#include "audio/AudioAssets.h"
#include "persistence/GameStateComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/media/AudioDevice.h"
#include "platform/media/MediaDevices.h"

namespace twinless {

const char* SoundName(AudioManager::Sound sound) {
    switch (sound) {
        case AudioManager::Sound::menuPositive:
            return "menuPositive";
        case AudioManager::Sound::menuNegitive:
            return "menuNegitive";
        case AudioManager::Sound::menuInvalid:
            return "menuInvalid";
        case AudioManager::Sound::menuUnlock:
            return "menuUnlock";
        case AudioManager::Sound::correctSelection:
            return "correctSelection";
        case AudioManager::Sound::correctChime:
            return "correctChime";
        case AudioManager::Sound::incorrectSelection:
            return "incorrectSelection";
        case AudioManager::Sound::gameEndChime:
            return "gameEndChime";
        case AudioManager::Sound::hint:
            return "hint";
        case AudioManager::Sound::gameStart:
            return "gameStart";
        case AudioManager::Sound::results:
            return "results";
        case AudioManager::Sound::lowTimeTick:
            return "lowTimeTick";
        case AudioManager::Sound::newBest:
            return "newBest";
    }
    return "unknown";
}

// A manager already destroyed but still registered counts as absent, so Awake lets a new one take
// its place.
AudioManager* FindAudio(Engine& engine) {
    AudioManager* audio = engine.GetServices().Find<AudioManager>();
    return audio && !audio->IsDestroyed() ? audio : nullptr;
}

void PlayGameSound(Engine& engine, AudioManager::Sound sound, float volumeScale, float pitchScale) {
    if (AudioManager* audio = FindAudio(engine)) audio->PlaySound(sound, volumeScale, pitchScale);
}

void AudioManager::Awake() {
    if (AudioManager* living = FindAudio(GetEngine()); living && living != this) {
        // A later scene's copy gives way to the first one.
        GetNode().Destroy();
        // Leaving here keeps provided false, so this copy's OnDestroy does not withdraw a service
        // it never registered.
        return;
    }
    GetEngine().GetServices().Provide(*this);
    provided = true;
    GetEngine().KeepAlive(GetNode());
}

void AudioManager::Start() {
    if (GameStateComponent* store = FindStore(GetEngine())) {
        gameState = store;
        store->Store().Subscribe<PlayerSettings>(*this);
        subscribed = true;
    }
}

void AudioManager::OnDestroy() {
    if (subscribed) {
        // The store may be gone before this manager, so it is looked up again through the
        // reference.
        if (GameStateComponent* store = gameState.Get())
            store->Store().Unsubscribe<PlayerSettings>(*this);
    }
    if (provided) GetEngine().GetServices().Withdraw(*this);
}

ISoundSource& AudioManager::Source() {
    return soundPlayer ? *soundPlayer : Devices(GetEngine()).Audio().Effects();
}

void AudioManager::StateUpdated(std::shared_ptr<PlayerSettings> settings) {
    if (!settings) return;
    SetSoundVolume(settings->soundVolume);
    SetMusicVolume(settings->musicVolume);
}

// A volume that comes in while muted is dropped, not remembered; UnMute reads the store again for
// that reason.
void AudioManager::SetSoundVolume(float soundVolume) {
    if (!muted) Source().SetVolume(soundDampening * soundVolume);
}

void AudioManager::SetMusicVolume(float musicVolume) {
    if (!muted && musicPlayer) musicPlayer->UpdateVolume(musicVolume);
}

// The zeros must go out before the flag is set, since both setters ignore calls once muted is
// true.
void AudioManager::Mute() {
    SetSoundVolume(0);
    SetMusicVolume(0);
    muted = true;
}

void AudioManager::UnMute() {
    // Cleared first, or the setters below would discard the restored volumes.
    muted = false;
    GameStateComponent* store = gameState.Get();
    if (!store) return;
    if (auto settings = store->Store().PlayerSettings()) {
        SetSoundVolume(settings->soundVolume);
        SetMusicVolume(settings->musicVolume);
    }
}

// Asking has a side effect: it records the time of the request. With a gap of 0.1 s, requests at
// 0, 0.06 and 0.12 s play only the first, and one at 0.25 s plays again, being 0.13 s after the
// last request.
bool AudioManager::CanPlaySound(Sound sound) {
    double now = GetTime().GameTime();
    auto found = soundTimers.find(sound);
    if (found == soundTimers.end()) {
        soundTimers.emplace(sound, now);
        return true;
    }
    // A refused request renews the time too, so a sound hammered faster than the gap plays once.
    // The clock sums single-precision frame times, so six frames of 1/60 s come to a hair more
    // than 0.1 s: a microsecond of slack keeps a request exactly the gap later refused.
    constexpr double clockSlack = 1e-6;
    bool allowed = now - found->second > timeBetweenSameSound + clockSlack;
    found->second = now;
    return allowed;
}

void AudioManager::PlaySound(Sound sound, float volumeScale, float pitchScale) {
    // The time is recorded before the clip is looked up, so a sound without a clip also logs its
    // error no more often than the gap allows.
    if (!CanPlaySound(sound)) return;
    IAudioAssets* assets = FindAudioAssets(GetEngine());
    AudioClipPtr clip = assets ? assets->GetAudioClip(sound) : nullptr;
    if (!clip) {
        Log::Error(std::string("Sound ") + SoundName(sound) + "not found in assets!");
        return;
    }
    ISoundSource& source = Source();
    source.SetPitch(pitchScale);
    source.PlayOneShot(clip, volumeScale);
    // The music ducks for as long as the chime really rings: a 3 s clip at pitch 1.5 lasts 2 s.
    // The floor of 0.01 keeps a zero or negative pitch from giving an infinite or negative time.
    if (sound == Sound::gameEndChime && musicPlayer)
        musicPlayer->FanfarePlayed(clip->Length() / std::max(pitchScale, 0.01f));
}

void AudioManager::MenusShown(bool shown) {
    if (musicPlayer) musicPlayer->MenusShown(shown);
}

}  // namespace twinless

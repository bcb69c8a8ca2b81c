#include "audio/AdaptableMusicPlayer.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioAssets.h"
#include "persistence/GameStateComponent.h"
#include "platform/core/Engine.h"
#include "platform/media/MediaDevices.h"

namespace twinless {

float AdaptableMusicPlayer::MusicVolumeToDecibels(float value) {
    return (1 - std::sqrt(std::clamp(value, 0.0f, 1.0f))) * -85 + 5;
}

IMusicMixer& AdaptableMusicPlayer::Mixer() {
    return mixer ? *mixer : Devices(GetEngine()).Audio().Music();
}

IAudioAssets* AdaptableMusicPlayer::Assets() {
    // The player outlives scenes and their registries: each scene's own registry serves it.
    if (!gameAssets) gameAssets = FindAudioAssets(GetEngine());
    return gameAssets.Get();
}

void AdaptableMusicPlayer::Start() {
    Engine& engine = GetEngine();
    Assets();
    GameStateComponent* store = FindStore(engine);
    if (!store) return;
    gameState = store;
    progressUpdate = store->Store().AddUpdate<GameData>([this](std::shared_ptr<GameData> data) {
        if (data) UpdatedCollectable(*data);
    });
    // The store loads its documents before any scene object starts, so the load has been missed:
    // take the set from the document in hand, or the music would stay silent until the next save.
    if (std::shared_ptr<GameData> progress = store->Store().GameProgress())
        UpdatedCollectable(*progress);
}

void AdaptableMusicPlayer::OnDestroy() {
    if (GameStateComponent* store = gameState.Get(); store && progressUpdate)
        store->Store().RemoveUpdate<GameData>(progressUpdate);
}

void AdaptableMusicPlayer::UpdatedCollectable(const GameData& gameData) {
    Assets();
    collectableType = gameData.selectedType;
    if (setVolume) UpdateVolume(volume);
}

void AdaptableMusicPlayer::UpdateVolume(float value) {
    volume = value;
    setVolume = true;
    if (!collectableType) return;
    IAudioAssets* assets = Assets();
    if (!assets) return;
    // A set without instruments is a fault of the asset set-up: the lookup throws.
    const InstrumentAsset& instruments = assets->GetInstruments(*collectableType);
    fullTrack = instruments.fullTrack;
    softTrack = instruments.softTrack;
    IMusicMixer& music = Mixer();
    // The first set comes in with the music's fade-in; a new set blends in on the beat. The same
    // set again (a saved score) changes nothing.
    if (music.CurrentSnapshot() != fullTrack.name)
        music.TransitionTo(fullTrack, music.CurrentSnapshot().empty() ? 0 : kCrossFade);
    music.SetFloat("musicVol", MusicVolumeToDecibels(volume));
}

void AdaptableMusicPlayer::MenusShown(bool shown) {
    menusShown = shown;
}

void AdaptableMusicPlayer::FanfarePlayed(float seconds) {
    fanfareLeft = std::max(fanfareLeft, seconds);
}

void AdaptableMusicPlayer::Update() {
    fanfareLeft = std::max(0.0f, fanfareLeft - GetTime().UnscaledDeltaTime());
    Mixer().SetDucking(menusShown || fanfareLeft > 0 ? kDucking : 0.0f);
}

}  // namespace twinless

#pragma once
// GameAssets: the registry through which the game reaches the media of a set, a sound or a
// tutorial. It holds (key, asset) lists filled with the scene and answers lookups by key; the
// first record whose key matches wins. It owns none of the media: effects are templates that the
// caller copies.
#include <string>
#include <vector>

#include "audio/AudioAssets.h"
#include "audio/AudioManager.h"
#include "content/IParticleEffectSource.h"
#include "model/CollectableType.h"
#include "persistence/TutorialType.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Template.h"
#include "platform/media/AudioDevice.h"
#include "platform/media/Sprite.h"

namespace twinless {

class Localization;

struct CollectableIcon {
    CollectableType collectableType;
    SpritePtr icon;
};

struct SoundAssetClip {
    AudioManager::Sound sound;
    AudioClipPtr audioClip;
};

// One page of a tutorial: the localization keys of its title and its text.
struct TutorialPage {
    std::string title;
    std::string subjectText;
    // The texts in the current language, tokens replaced.
    std::string GetPageTitle(const Localization& texts) const;
    std::string GetPageText(const Localization& texts) const;
};

// A tutorial: its pages in reading order and which tutorial it is.
struct TutorialBook {
    std::vector<TutorialPage> pages;
    TutorialType tutorialType = TutorialType::mainGameplay;
    const std::vector<TutorialPage>& Pages() const { return pages; }
};

struct ParticleAsset {
    CollectableType collectableType;
    Template<ParticleSystem> effect;
};

struct CollectableData {
    CollectableType type;
    std::string nameText;
};

struct CollectableNameData {
    std::vector<CollectableData> collectableNames;
    // The localization key of the set's name, or "TYPE NOT FOUND" (logged).
    std::string LocalizedNameForType(CollectableType type) const;
};

struct TutorialTypeTextData {
    TutorialType type;
    std::string nameText;
};

struct TutorialTextData {
    std::vector<TutorialTypeTextData> tutorialNames;
    std::string TutorialKeyForType(TutorialType type) const;
};

class GameAssets : public Component, public IParticleEffectSource, public IAudioAssets {
  public:
    // These throw std::out_of_range when no record names the set: every set is expected to have
    // one.
    const SpritePtr& GetIcon(CollectableType collectableType) const;
    const Template<ParticleSystem>& GetBackgroundParticleEffect(
        CollectableType collectableType) const;
    Template<ParticleSystem> GetParticleEffect(CollectableType collectableType) const override;
    const InstrumentAsset& GetInstruments(CollectableType collectableType) const override;
    // Menu clips first, then game clips; null when neither lists the sound.
    AudioClipPtr GetAudioClip(AudioManager::Sound sound) const override;
    const TutorialBook* GetTutorialBook(TutorialType tutorialType) const;
    std::string GetCollectableName(CollectableType type) const;
    std::string GetTutorialName(TutorialType type) const;

    // Set in the scene.
    std::vector<CollectableIcon> collectableIcons;
    std::vector<SoundAssetClip> menuSoundClips;
    std::vector<SoundAssetClip> gameSoundClips;
    std::vector<TutorialBook> tutorialBooks;
    std::vector<ParticleAsset> backgroundParticleAssets;
    std::vector<ParticleAsset> particleAssets;
    std::vector<InstrumentAsset> instrumentAssets;
    CollectableNameData collectableNameData;
    TutorialTextData tutorialTextData;

  protected:
    void Awake() override;
};

// The engine's registry in charge (see AudioAssetsRegistries), or null.
GameAssets* FindAssets(Engine& engine);

}  // namespace twinless

/*
 * Answers lookups by scanning short lists from the front. Icons, particle effects and instruments
 * go through one template that throws when a set has no record, while clips and tutorial books
 * give null. Names take two steps, from type to localization key and from key to text, and a
 * missing name is logged and replaced by a fixed string. On waking, the component joins the
 * engine's registries, which is how FindAssets comes to reach it.
 */
#include "content/GameAssets.h"

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/l10n/Localization.h"

namespace twinless {

void GameAssets::Awake() {
    GetEngine().GetServices().Get<AudioAssetsRegistries>().Join(*this);
}

GameAssets* FindAssets(Engine& engine) {
    // The cast also gives null when the registry in charge is some other kind of IAudioAssets.
    return dynamic_cast<GameAssets*>(FindAudioAssets(engine));
}

namespace {
constexpr const char* typeNotFound = "TYPE NOT FOUND";

// Returns a reference into the list itself, so it holds only until that list is changed. The key
// is cast to CollectableType for the error text, which ties this helper to lists keyed by set.
template <class Record, class Key, class KeyOf>
const Record& FirstWith(const std::vector<Record>& records, Key key, KeyOf keyOf,
                        const char* what) {
    for (const Record& record : records) {
        if (keyOf(record) == key) return record;
    }
    throw std::out_of_range(std::string("no ") + what + " for " +
                            std::string(CollectableTypeName(CollectableType(key))));
}

}  // namespace

// The page stores keys and looks the text up on each call, so the result follows whatever texts
// are passed in.
std::string TutorialPage::GetPageTitle(const Localization& texts) const {
    return texts.Get(title);
}
std::string TutorialPage::GetPageText(const Localization& texts) const {
    return texts.Get(subjectText);
}

// A missing name costs an error in the log but does not stop the caller, unlike the lookups that
// throw.
std::string CollectableNameData::LocalizedNameForType(CollectableType type) const {
    for (const CollectableData& data : collectableNames) {
        if (data.type == type) return data.nameText;
    }
    Log::Error(
        Log::Format("{0} was not found in name list", std::string(CollectableTypeName(type))));
    return typeNotFound;
}

std::string TutorialTextData::TutorialKeyForType(TutorialType type) const {
    for (const TutorialTypeTextData& data : tutorialNames) {
        if (data.type == type) return data.nameText;
    }
    Log::Error(Log::Format("{0} was not found in name list", TutorialTypeName(type)));
    return typeNotFound;
}

const SpritePtr& GameAssets::GetIcon(CollectableType collectableType) const {
    return FirstWith(
               collectableIcons, collectableType,
               [](const CollectableIcon& r) { return r.collectableType; }, "icon")
        .icon;
}

const Template<ParticleSystem>& GameAssets::GetBackgroundParticleEffect(
    CollectableType collectableType) const {
    return FirstWith(
               backgroundParticleAssets, collectableType,
               [](const ParticleAsset& r) { return r.collectableType; },
               "background particle effect")
        .effect;
}

// Hands back a copy of the template, where the background lookup above returns a reference to the
// stored one.
Template<ParticleSystem> GameAssets::GetParticleEffect(CollectableType collectableType) const {
    return FirstWith(
               particleAssets, collectableType,
               [](const ParticleAsset& r) { return r.collectableType; }, "particle effect")
        .effect;
}

const InstrumentAsset& GameAssets::GetInstruments(CollectableType collectableType) const {
    return FirstWith(
        instrumentAssets, collectableType,
        [](const InstrumentAsset& r) { return r.collectableType; }, "instruments");
}

// A sound listed in both places plays its menu clip. The first matching record ends the search
// even if its clip is null.
AudioClipPtr GameAssets::GetAudioClip(AudioManager::Sound sound) const {
    for (const auto* list : {&menuSoundClips, &gameSoundClips}) {
        for (const SoundAssetClip& clip : *list) {
            if (clip.sound == sound) return clip.audioClip;
        }
    }
    return nullptr;
}

// The pointer leads into tutorialBooks, so it must not be kept across a change to that list.
const TutorialBook* GameAssets::GetTutorialBook(TutorialType tutorialType) const {
    for (const TutorialBook& book : tutorialBooks) {
        if (book.tutorialType == tutorialType) return &book;
    }
    return nullptr;
}

// For a type without a name, "TYPE NOT FOUND" is itself passed on as the key to look up.
std::string GameAssets::GetCollectableName(CollectableType type) const {
    return Texts(GetEngine()).Get(collectableNameData.LocalizedNameForType(type));
}

std::string GameAssets::GetTutorialName(TutorialType type) const {
    return Texts(GetEngine()).Get(tutorialTextData.TutorialKeyForType(type));
}

}  // namespace twinless

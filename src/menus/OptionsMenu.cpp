/*
 * Links the volume sliders, the language and text-size rows and the save server's row to the
 * stored player settings, the text options and the server. Start subscribes to the sliders and the
 * store; the first settings to reach StateUpdated place the sliders silently and end that
 * subscription. From then on a slider move goes through SetSoundVolume or SetMusicVolume into the
 * store. Language and text size go to the text options, whose watch calls ShowTextOptions to write
 * the rows again.
 */
#include "menus/OptionsMenu.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "persistence/GameStateComponent.h"
#include "persistence/NetworkedSaveLoad.h"
#include "platform/core/Engine.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/TextOptions.h"

namespace twinless {

void OptionsMenu::Start() {
    ColoredView::Start();
    // The slider callbacks hold a Ref and test it, so a move reported after this menu is gone does
    // nothing.
    Ref<OptionsMenu> self = this;
    if (Slider* slider = soundSlider.Get())
        slider->OnValueChanged().Subscribe([self](float v) {
            if (self) self->SetSoundVolume(v);
        });
    if (Slider* slider = musicSlider.Get())
        slider->OnValueChanged().Subscribe([self](float v) {
            if (self) self->SetMusicVolume(v);
        });
    // The pointer must be stored before ShowTextOptions runs below: while it is null, that method
    // stops after the save server's row and leaves the language and text size unwritten.
    textOptions = textWatch.Watch(GetEngine(), [this] { ShowTextOptions(); });
    ShowTextOptions();
    GameStateComponent* store = FindStore(GetEngine());
    if (!store) return;
    // Both members are set before Subscribe: should the settings be delivered within that call,
    // StateUpdated already finds them and can end the subscription.
    gameState = store;
    subscribed = true;
    store->Store().Subscribe<PlayerSettings>(*this);
}

void OptionsMenu::OnEnable() {
    ColoredView::OnEnable();
    if (textOptions) ShowTextOptions();
}

void OptionsMenu::OnDestroy() {
    // The watch's callback captures a bare `this`, unlike the sliders' callbacks, so it has to be
    // dropped before the menu goes.
    textWatch.Drop();
    textOptions = nullptr;
    if (GameStateComponent* store = gameState.Get(); store && subscribed)
        store->Store().Unsubscribe<PlayerSettings>(*this);
    subscribed = false;
}

namespace {

NetworkedSaveLoad* SaveServerOf(Engine& engine) {
    GameStateComponent* store = FindStore(engine);
    // Null without a store and also when the store saves by something other than a
    // NetworkedSaveLoad; callers treat both as having no save server.
    return store ? dynamic_cast<NetworkedSaveLoad*>(store->Store().SaveLoad()) : nullptr;
}

}  // namespace

void OptionsMenu::ReplaceServerCopies() {
    NetworkedSaveLoad* server = SaveServerOf(GetEngine());
    if (!server) return;
    PlayGameSound(GetEngine(), AudioManager::Sound::menuPositive);
    // Every unusable copy is replaced, though the row names just the first. ShowTextOptions then
    // asks the server again, and the button stays if any is left.
    for (const std::string& path : server->UnusableServerCopies()) server->ReplaceServerCopy(path);
    ShowTextOptions();
}

void OptionsMenu::ShowTextOptions() {
    const Localization& texts = Texts(GetEngine());
    NetworkedSaveLoad* server = SaveServerOf(GetEngine());
    const std::vector<std::string> unusable =
        server ? server->UnusableServerCopies() : std::vector<std::string>();
    if (Button* button = replaceServerCopy.Get()) button->GetNode().SetActive(!unusable.empty());
    if (Text* label = saveAddress.Get(); label && !unusable.empty()) {
        // The note keeps to the left of the button.
        label->GetNode().SetAnchors({0, 0}, {0.62f, 1});
        label->GetNode().SetActive(true);
        label->SetText(texts.Get("Pause/ServerCopyUnusable/" + unusable.front()));
    } else if (label) {
        // Full width again, since an earlier call may have narrowed the label to make room for the
        // button.
        label->GetNode().SetAnchors({0, 0}, {1, 1});
        GameStateComponent* located = FindStore(GetEngine());
        const std::string address = located ? located->SaveServerAddress() : std::string();
        label->GetNode().SetActive(!address.empty());
        // SERVER/saves/KEY, shown as the server and the key: the whole address is too long for a
        // line that stays legible.
        const size_t keyAt = address.rfind('/');
        // For host/saves/K7 the last slash is at 10 and the one before it at 4, which gives "host"
        // and "K7". Without a slash the whole address stands as the server and the key is empty.
        const std::string server =
            address.substr(0, address.rfind('/', keyAt == 0 ? 0 : keyAt - 1));
        label->SetText(
            texts.Get("Pause/SaveAddress",
                      {{"SERVER", server},
                       {"KEY", keyAt == std::string::npos ? "" : address.substr(keyAt + 1)}}));
    }
    if (!textOptions) return;
    if (Text* label = languageValue.Get()) {
        const std::string& chosen = textOptions->Chosen().language;
        label->SetText(chosen.empty()
                           ? texts.Get("Options/Automatic",
                                       {{"LANGUAGE", texts.NameOf(textOptions->Language())}})
                           : texts.NameOf(textOptions->Language()));
    }
    if (Switch* toggle = largerTextSwitch.Get()) toggle->SetOn(textOptions->LargerText());
}

void OptionsMenu::NextLanguage() {
    if (!textOptions) return;
    PlayGameSound(GetEngine(), AudioManager::Sound::menuPositive);
    const std::vector<std::string> choices = textOptions->LanguageChoices();
    TextOptions::Choice choice = textOptions->Chosen();
    auto at = std::find(choices.begin(), choices.end(), choice.language);
    // With choices A, B, C: A leads to B, C wraps round to A, and a language not in the list also
    // leads to A. The list must not be empty.
    choice.language = at == choices.end() || at + 1 == choices.end() ? choices.front() : *(at + 1);
    textOptions->Choose(choice);
}

void OptionsMenu::ToggleLargerText() {
    if (!textOptions) return;
    PlayGameSound(GetEngine(), AudioManager::Sound::menuPositive);
    TextOptions::Choice choice = textOptions->Chosen();
    choice.largerText = !choice.largerText;
    textOptions->Choose(choice);
}

void OptionsMenu::StateUpdated(std::shared_ptr<PlayerSettings> settings) {
    // Null settings leave the subscription standing, so the sliders can still be set by a later
    // update.
    if (!settings) return;
    // Setting the sliders is not the player moving them: nothing is saved and no sample plays.
    if (Slider* slider = soundSlider.Get()) slider->SetValueWithoutNotify(settings->soundVolume);
    if (Slider* slider = musicSlider.Get()) slider->SetValueWithoutNotify(settings->musicVolume);
    DisplayVolumeIcons();
    // One delivery is enough: if it stayed subscribed, a later update could move a slider under
    // the player's finger.
    if (GameStateComponent* store = gameState.Get(); store && subscribed) {
        subscribed = false;
        store->Store().Unsubscribe<PlayerSettings>(*this);
    }
}

void OptionsMenu::DisplayVolumeIcons() {
    if (Image* icon = musicImage.Get()) {
        // Read from the slider, not the settings, so the setters may call this before they store
        // the new volume. A missing slider shows the off icon.
        bool on = musicSlider && musicSlider->Value() > 0;
        icon->SetSprite(on ? musicOn : musicOff);
    }
    if (Image* icon = soundImage.Get()) {
        bool on = soundSlider && soundSlider->Value() > 0;
        icon->SetSprite(on ? soundOn : soundOff);
    }
}

PlayerSettings* OptionsMenu::Settings() const {
    GameStateComponent* store = gameState.Get();
    return store ? store->Store().PlayerSettings().get() : nullptr;
}

void OptionsMenu::SetSoundVolume(float vol) {
    PlayerSettings* settings = Settings();
    if (!settings) return;
    DisplayVolumeIcons();
    settings->soundVolume = vol;
    gameState->Store().SaveData(gameState->Store().PlayerSettings());
    // The audio manager's repeat guard keeps a dragged slider to one sample per pause.
    PlayGameSound(GetEngine(), AudioManager::Sound::correctSelection);
}

void OptionsMenu::SetMusicVolume(float vol) {
    PlayerSettings* settings = Settings();
    if (!settings) return;
    DisplayVolumeIcons();
    settings->musicVolume = vol;
    gameState->Store().SaveData(gameState->Store().PlayerSettings());
}

void OptionsMenu::DisplayColors(const ColorSettings& colors) {
    for (Image* image :
         {soundImage.Get(), musicImage.Get(), languageImage.Get(), textSizeImage.Get()}) {
        if (image) image->SetColor(colors.highlight.ToColor());
    }
    for (Image* image : {soundFill.Get(), musicFill.Get()}) {
        if (image) image->SetColor(colors.lightBase.ToColor());
    }
    for (Image* image : {soundBackground.Get(), musicBackground.Get()}) {
        if (image) image->SetColor(colors.darkBase.ToColor());
    }
}

}  // namespace twinless

#pragma once
// OptionsMenu: the sound and music sliders inside the pause menu. The sliders take the saved
// volumes once, when the menu opens, and from then on they are the source of truth: every move
// stores its volume in the player settings and saves them, and the audio manager applies them.
// Below them, the language (each press steps to the next: the system's, then every language the
// game speaks, each named in its own words) and larger text (on or off); both apply at once,
// through the engine's text options, to the menu and the scene beneath it.
// With a save server it also shows the server and the player's key there, so that another device
// can be given the same (as SERVER/saves/KEY); or, when the server holds a copy of a document that
// cannot be read, that the device's copy is kept, with a button that replaces the server's.
#include "persistence/IGameState.h"
#include "platform/l10n/TextOptions.h"
#include "platform/media/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Switch.h"
#include "platform/ui/Text.h"
#include "theme/ColoredView.h"

namespace twinless {

class GameStateComponent;

class OptionsMenu : public ColoredView, public IGameStateListener<PlayerSettings> {
  public:
    void StateUpdated(std::shared_ptr<PlayerSettings> settings) override;
    void DisplayVolumeIcons();
    void SetSoundVolume(float vol);
    void SetMusicVolume(float vol);
    void DisplayColors(const ColorSettings& colorSettings) override;
    void NextLanguage();
    void ToggleLargerText();
    // Writes the values of the language and text-size buttons and the save address.
    void ShowTextOptions();

    // Set in the scene.
    Ref<Slider> soundSlider;
    Ref<Slider> musicSlider;
    Ref<Image> soundFill;
    Ref<Image> musicFill;
    Ref<Image> soundBackground;
    Ref<Image> musicBackground;
    Ref<Image> soundImage;
    Ref<Image> musicImage;
    SpritePtr soundOn;
    SpritePtr soundOff;
    SpritePtr musicOn;
    SpritePtr musicOff;
    Ref<Image> languageImage;
    Ref<Image> textSizeImage;
    Ref<Text> languageValue;
    Ref<Switch> largerTextSwitch;
    // Hidden without a save server.
    Ref<Text> saveAddress;
    // Shown in the save server's row when the server holds a copy that is no document: the row
    // says so instead of the address, and this replaces that copy with the device's.
    Ref<Button> replaceServerCopy;
    void ReplaceServerCopies();

  protected:
    void Start() override;
    // The save server's row is written again at every opening: what the server holds may have
    // changed since.
    void OnEnable() override;
    void OnDestroy() override;

  private:
    // The settings to change, or null before the store has them.
    PlayerSettings* Settings() const;

    Ref<GameStateComponent> gameState;
    bool subscribed = false;
    TextOptions* textOptions = nullptr;
    TextOptionsWatch textWatch;
};

}  // namespace twinless

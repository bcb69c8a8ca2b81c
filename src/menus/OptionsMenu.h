#pragma once
// OptionsMenu: the sound and music sliders inside the pause menu. The sliders take the saved
// volumes once, when the menu opens, and from then on they are the source of truth: every move
// stores its volume in the player settings and saves them, and the audio manager applies them.
// With a save server it also shows the server and the player's key there, so that another device
// can be given the same (as SERVER/saves/KEY).
#include "persistence/IGameState.h"
#include "platform/media/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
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
    // Hidden without a save server.
    Ref<Text> saveAddress;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    // The settings to change, or null before the store has them.
    PlayerSettings* Settings() const;

    Ref<GameStateComponent> gameState;
    bool subscribed = false;
};

}  // namespace twinless

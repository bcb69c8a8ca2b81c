#pragma once
// AccessOptionsMenu: the settings that fit the game to its player (colour symbols, the relaxed
// pace, reduced motion), opened from the pause menu. Each row is the setting's name and a switch
// that shows it on or off; a tap on the row turns its setting over and saves the access settings
// at once.
// The pace of a game in progress stays as it began; symbols show on the next board.
#include <string>
#include <vector>

#include "menus/ColoredMenu.h"
#include "persistence/AccessSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Switch.h"
#include "platform/ui/Text.h"

namespace twinless {

class AccessOptionsMenu : public ColoredMenu {
  public:
    // One row: its label key, the field it turns, the row's button and its switch (set in the
    // scene).
    struct Row {
        std::string key;
        bool AccessSettings::*field = nullptr;
        Ref<Button> button;
        Ref<Switch> toggle;
    };

    void Toggle(size_t row);
    void CloseMenu();
    void DisplayColors(const ColorSettings& colorSettings) override;
    // Turns every row's switch to the current settings.
    void ShowSettings();

    // Set in the scene.
    std::vector<Row> rows;
    Ref<Image> background;
    Ref<Image> forground;

  protected:
    void Start() override;
};

}  // namespace twinless

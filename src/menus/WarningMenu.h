#pragma once
// WarningMenu: the confirmation dialog. A message made of text keys and two buttons whose
// actions the caller supplies, plus an optional close button. Showing the settings again never
// doubles a button's actions, because each button is cleared before its action is added.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "menus/Menu.h"
#include "platform/core/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "theme/ColorContextManager.h"
#include "theme/IColoredByContext.h"

namespace twinless {

class Localization;

class MenuManager;

class WarningMenu : public Menu {
  public:
    enum class ButtonType : int32_t { destructive = 0, cancel = 1 };
    enum class ButtonCommand : int32_t { proceed = 0, cancel = 1 };

    struct ButtonSetting {
        std::vector<std::function<void()>> buttonPress;
        ButtonType buttonType = ButtonType::cancel;
        ButtonCommand buttonCommand = ButtonCommand::cancel;
        // The localized text of "UI/Cancel" or "UI/Proceed".
        std::string GetButtonName(const Localization& texts) const;
    };

    struct MenuSettings {
        std::vector<std::string> description;
        ButtonSetting leftButton;
        ButtonSetting rightButton;
        bool showClose = false;
        // Each key's localized text followed by one space.
        std::string GetDescription(const Localization& texts) const;
    };

    void Construct(MenuSettings settings);
    virtual void DisplayWarningMenu();
    // The close button's handler: the negative sound, then the top menu closes.
    void Close();
    using Menu::Close;
    const std::optional<MenuSettings>& Settings() const { return settings; }

    // Set in the scene.
    Ref<Text> description;
    Ref<Button> leftButton;
    Ref<Button> rightButton;
    Ref<Text> leftButtonText;
    Ref<Text> rightButtonText;
    Ref<Button> closeButton;

  protected:
    void Start() override;
    virtual void SetButton(const ButtonSetting& setting, Button& button, Text& buttonText);

    std::optional<MenuSettings> settings;
};

// The warning in the scene's palette: it is shown again (labels, actions and colours) whenever
// the palette changes.
class ColoredWarningMenu : public WarningMenu, public IColoredByContext {
  public:
    void DisplayWarningMenu() override;
    void DisplayColors(const ColorSettings& colorSettings) override;

    // Set in the scene.
    Ref<Text> warningText;
    Ref<Image> warningBackground;
    Ref<Image> warningInside;

  protected:
    void Start() override;
    void OnDestroy() override;
    void SetButton(const ButtonSetting& setting, Button& button, Text& buttonText) override;

  private:
    Ref<ColorContextManager> colorContextManager;
    ColorSettings currentColorSettings;
};

// The configuration record of one warning: its texts and button kinds, without actions.
struct WarningMenuConfig {
    WarningMenu::MenuSettings menuSettings;
};

}  // namespace twinless

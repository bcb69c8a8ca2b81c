/*
 * Shows a confirmation dialog from stored settings. Construct stores them and calls
 * DisplayWarningMenu, which fills in the description and passes each button to SetButton. Both
 * methods are virtual: the coloured variant runs the base version first and paints afterwards. A
 * new palette goes through the same path again, using the settings already stored.
 */
#include "menus/WarningMenu.h"

#include "audio/AudioManager.h"
#include "menus/MenuManager.h"
#include "platform/core/Engine.h"
#include "platform/l10n/Localization.h"

namespace twinless {

std::string WarningMenu::ButtonSetting::GetButtonName(const Localization& texts) const {
    return texts.Get(buttonCommand == ButtonCommand::cancel ? "UI/Cancel" : "UI/Proceed");
}

std::string WarningMenu::MenuSettings::GetDescription(const Localization& texts) const {
    std::string text;
    for (const std::string& key : description) text += texts.Get(key) + " ";
    return text;
}

void WarningMenu::Start() {
    // Subscribed once here, not in DisplayWarningMenu, which runs repeatedly and does not clear
    // this button's handlers.
    if (Button* close = closeButton.Get()) close->OnClick().Subscribe([this] { Close(); });
}

void WarningMenu::Construct(MenuSettings value) {
    settings = std::move(value);
    DisplayWarningMenu();
}

void WarningMenu::DisplayWarningMenu() {
    // A palette can arrive before Construct has supplied any settings; there is nothing to show
    // then.
    if (!settings) return;
    if (Button* close = closeButton.Get()) close->GetNode().SetActive(settings->showClose);
    if (leftButton && leftButtonText) SetButton(settings->leftButton, *leftButton, *leftButtonText);
    if (rightButton && rightButtonText)
        SetButton(settings->rightButton, *rightButton, *rightButtonText);
    if (Text* text = description.Get()) text->SetText(settings->GetDescription(Texts(GetEngine())));
}

void WarningMenu::SetButton(const ButtonSetting& setting, Button& button, Text& buttonText) {
    button.OnClick().Clear();
    // The handler captures this copy, not a reference into the settings, which a later Construct
    // replaces.
    auto actions = setting.buttonPress;
    button.OnClick().Subscribe([actions] {
        for (const auto& action : actions) action();
    });
    buttonText.SetText(setting.GetButtonName(Texts(GetEngine())));
}

void WarningMenu::Close() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuNegitive);
    if (MenuManager* manager = menuManager.Get()) manager->Close();
}

void ColoredWarningMenu::Start() {
    WarningMenu::Start();
    if (ColorContextManager* context = GetEngine().FindFirst<ColorContextManager>()) {
        colorContextManager = context;
        context->Subscribe(*this);
    }
}

void ColoredWarningMenu::OnDestroy() {
    if (ColorContextManager* context = colorContextManager.Get()) context->Unsubscribe(*this);
}

void ColoredWarningMenu::DisplayColors(const ColorSettings& colorSettings) {
    // Stored first, because the display and button methods read the palette from this member.
    currentColorSettings = colorSettings;
    DisplayWarningMenu();
}

void ColoredWarningMenu::DisplayWarningMenu() {
    // The base version calls this class's SetButton, so the buttons are painted during this call.
    // The colours below are applied even when no settings exist yet.
    WarningMenu::DisplayWarningMenu();
    if (Image* image = warningBackground.Get())
        image->SetColor(currentColorSettings.darkBase.ToColor());
    if (Image* image = warningInside.Get()) image->SetColor(currentColorSettings.accent.ToColor());
    if (Text* text = description.Get()) text->SetColor(currentColorSettings.highlight.ToColor());
}

void ColoredWarningMenu::SetButton(const ButtonSetting& setting, Button& button, Text& buttonText) {
    WarningMenu::SetButton(setting, button, buttonText);
    if (Image* image = button.GetComponent<Image>()) {
        // The colour follows buttonType while the label follows buttonCommand, so a button can
        // read "proceed" and still have the cancel colour.
        Color32 color = setting.buttonType == ButtonType::cancel
                            ? currentColorSettings.accent
                            : currentColorSettings.negitiveAccent;
        image->SetColor(color.ToColor());
    }
    buttonText.SetColor(currentColorSettings.highlight.ToColor());
}

}  // namespace twinless

/*
 * Puts each row's button and switch to work on the saved access settings. Start wires the buttons
 * to Toggle and sets the switches. Toggle flips one setting, saves it and has ShowSettings read
 * the switches back from the store, so the switches keep no state of their own.
 */
#include "menus/AccessOptionsMenu.h"

#include "audio/AudioManager.h"
#include "menus/MenuManager.h"
#include "persistence/GameState.h"
#include "persistence/GameStateComponent.h"
#include "platform/core/Engine.h"
#include "platform/l10n/Localization.h"

namespace twinless {

void AccessOptionsMenu::Start() {
    ColoredMenu::Start();
    Ref<AccessOptionsMenu> self = this;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (Button* button = rows[i].button.Get()) {
            // The handler holds a Ref and its own copy of the index, so a click after the menu is
            // destroyed does nothing.
            button->OnClick().Subscribe([self, i] {
                if (self) self->Toggle(i);
            });
        }
    }
    ShowSettings();
}

void AccessOptionsMenu::ShowSettings() {
    const std::shared_ptr<AccessSettings> settings = FindAccessSettings(GetEngine());
    // A row without a field, or a missing settings object, shows its switch as off.
    for (const Row& row : rows)
        if (Switch* toggle = row.toggle.Get())
            toggle->SetOn(settings && row.field && (*settings).*row.field);
}

void AccessOptionsMenu::Toggle(size_t index) {
    GameStateComponent* store = FindStore(GetEngine());
    std::shared_ptr<AccessSettings> settings = store ? store->Store().AccessSettings() : nullptr;
    if (!settings || index >= rows.size() || !rows[index].field) return;
    // A reference into the settings object, so flipping it changes the very object that is saved
    // below.
    bool& value = (*settings).*rows[index].field;
    value = !value;
    PlayGameSound(GetEngine(),
                  value ? AudioManager::Sound::menuPositive : AudioManager::Sound::menuNegitive);
    store->Store().SaveData(settings);
    ShowSettings();
}

void AccessOptionsMenu::CloseMenu() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuNegitive);
    if (MenuManager* menus = menuManager.Get()) menus->Close();
}

void AccessOptionsMenu::DisplayColors(const ColorSettings& colors) {
    if (Image* back = background.Get()) back->SetColor(colors.darkBase.ToColor());
    if (Image* front = forground.Get()) front->SetColor(colors.midBase.ToColor());
}

}  // namespace twinless

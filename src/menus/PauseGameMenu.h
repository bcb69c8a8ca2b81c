#pragma once
// PauseGameMenu: shown when the application was interrupted. While it is open the game's time
// stands still and every sound is muted; its own closing lets both back.
#include "menus/ColoredMenu.h"

namespace twinless {

class MenuManager;

class PauseGameMenu : public ColoredMenu {
  public:
    void DidOpen() override;
    void Close(bool shouldDestroy, bool animate) override;
    // Its button: closes it through the menu manager.
    void Close();
    bool Frozen() const { return frozen; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    // Time running and sound back; true when it had been frozen or muted by this menu.
    void Restore();

    bool muted = false;
    bool frozen = false;
};

}  // namespace twinless

#pragma once
// HiddenUnderMenus: content of the game's own layer (the start banner) that stays out of sight
// while any menu is open over it, so that none of it shows around a card's edges; it plays on
// unseen, and shows again as the last menu closes.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"

namespace twinless {

class MenuStack;

class HiddenUnderMenus : public Component {
  public:
    bool Hidden() const { return hidden; }

    // Set in the scene: the menus it hides under.
    Ref<MenuStack> stack;

  protected:
    void Awake() override;
    void Update() override;

  private:
    Ref<CanvasGroup> group;
    bool hidden = false;
};

}  // namespace twinless

#pragma once
// PlayerInputCoordinator ties the input gate to the scene's menu stack: input pauses when the
// first menu opens and resumes when the last one closes.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace twinless {

class MenuStack;

class PlayerInputCoordinator : public Component {
  public:
    // Set in the scene: the menus that pause the input while any is open.
    Ref<MenuStack> menuStack;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    EventHandle started = 0;
    EventHandle ended = 0;
};

}  // namespace twinless

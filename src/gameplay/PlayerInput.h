#pragma once
// PlayerInput: the base of every object whose reaction to the player can be paused while a menu
// is open (pieces on the board, the board's frame, the game timer, the praise timer). Each one
// checks its own flag; the input gate calls EnableInput/DisableInput on all of them when the menu
// stack ends or starts. The flag is true when the object is created, whatever the gate's state:
// an object made while input is paused is paused only by the gate's next call.
#include "platform/core/Component.h"

namespace twinless {

class PlayerInput : public Component {
  public:
    virtual void EnableInput();
    virtual void DisableInput();
    bool PlayerInputsEnabled() const { return playerInputsEnabled; }

  protected:
    // Subclasses that override these call the base: this is where an object joins and leaves the
    // input gate's list.
    void Awake() override;
    void OnDestroy() override;

    bool playerInputsEnabled = true;
};

}  // namespace twinless

#pragma once
// What an item on screen offers the code that owns it: binding a piece and a listener, and the
// looks the game asks for (highlighted, locked, new, hidden). DidSelect is the tap entry point.
#include "gameplay/GamePlayState.h"
#include "model/CollectableState.h"

namespace twinless {

class ICollectable {
  public:
    virtual ~ICollectable() = default;
    // `collectableListener` may be null: such an item never reports a tap.
    virtual void ConstructCollectable(ICollectableStatePtr state,
                                      ICollectableListener* collectableListener) = 0;
    virtual void Highlight() = 0;
    virtual void ShowLocked() = 0;
    virtual void ShowNew() = 0;
    virtual void Hide() = 0;
    virtual void DidSelect() = 0;
};

}  // namespace twinless

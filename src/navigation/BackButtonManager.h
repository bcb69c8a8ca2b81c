#pragma once
// BackButtonManager: reads the device's back key once a frame and offers each press to the back
// listeners of the scene: those it found when it started, then those that subscribed since (menus
// made later, such as a tutorial). Exactly one of them acts on a press: the first that says the
// press is its own. The others do not hear it, so a listener that closes the top menu never lets
// the one beneath, now uncovered, answer the same press too.
#include <vector>

#include "navigation/SceneNavigation.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twinless {

class BackButtonManager : public Component {
  public:
    // A listener already in the list is not added twice.
    void Subscribe(IBackListener& listener);
    void Unsubscribe(IBackListener& listener);
    void BackPressed();

  protected:
    void Start() override;
    void Update() override;

  private:
    struct Entry {
        Ref<Component> owner;
        bool sceneObject;  // then it is called only while owner lives
        IBackListener* listener;
    };
    std::vector<Entry> backListeners;
};

}  // namespace twinless

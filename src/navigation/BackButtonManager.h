#pragma once
// BackButtonManager: reads the device's back key once a frame and hands each press to every back
// listener of the scene: those it found when it started, then those that subscribed since (menus
// made later, such as a tutorial). Each listener decides whether the press concerns it.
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

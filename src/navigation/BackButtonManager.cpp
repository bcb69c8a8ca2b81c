#include "navigation/BackButtonManager.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace twinless {

void BackButtonManager::Start() {
    std::vector<IBackListener*> found;
    GetEngine().FindAll(found);
    for (IBackListener* listener : found) Subscribe(*listener);
}

void BackButtonManager::Subscribe(IBackListener& listener) {
    for (const Entry& entry : backListeners) {
        if (entry.listener == &listener) return;
    }
    auto* component = dynamic_cast<Component*>(&listener);
    backListeners.push_back({Ref<Component>(component), component != nullptr, &listener});
}

void BackButtonManager::Unsubscribe(IBackListener& listener) {
    std::erase_if(backListeners,
                  [&listener](const Entry& entry) { return entry.listener == &listener; });
}

void BackButtonManager::Update() {
    if (GetEngine().GetInput().BackKeyDown()) BackPressed();
}

void BackButtonManager::BackPressed() {
    for (const Entry& entry : backListeners) {
        if (entry.sceneObject && !entry.owner) continue;  // destroyed, not yet unsubscribed
        if (!entry.listener->HandlesBack()) continue;
        // Back may unsubscribe listeners (a closed tutorial) and so move the list: the walk ends
        // here, before the list is read again.
        IBackListener* chosen = entry.listener;
        chosen->Back();
        return;
    }
}

}  // namespace twinless

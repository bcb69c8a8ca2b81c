#include "theme/ColorContextManager.h"

#include <algorithm>
#include <stdexcept>

#include "persistence/GameStateComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "theme/ColorSettingLibrary.h"

namespace twinless {

void ColorContextManager::Subscribe(IColoredByContext& subscriber) {
    if (IsSubscribed(subscriber)) {
        Log::Warning("Interface attempted to resubscribe.");
        return;
    }
    // Painted before it joins, so an element never shows a palette older than the current one.
    subscriber.DisplayColors(currentColorSettings);
    coloredByContextItems.push_back(&subscriber);
}

void ColorContextManager::Unsubscribe(IColoredByContext& unsubsriber) {
    // Elements are matched by address, and erasing keeps the others in their order.
    auto it = std::find(coloredByContextItems.begin(), coloredByContextItems.end(), &unsubsriber);
    if (it != coloredByContextItems.end()) coloredByContextItems.erase(it);
}

bool ColorContextManager::IsSubscribed(const IColoredByContext& element) const {
    return std::find(coloredByContextItems.begin(), coloredByContextItems.end(), &element) !=
           coloredByContextItems.end();
}

void ColorContextManager::UpdateColor(const ColorSettings& colorSettings) {
    currentColorSettings = colorSettings;
    ++paints;
    // Painting registers and deregisters nothing, so the list stays as it is during the loop.
    for (IColoredByContext* item : coloredByContextItems) item->DisplayColors(currentColorSettings);
}

void ColorContextManager::UpdateColorToCollectable(CollectableType collectable) {
    UpdateColor(ColorSettingLibrary::instance().SettingsForCollectable(collectable));
}

void ColorContextManager::StateUpdated(std::shared_ptr<GameData> newState) {
    // A null state leaves the palette as it is.
    if (newState) UpdateColorToCollectable(newState->selectedType);
}

void ColorContextManager::Start() {
    if (!followsGameProgress) return;
    if (!gameState) {
        if (GameStateComponent* store = FindStore(GetEngine())) gameState = &store->Store();
    }
    if (!gameState)
        throw std::runtime_error("no GameState in the scene for the colour context to follow");
    subscribedToStore = true;
    gameState->Subscribe<GameData>(*this);
}

void ColorContextManager::OnDestroy() {
    if (gameState && subscribedToStore) gameState->Unsubscribe<GameData>(*this);
    subscribedToStore = false;
}

ColorContextManager* FindColorContext(const Component& component) {
    ColorContextManager* first = component.GetEngine().FindFirst<ColorContextManager>();
    // Only contexts that hold a palette of their own sit on parts of a scene: the walk up the
    // tree, dearer than the search from the root, is left to their scenes.
    if (first && !first->followsGameProgress) {
        if (ColorContextManager* near = component.GetComponentInParent<ColorContextManager>())
            return near;
    }
    return first;
}

}  // namespace twinless

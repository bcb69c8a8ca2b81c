/*
 * Finds the display information of a piece's set and passes requests for templates and proportions
 * on to it. It also keeps drawn pieces in step with the access settings: Start notes whether
 * symbols are shown and subscribes, StateUpdated redraws when that answer changes, and OnDestroy
 * unsubscribes.
 */
#include "presentation/DisplayFactory.h"

#include <stdexcept>

#include "persistence/GameStateAccess.h"
#include "persistence/GameStateComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "presentation/CollectableDisplay.h"

namespace twinless {

namespace {

// Skips empty entries and returns the first match, or null. The return type is deduced from
// front() without calling it, so an empty list is fine.
template <class List>
auto FindFor(List& displayInfo, CollectableType type) -> decltype(displayInfo.front().get()) {
    for (auto& entry : displayInfo) {
        if (entry && entry->CollectableType() == type) return entry.get();
    }
    return nullptr;
}

}  // namespace

ViewTemplate& DisplayFactory::GetDisplayObject(const ICollectableState& collectableState) {
    CollectableDisplayData* info = FindFor(displayInfo, collectableState.CollectableType());
    if (!info) {
        throw std::out_of_range(
            "No display information for the set " +
            std::string(CollectableTypeName(collectableState.CollectableType())));
    }
    return info->GetDisplayObject(collectableState);
}

float DisplayFactory::GetHeightWidthRatio(const ICollectableState* collectableState) const {
    if (!collectableState) {
        Log::Error("No piece to find the picture proportions of; using 1");
        return 1;
    }
    const CollectableDisplayData* info = FindFor(displayInfo, collectableState->CollectableType());
    if (!info) {
        Log::Error(Log::Format("No display information for the set {0}; using 1",
                               CollectableTypeName(collectableState->CollectableType())));
        return 1;
    }
    return info->HeightWidthRatio();
}

bool DisplayFactory::ColorSymbolsShown() const {
    if (alwaysShowColorSymbols) return true;
    const auto settings = FindAccessSettings(GetEngine());
    return settings && settings->colorSymbols;
}

void DisplayFactory::Start() {
    // Taken before subscribing, so that StateUpdated has a real value to compare with.
    symbolsShown = ColorSymbolsShown();
    if (GameStateComponent* found = FindStore(GetEngine())) {
        // Remembered so that OnDestroy unsubscribes from this same store; without one the
        // reference stays null and nothing is undone.
        store = found;
        found->Store().Subscribe<AccessSettings>(*this);
    }
}

void DisplayFactory::OnDestroy() {
    if (GameStateComponent* found = store.Get()) found->Store().Unsubscribe<AccessSettings>(*this);
}

// The argument is ignored and the answer asked of ColorSymbolsShown, so that
// alwaysShowColorSymbols still overrides the settings.
void DisplayFactory::StateUpdated(std::shared_ptr<AccessSettings>) {
    const bool shown = ColorSymbolsShown();
    // Other access settings can change too; those updates must not redraw every piece.
    if (shown == symbolsShown) return;
    symbolsShown = shown;
    // Hidden pieces too (a results menu under the pause menu): they are shown again as they are.
    std::vector<CollectableDisplay*> layers;
    GetEngine().SceneRoot().GetComponentsInChildren(layers, true);
    for (CollectableDisplay* layer : layers) {
        // The search covers the whole scene, so pieces drawn through another factory are left to
        // that one.
        if (layer->GetDisplayFactory() == this) layer->ShowColorSymbols();
    }
}

}  // namespace twinless

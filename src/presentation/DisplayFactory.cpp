/*
 * Routes a piece to the display information of its set. Both lookups go through FindFor, which
 * answers a miss with null and leaves the response to its caller: drawing cannot go on without a
 * template and throws, while layout can carry on with square proportions.
 */
#include "presentation/DisplayFactory.h"

#include <stdexcept>

#include "persistence/GameStateAccess.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace twinless {

namespace {

// A template so that the const and the non-const method can share it. The front() in the return
// type is never evaluated, so an empty list is fine, and empty entries are skipped.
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
    // Checked first, so the scene's choice holds even when there are no settings to read.
    if (alwaysShowColorSymbols) return true;
    const auto settings = FindAccessSettings(GetEngine());
    return settings && settings->colorSymbols;
}

}  // namespace twinless

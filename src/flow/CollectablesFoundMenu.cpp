/*
 * Lays out the pieces the collection manager holds in the results grid when the menu starts and
 * marks the new ones. Start copies the states into a plain list for ShowCollectablesFound, which
 * needs the manager again to tell which pieces are new.
 */
#include "flow/CollectablesFoundMenu.h"

#include <vector>

#include "flow/ResultsCardColors.h"
#include "gameplay/CollectionManager.h"
#include "platform/core/Engine.h"
#include "presentation/CollectableGridDisplay.h"

namespace twinless {

void CollectablesFoundMenu::Start() {
    ColoredMenu::Start();
    CollectionManager* collection = collectionManager.Get();
    if (!collection) return;
    std::vector<ICollectableStatePtr> pieces;
    for (const auto& found : collection->CollectedStates())
        pieces.push_back(found.collectableState);
    ShowCollectablesFound(pieces);
}

// The text for an empty game shows exactly when the list is empty. It is set before the grid is
// looked up, so it is right even with no grid.
void CollectablesFoundMenu::ShowCollectablesFound(const std::vector<ICollectableStatePtr>& pieces) {
    if (Text* text = noCollectablesText.Get()) text->GetNode().SetActive(pieces.empty());
    CollectableGridDisplay* grid = collectableGridDisplay.Get();
    CollectionManager* collection = collectionManager.Get();
    if (!grid || !collection) return;
    for (const Ref<Collectable>& ref : grid->SetGridObjects(pieces, nullptr)) {
        Collectable* item = ref.Get();
        // An item can be gone or hold no state, so both are tested before the state is
        // dereferenced.
        if (item && item->State() && collection->IsNewCollecable(*item->State())) item->ShowNew();
    }
}

void CollectablesFoundMenu::DisplayColors(const ColorSettings& colors) {
    if (Text* text = noCollectablesText.Get()) text->SetColor(colors.darkBase.ToColor());
    if (Image* image = backgroundImage.Get()) image->SetColor(ResultsCardColor(colors));
    if (Image* image = insideImage.Get()) image->SetColor(ResultsPanelColor(colors));
    if (Text* text = titleText.Get()) text->SetColor(colors.highlight.ToColor());
}

}  // namespace twinless

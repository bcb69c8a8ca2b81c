#pragma once
// The game scene's progression pieces: the set selection menu and its buttons, the tutorial menu
// and the tutorial list, the buttons that open them, and their records in the assets registry
// (tutorial books and names).
#include <vector>

#include "content/GameAssets.h"
#include "menus/Menu.h"
#include "platform/core/Template.h"
#include "platform/ui/Button.h"

namespace twinless {

class MenuManager;

// The four tutorial books and the tutorials' names.
void FillProgressionAssets(GameAssets& assets);

Template<Menu> CollectableSelectionMenuTemplate();
Template<Menu> TutorialMenuTemplate();
Template<Menu> TutorialListMenuTemplate();

// The set button (the selected set's icon, opening the selection) and the help button (opening
// the tutorial list), placed in the top right corner of `hud`; answers the two buttons.
std::vector<Ref<Button>> AddProgressionButtons(Node& hud, MenuManager& menus);

}  // namespace twinless

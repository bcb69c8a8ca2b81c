#pragma once
// Menu templates more than one scene opens: the confirmation, the score table of every set, the
// pause menu with its options and accessibility switches, the pause-game menu shown after an
// interruption and the exit confirmation.
#include <string>
#include <vector>

#include "menus/Menu.h"
#include "menus/ScoreMenu.h"
#include "menus/WarningMenu.h"
#include "platform/core/Template.h"

namespace twinless {

// A confirmation of a step that loses something (leaving a running game, switching its set):
// cancel on the left, the safe choice, and a destructive proceed on the right; no close button.
WarningMenuConfig ProceedWarning(std::vector<std::string> description);
Template<Menu> WarningMenuTemplate();
Template<ScoreLabel> ScoreRowTemplate();
// The table of one set's best scores inside `parent`, rows from the row template.
ScoreMenu& AddScoreTable(Node& parent);
Template<Menu> CollectableScoreMenuTemplate();
Template<Menu> PauseMenuTemplate();
// The accessibility switches the pause menu opens.
Template<Menu> AccessMenuTemplate();
Template<Menu> PauseGameMenuTemplate();
// The player's statistics with their two charts; the main menu and the pause menu open it.
Template<Menu> StatisticsMenuTemplate();
Template<Menu> ExitGameMenuTemplate();

}  // namespace twinless

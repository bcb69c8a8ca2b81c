#include "app/runner/GameDriver.h"
#include "app/runner/HeadlessDriver.h"

namespace twinless {

void AddGalleryDriverMembers(HeadlessDriver& driver);
void AddProgressionDriverMembers(HeadlessDriver& driver, App& app);
void AddAppDriverMembers(HeadlessDriver& driver, App& app);
void AddFeedbackDriverMembers(HeadlessDriver& driver);

void AddGameDriverExtensions(HeadlessDriver& driver, App& app) {
    AddGalleryDriverMembers(driver);
    AddGameDriverMembers(driver, app);
    AddFeedbackDriverMembers(driver);
    AddProgressionDriverMembers(driver, app);
    AddAppDriverMembers(driver, app);
    // The game's scenes add their members (flow, play, board, menus, ...) and commands
    // (tap-piece, tap-unique, tap-twin) here.
}

}  // namespace twinless

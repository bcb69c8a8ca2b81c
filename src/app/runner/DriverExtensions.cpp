#include "app/runner/HeadlessDriver.h"

namespace twinless {

void AddGalleryDriverMembers(HeadlessDriver& driver);

void AddGameDriverExtensions(HeadlessDriver& driver, App&) {
    AddGalleryDriverMembers(driver);
    // The game's scenes add their members (flow, play, board, menus, ...) and commands
    // (tap-piece, tap-unique, tap-twin) here.
}

}  // namespace twinless

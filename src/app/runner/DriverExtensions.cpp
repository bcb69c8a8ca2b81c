#include "app/runner/HeadlessDriver.h"

namespace twinless {

void AddGameDriverExtensions(HeadlessDriver&, App&) {
    // The game's scenes add their members (flow, play, board, menus, ...) and commands
    // (tap-piece, tap-unique, tap-twin) here.
}

}  // namespace twinless

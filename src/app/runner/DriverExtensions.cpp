#include "app/runner/GameDriver.h"
#include "app/runner/HeadlessDriver.h"

namespace twinless {

void AddGalleryDriverMembers(HeadlessDriver& driver);
void AddProgressionDriverMembers(HeadlessDriver& driver, App& app);
void AddAppDriverMembers(HeadlessDriver& driver, App& app);
void AddFeedbackDriverMembers(HeadlessDriver& driver);
void AddDailyDriverMembers(HeadlessDriver& driver, App& app);

void AddGameDriverExtensions(HeadlessDriver& driver, App& app) {
#ifndef __EMSCRIPTEN__
    // The gallery, the feedback's frame-by-frame record and the progression's report are read
    // only by the desktop's end-to-end stages; the page, whose every visit downloads the protocol,
    // leaves them out.
    AddGalleryDriverMembers(driver);
#endif
    AddGameDriverMembers(driver, app);
#ifndef __EMSCRIPTEN__
    AddFeedbackDriverMembers(driver);
    AddProgressionDriverMembers(driver, app);
#endif
    AddAppDriverMembers(driver, app);
    AddDailyDriverMembers(driver, app);
    // The game's scenes add their members (flow, play, board, menus, ...) and commands
    // (tap-piece, tap-unique, tap-twin) here.
}

}  // namespace twinless

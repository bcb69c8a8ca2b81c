/*
 * Puts the text on SDL's clipboard and calls `done` exactly once, before Deliver returns.
 */
#include "platform/backends/sdl/SdlShareSheet.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace twinless {

void SdlShareSheet::Deliver(const std::string& text, Done done) {
    if (SDL_SetClipboardText(text.c_str()) == 0) {
        done(ShareOutcome::copied);
        return;
    }
    // Read before `done` runs, since further SDL calls could replace the error text.
    Log::Warning(std::string("The text could not be copied: ") + SDL_GetError());
    done(ShareOutcome::failed);
}

}  // namespace twinless

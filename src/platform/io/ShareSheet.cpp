/*
 * Share records the text and hands it to the virtual Deliver, whose answer is stored before the
 * caller's callback runs, so that callback already sees the new outcome.
 */
#include "platform/io/ShareSheet.h"

#include "platform/core/Engine.h"

namespace twinless {

const char* ShareOutcomeName(ShareOutcome outcome) {
    switch (outcome) {
        case ShareOutcome::shared:
            return "shared";
        case ShareOutcome::copied:
            return "copied";
        case ShareOutcome::cancelled:
            return "cancelled";
        case ShareOutcome::failed:
            return "failed";
    }
    return "failed";
}

void ShareSheet::Share(const std::string& text, Done done) {
    lastText = text;
    // Cleared before Deliver, which may answer at once; clearing afterwards would wipe that
    // answer.
    lastOutcome.reset();
    Deliver(text, [this, done = std::move(done)](ShareOutcome outcome) {
        lastOutcome = outcome;
        if (done) done(outcome);
    });
}

ShareSheet& Sharing(Engine& engine) {
    return engine.GetServices().Get<ShareSheet>();
}

}  // namespace twinless

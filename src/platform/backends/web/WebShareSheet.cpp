#include "platform/backends/web/WebShareSheet.h"

#include <vector>

#include "platform/backends/web/Bridge.h"

namespace twinless {

struct WebShareSheet::Pending {
    WebShareSheet* owner;
    Done done;
};

namespace {

ShareOutcome OutcomeOf(int outcome) {
    switch (outcome) {
        case 1:
            return ShareOutcome::shared;
        case 2:
            return ShareOutcome::copied;
        case 3:
            return ShareOutcome::cancelled;
        default:
            return ShareOutcome::failed;
    }
}

}  // namespace

WebShareSheet::~WebShareSheet() {
    // An answer still to come finds no sheet and is dropped.
    if (pending) pending->owner = nullptr;
}

std::string WebShareSheet::PageAddress() const {
    std::vector<char> buffer(512);
    int length = twinless_bridge_page_address(buffer.data(), int(buffer.size()));
    if (length >= int(buffer.size())) {
        buffer.resize(size_t(length) + 1);
        length = twinless_bridge_page_address(buffer.data(), int(buffer.size()));
    }
    return std::string(buffer.data(), size_t(length));
}

void WebShareSheet::Deliver(const std::string& text, Done done) {
    // A second tap while the sheet is open waits for nothing: the browser refuses a second share.
    if (pending) {
        done(ShareOutcome::failed);
        return;
    }
    pending = new Pending{this, std::move(done)};
    twinless_bridge_share(text.c_str(), Answered, pending);
}

void WebShareSheet::Answered(void* user, int outcome) {
    auto* answered = static_cast<Pending*>(user);
    if (WebShareSheet* owner = answered->owner) {
        owner->pending = nullptr;
        answered->done(OutcomeOf(outcome));
    }
    delete answered;
}

}  // namespace twinless

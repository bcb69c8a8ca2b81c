/*
 * Keeps one listener for the whole program; setting another replaces it, and an empty one makes
 * notifying do nothing.
 */
#include "platform/io/DataWritten.h"

#include <utility>

namespace twinless {
namespace {
std::function<void()>& Listener() {
    static std::function<void()> listener;
    return listener;
}
}  // namespace

void SetDataWrittenListener(std::function<void()> listener) {
    Listener() = std::move(listener);
}

void NotifyDataWritten() {
    if (Listener()) Listener()();
}

}  // namespace twinless

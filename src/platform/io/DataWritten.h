#pragma once
// Whom to tell when a saved document has been written to the data directory. The web build's data
// directory lives in memory and reaches the browser's storage only when it is copied there, so its
// entry point sets a listener that starts the copy; elsewhere nobody listens.
#include <functional>

namespace twinless {

void SetDataWrittenListener(std::function<void()> listener);
// Runs the listener, if one is set.
void NotifyDataWritten();

}  // namespace twinless

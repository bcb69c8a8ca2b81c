#pragma once
// SIGINT, SIGTERM and SIGHUP (a terminal closed, a service stopped) end the game the way quitting
// does: the loops that run frames see StopSignalled() and return, and the saves still on their way
// are flushed on the ordinary way out, instead of the process dying with them.
namespace twinless {

// Installs the handlers (once; no effect on the web, which has no signals).
void StopOnSignals();
// Whether one of those signals has arrived.
bool StopSignalled();
// The signal that arrived, 0 when none.
int StopSignalNumber();

}  // namespace twinless

#include "platform/core/StopSignal.h"

#include <csignal>
#include <initializer_list>

#ifndef __EMSCRIPTEN__
#include <signal.h>
#endif

namespace twinless {

namespace {
volatile std::sig_atomic_t arrived = 0;

#ifndef __EMSCRIPTEN__
void Note(int signal) {
    arrived = signal;
}
#endif
}  // namespace

void StopOnSignals() {
#ifndef __EMSCRIPTEN__
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a read of the driver's commands is interrupted, so its loop ends too.
    action.sa_flags = 0;
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
#endif
}

bool StopSignalled() {
    return arrived != 0;
}

int StopSignalNumber() {
    return int(arrived);
}

}  // namespace twinless

// Outside addresses backend: hands an address to the desktop's opener; decides nothing about
// which addresses the game opens.
//
// Features:
//  [x] xdg-open found on the PATH and started with posix_spawnp: no shell, the address is one
//      argument exactly as given
//  [x] refuses what an opener could take for something else: empty, a leading '-' (an option),
//      control characters (a second line)
//  [x] the opener is reaped in the background; the game never waits for it
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "platform/backends/desktop/ExternalAddress.h"
#include "platform/core/Log.h"

extern char** environ;

namespace twinless {

namespace {
bool Acceptable(const std::string& address) {
    if (address.empty() || address.front() == '-') return false;
    for (unsigned char c : address)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}
}  // namespace

bool OpenExternalAddress(const std::string& address) {
    if (!Acceptable(address)) {
        Log::Warning("Refused to open the address " + address);
        return false;
    }
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("Cannot start xdg-open to open " + address);
        return false;
    }
    // Reaped in the background so the opener never lingers as a zombie.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace twinless

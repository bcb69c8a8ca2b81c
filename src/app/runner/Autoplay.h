#pragma once
// The soak: plays whole games with a simple player (mostly right, sometimes wrong, sometimes idle,
// slower as the score grows so every game ends) and steps through the results each time. Returns
// the process's exit code: non-zero when any error was logged once the scene had started.
#include <iosfwd>

namespace twinless {

class HeadlessDriver;

int Autoplay(HeadlessDriver& driver, int games, std::ostream& report);

}  // namespace twinless

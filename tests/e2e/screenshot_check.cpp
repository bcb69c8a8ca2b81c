// Checks a screenshot the game wrote: the window's portrait size and a drawn picture (the
// demonstration scene's title, button and counter are several colours on a plain background).
//   screenshot_check SCREENSHOT.png STARTUP_LOG
// STARTUP_LOG holds what `twinless --exit-after-first-frame` printed.
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "PixelChecks.h"

using namespace twinless;
using namespace twinless::e2e;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: screenshot_check SCREENSHOT.png STARTUP_LOG\n");
        return 2;
    }
    Tally tally;
    std::string error;
    auto shot = LoadPng(argv[1], &error);
    tally.Check(shot.has_value(), "twinless --screenshot wrote a PNG " + error);
    if (shot) {
        tally.Check(shot->width == 540 && shot->height == 960,
                    std::string("the screenshot is 540 x 960: ") + std::to_string(shot->width) +
                        std::string(" x ") + std::to_string(shot->height));
        std::set<uint32_t> colours;
        for (int y = 0; y < shot->height; y += 4)
            for (int x = 0; x < shot->width; x += 4) {
                const uint8_t* p = shot->Pixel(x, y);
                colours.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
            }
        tally.Check(colours.size() >= 3, std::string("the scene is drawn (") +
                                             std::to_string(colours.size()) + " colours)");
    }
    std::ifstream log(argv[2]);
    std::string line, timing;
    while (std::getline(log, line))
        if (line.rfind("first frame presented", 0) == 0) timing = line;
    tally.Check(!timing.empty(),
                "--exit-after-first-frame reports the time to the first frame: " + timing);
    std::printf("app: %d passed, %d failed\n", tally.passed, tally.failed);
    return tally.failed == 0 ? 0 : 1;
}

// twinless: the game. Without options it opens the desktop window; `--screenshot FILE --frames N`
// renders N frames and writes the last as a PNG; `--exit-after-first-frame` prints the time from
// process start to the first presented frame. `--headless` runs it without a window or sound,
// driven by automation commands on stdin (docs/automation.md). `--gallery SET` (or `all`) opens the
// gallery of a set's pieces, or the contact sheet of the eight sets, instead of the game.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#ifdef TWINLESS_DESKTOP
#include "app/desktop/DesktopRunner.h"
#endif
#include "app/runner/App.h"
#include "app/runner/HeadlessDriver.h"
#include "platform/core/Log.h"
#include "scenes/GalleryScene.h"

using namespace twinless;

namespace {

constexpr const char* usage =
    "usage: twinless [--screenshot FILE] [--frames N] [--exit-after-first-frame] [OPTIONS]\n"
    "       twinless --headless [OPTIONS]\n"
    "       twinless --gallery SET|all [--screenshot FILE] [OPTIONS]\n"
    "options: [--data-dir DIR] [--seed N] [--scene NAME] [--assets-dir DIR] [--language LANG]";

struct Arguments {
    bool headless = false;
    AppOptions options;
    std::string screenshot;
    int frames = 0;
    bool exitAfterFirstFrame = false;
    bool gallery = false;
};

// Reads the arguments; returns an empty string or the reason they are refused.
std::string Parse(const std::vector<std::string>& args, Arguments& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--headless") {
            out.headless = true;
            continue;
        }
        if (name == "--exit-after-first-frame") {
            out.exitAfterFirstFrame = true;
            continue;
        }
        if (name != "--data-dir" && name != "--seed" && name != "--scene" && name != "--assets-dir" &&
            name != "--language" && name != "--screenshot" && name != "--frames" && name != "--gallery") {
            return "unknown option '" + name + "'";
        }
        if (i + 1 >= args.size()) return name + " needs a value";
        const std::string& value = args[++i];
        if (name == "--screenshot") out.screenshot = value;
        if (name == "--gallery") {
            out.gallery = true;
            out.options.scene = GallerySceneName(value);
            if (out.options.scene.empty()) return "--gallery needs a set name (seashell, gem, ...) or all, not '" + value + "'";
        }
        if (name == "--frames") {
            try {
                size_t used = 0;
                const long frames = std::stol(value, &used);
                if (used != value.size() || frames < 1 || frames > 1000000) throw std::out_of_range("frames");
                out.frames = int(frames);
            } catch (const std::exception&) {
                return "--frames needs a whole number from 1 to 1000000, not '" + value + "'";
            }
        }
        if (name == "--data-dir") out.options.dataDir = value;
        if (name == "--scene") out.options.scene = value;
        if (name == "--assets-dir") out.options.assetsDir = value;
        if (name == "--language") out.options.language = value;
        if (name == "--seed") {
            try {
                size_t used = 0;
                unsigned long long seed = std::stoull(value, &used);
                if (used != value.size() || value[0] == '-') throw std::invalid_argument("sign");
                out.options.seed = seed;
            } catch (const std::exception&) {
                return "--seed needs a whole number from 0 to 18446744073709551615, not '" + value + "'";
            }
        }
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    if (std::string error = Parse({argv + 1, argv + argc}, arguments); !error.empty()) {
        std::cerr << "twinless: " << error << '\n' << usage << '\n';
        return 2;
    }
    if (arguments.headless && (!arguments.screenshot.empty() || arguments.frames > 0 || arguments.exitAfterFirstFrame)) {
        std::cerr << "twinless: --screenshot, --frames and --exit-after-first-frame need the window; "
                     "the headless runner has its own screenshot and frames commands\n";
        return 2;
    }
    if (!arguments.headless) {
#ifdef TWINLESS_DESKTOP
        try {
            // A screenshot without a frame count is of the first frame; a gallery lays its pieces
            // out once the screen's size is known and draws them a frame later, so its picture is
            // of the fifth.
            const int firstShown = arguments.gallery ? 5 : 1;
            const int frames = arguments.frames > 0 || arguments.screenshot.empty() ? arguments.frames : firstShown;
            return RunDesktop(arguments.options, {arguments.screenshot, frames, arguments.exitAfterFirstFrame});
        } catch (const std::exception& error) {
            std::cerr << "twinless: " << error.what() << '\n';
            return 1;
        }
#else
        std::cerr << "twinless: this build has no window backend; run it with --headless\n" << usage << '\n';
        return 2;
#endif
    }
    try {
        App app(arguments.options);
        HeadlessDriver driver(app);
        return driver.Run(std::cin, std::cout);
    } catch (const std::exception& error) {
        std::cerr << "twinless: " << error.what() << '\n';
        return 1;
    }
}

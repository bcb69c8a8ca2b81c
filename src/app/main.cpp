// twinless: the game. `--headless` runs it without a window or sound, driven by automation
// commands on stdin (docs/automation.md). The desktop window comes from a window backend that
// plugs into App (its renderer, audio device and input) and calls App::Frame from its loop.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/runner/App.h"
#include "app/runner/Autoplay.h"
#include "app/runner/HeadlessDriver.h"
#include "platform/core/Log.h"

using namespace twinless;

namespace {

constexpr const char* usage =
    "usage: twinless --headless [--data-dir DIR] [--seed N] [--scene NAME] [--assets-dir DIR] [--language LANG] [--autoplay GAMES]";

struct Arguments {
    bool headless = false;
    int autoplay = 0;
    AppOptions options;
};

// Reads the arguments; returns an empty string or the reason they are refused.
std::string Parse(const std::vector<std::string>& args, Arguments& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--headless") {
            out.headless = true;
            continue;
        }
        if (name == "--autoplay") {
            if (i + 1 >= args.size()) return name + " needs a value";
            const std::string& value = args[++i];
            try {
                size_t used = 0;
                int games = std::stoi(value, &used);
                if (used != value.size() || games < 1) throw std::invalid_argument("range");
                out.autoplay = games;
            } catch (const std::exception&) {
                return "--autoplay needs a number of games from 1, not '" + value + "'";
            }
            continue;
        }
        if (name != "--data-dir" && name != "--seed" && name != "--scene" && name != "--assets-dir" && name != "--language") {
            return "unknown option '" + name + "'";
        }
        if (i + 1 >= args.size()) return name + " needs a value";
        const std::string& value = args[++i];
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
    if (!arguments.headless) {
        std::cerr << "twinless: this build has no window backend yet; run it with --headless\n" << usage << '\n';
        return 2;
    }
    try {
        App app(arguments.options);
        HeadlessDriver driver(app);
        if (arguments.autoplay > 0) return Autoplay(driver, arguments.autoplay, std::cout);
        return driver.Run(std::cin, std::cout);
    } catch (const std::exception& error) {
        std::cerr << "twinless: " << error.what() << '\n';
        return 1;
    }
}

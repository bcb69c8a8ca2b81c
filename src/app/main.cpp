// twinless: the game. Without options it opens the desktop window on the main menu;
// `--screenshot FILE --frames N` renders N frames and writes the last as a PNG (a second's worth
// without --frames);
// `--exit-after-first-frame` prints the time from process start to the first presented frame.
// `--headless` runs it without a window or sound, driven by automation commands on stdin
// (docs/automation.md). `--gallery SET` (or `all`) opens the gallery of a set's pieces, or the
// contact sheet of the eight sets, instead of the game. `--help` lists every option from the table
// below.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/desktop/DesktopRunner.h"
#include "app/runner/App.h"
#include "app/runner/Autoplay.h"
#include "app/runner/HeadlessDriver.h"
#include "content/BuiltInAudio.h"
#include "persistence/AccessSettings.h"
#include "persistence/GameStateComponent.h"
#include "persistence/SaveServerAddress.h"
#include "platform/backends/desktop/CurlHttpClient.h"
#include "platform/core/Log.h"
#include "platform/core/StopSignal.h"
#include "platform/io/DataDirectory.h"
#include "platform/io/DataFolderLock.h"
#include "platform/io/InstalledAssets.h"
#include "platform/io/MotionPreference.h"
#include "scenes/GalleryScene.h"

using namespace twinless;

namespace {

struct Arguments {
    bool help = false;
    bool headless = false;
    int autoplay = 0;
    AppOptions options;
    std::string screenshot;
    int frames = 0;
    bool exitAfterFirstFrame = false;
    bool drive = false;
    bool realTime = false;
    bool gallery = false;
    int width = 0, height = 0;
    std::optional<std::string> saveServer;
};

// The player's save server, from --save-server or the data folder's setting: the store keeps its
// documents there as well as in the data folder. The client outlives the store.
std::unique_ptr<CurlHttpClient> UseSaveServer(Arguments& arguments) {
    const std::filesystem::path directory =
        arguments.options.dataDir.empty()
            ? DefaultDataDirectory(DataDirectoryEnvironment::FromProcess())
            : std::filesystem::path(arguments.options.dataDir);
    std::optional<std::string> address = PlayerSaveAddress(directory, arguments.saveServer);
    if (!address) return nullptr;
    auto http = std::make_unique<CurlHttpClient>();
    arguments.options.saveServerHttp = http.get();
    arguments.options.saveServerAddress = *address;
    // The key is the player's only credential: it is shown in the options, never logged.
    Log::Message("Save server " + address->substr(0, address->rfind('/')) + "/...");
    return http;
}

// A whole number from min to max, or the reason it is refused.
std::string WholeNumber(const std::string& option, const std::string& value, long long min,
                        long long max, long long& out) {
    try {
        size_t used = 0;
        long long number = std::stoll(value, &used);
        if (used == value.size() && number >= min && number <= max) {
            out = number;
            return {};
        }
    } catch (const std::exception&) {
    }
    return option + " needs a whole number from " + std::to_string(min) + " to " +
           std::to_string(max) + ", not '" + value + "'";
}

// One option: its name, its value's name ("" for a flag), what it does, and how it is read.
struct Option {
    const char* name;
    const char* value;
    const char* help;
    using Reader = std::function<std::string(const std::string& value, Arguments& out)>;
    Reader read;
};

// A flag: sets the field `field` names.
Option::Reader Flag(bool& (*field)(Arguments&)) {
    return [field](const std::string&, Arguments& out) {
        field(out) = true;
        return std::string();
    };
}

// What the game plays with: its folders, its texts, the scene and the save server.
std::vector<Option> GameOptions() {
    return {
        {"--help", "", "show this help and exit (also -h)",
         Flag([](Arguments& out) -> bool& { return out.help; })},
        {"--data-dir", "DIR",
         "where the saved progress lives (default: $XDG_DATA_HOME/twinless, else "
         "~/.local/share/twinless)",
         [](const std::string& v, Arguments& out) {
             out.options.dataDir = v;
             std::error_code ignored;
             if (std::filesystem::exists(v, ignored) &&
                 !std::filesystem::is_directory(v, ignored)) {
                 return "--data-dir needs a folder; '" + v + "' is a file";
             }
             return std::string();
         }},
        {"--assets-dir", "DIR",
         "the game's assets (default: $TWINLESS_ASSETS_DIR, else the installed or built assets)",
         [](const std::string& v, Arguments& out) {
             out.options.assetsDir = v;
             std::error_code ignored;
             if (!std::filesystem::is_directory(v, ignored))
                 return "--assets-dir needs an existing folder, not '" + v + "'";
             return std::string();
         }},
        {"--language", "LANG",
         "the language of the texts, de, en, es or fr (default: the options' choice, else from "
         "LANGUAGE, LC_ALL, LC_MESSAGES or LANG, English where the game has no texts in it)",
         [](const std::string& v, Arguments& out) {
             out.options.language = v;
             return std::string();
         }},
        {"--larger-text", "", "every text style one step larger",
         Flag([](Arguments& out) -> bool& { return out.options.largerText; })},
        {"--scene", "NAME",
         "the scene to open with: MainMenu (default), Game, Collection or Credits",
         [](const std::string& v, Arguments& out) {
             out.options.scene = v;
             return std::string();
         }},
        {"--gallery", "SET",
         "open the gallery of one set's pieces (seashell, gem, ...) or of all eight (all) instead "
         "of the game; SET-symbols (gem-symbols) shows the pieces' colour symbols",
         [](const std::string& v, Arguments& out) {
             out.gallery = true;
             const bool symbols = v.ends_with(kSymbolsSuffix);
             out.options.scene = GallerySceneName(
                 symbols ? v.substr(0, v.size() - std::string(kSymbolsSuffix).size()) : v, symbols);
             if (out.options.scene.empty())
                 return "--gallery needs a set name (seashell, gem, ...) or all, not '" + v + "'";
             return std::string();
         }},
        {"--seed", "N", "seed the game's random source (0 to 2^64 - 1) so a run can be repeated",
         [](const std::string& v, Arguments& out) {
             try {
                 size_t used = 0;
                 unsigned long long seed = std::stoull(v, &used);
                 if (used != v.size() || v.empty() || v[0] == '-')
                     throw std::invalid_argument("sign");
                 out.options.seed = seed;
                 return std::string();
             } catch (const std::exception&) {
                 return "--seed needs a whole number from 0 to 18446744073709551615, not '" + v +
                        "'";
             }
         }},
        {"--save-server", "URL",
         "keep the progress on this save server too (http(s)://HOST[/PATH]; default: the server in "
         "DIR/saveServer.json)",
         [](const std::string& v, Arguments& out) {
             if (!IsWebAddress(v))
                 return "--save-server needs an http:// or https:// address, not '" + v + "'";
             out.saveServer = v;
             return std::string();
         }},
    };
}

// How the game runs: headless or in a window, and what the window does.
std::vector<Option> RunnerOptions() {
    return {
        {"--headless", "",
         "no window and no sound: read automation commands on stdin, answer JSON on stdout",
         Flag([](Arguments& out) -> bool& { return out.headless; })},
        {"--autoplay", "GAMES",
         "with --headless: a simple player plays this many whole games, then the run ends",
         [](const std::string& v, Arguments& out) {
             long long games = 0;
             std::string error = WholeNumber("--autoplay", v, 1, 1000000, games);
             out.autoplay = int(games);
             return error;
         }},
        {"--screenshot", "FILE",
         "window only: write the last frame drawn as a PNG and exit (without --frames: a "
         "second in, once the scene has come in)",
         [](const std::string& v, Arguments& out) {
             out.screenshot = v;
             return std::string();
         }},
        {"--frames", "N",
         "window only: run N frames (1 to 1000000) on fixed 1/60 s steps, then exit",
         [](const std::string& v, Arguments& out) {
             long long frames = 0;
             std::string error = WholeNumber("--frames", v, 1, 1000000, frames);
             out.frames = int(frames);
             return error;
         }},
        {"--drive", "",
         "window only: automation commands on stdin, drawn in the window; screenshot FILE writes a "
         "PNG",
         Flag([](Arguments& out) -> bool& { return out.drive; })},
        {"--real-time", "",
         "with --drive: each frame also waits its 1/60 s on the wall clock, so sound keeps pace",
         Flag([](Arguments& out) -> bool& { return out.realTime; })},
        {"--window", "WxH",
         "window only: the window's size in pixels, e.g. 1280x720 (default 540x960)",
         [](const std::string& v, Arguments& out) {
             size_t x = v.find('x');
             long long w = 0, h = 0;
             std::string error = x == std::string::npos
                                     ? "--window needs WIDTHxHEIGHT, not '" + v + "'"
                                     : WholeNumber("--window", v.substr(0, x), 100, 16384, w);
             if (error.empty()) error = WholeNumber("--window", v.substr(x + 1), 100, 16384, h);
             out.width = int(w);
             out.height = int(h);
             return error;
         }},
        {"--exit-after-first-frame", "",
         "window only: print the time to the first frame and the memory in use, then exit",
         Flag([](Arguments& out) -> bool& { return out.exitAfterFirstFrame; })},
    };
}

const std::vector<Option>& Options() {
    static const std::vector<Option> options = [] {
        std::vector<Option> all = GameOptions();
        for (Option& option : RunnerOptions()) all.push_back(std::move(option));
        return all;
    }();
    return options;
}

std::string Usage() {
    std::string text =
        "usage: twinless [OPTIONS]             play in a window\n"
        "       twinless --headless [OPTIONS]  drive the game by automation commands "
        "(docs/automation.md)\n"
        "options:\n";
    for (const Option& option : Options()) {
        std::string left = std::string("  ") + option.name +
                           (*option.value ? std::string(" ") + option.value : "");
        if (left.size() < 28) left.resize(28, ' ');
        text += left + " " + option.help + "\n";
    }
    text += "Keys in the window: Escape is the back key; minimising the window pauses the game.\n";
    return text;
}

// Reads the arguments; returns an empty string or the reason they are refused.
std::string Parse(const std::vector<std::string>& args, Arguments& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        const Option* found = nullptr;
        for (const Option& option : Options()) {
            if (name == option.name || (name == "-h" && std::string(option.name) == "--help"))
                found = &option;
        }
        if (!found) return "unknown option '" + name + "'";
        std::string value;
        if (*found->value) {
            if (i + 1 >= args.size()) return name + " needs a value";
            value = args[++i];
            // An empty value is a slip (an unset shell variable), never a wish for the default: an
            // empty --data-dir must not quietly open the player's real progress.
            if (value.empty()) return name + " needs a " + found->value + ", not an empty value";
        }
        if (std::string error = found->read(value, out); !error.empty()) return error;
    }
    return {};
}

// The window's synthesised sounds are kept between runs; a data folder named on the command line
// keeps its own, so a test's run shares nothing with the player's cache.
std::optional<std::filesystem::path> SoundCacheFor(const Arguments& arguments) {
    try {
        return CacheDirectory(
            DataDirectoryEnvironment::FromProcess(),
            arguments.options.dataDir.empty()
                ? std::nullopt
                : std::optional<std::filesystem::path>(arguments.options.dataDir));
    } catch (const std::exception&) {
        // No home at all: the sounds are made at every start.
        return std::nullopt;
    }
}

// Why options that each read well do not go together, or "" when they do.
std::string RefusedTogether(const Arguments& arguments) {
    if (!arguments.options.language.empty()) {
        const std::string assets = arguments.options.assetsDir.empty()
                                       ? DefaultAssetsDirectory()
                                       : arguments.options.assetsDir;
        const std::vector<std::string> languages = App::Languages(assets);
        if (std::find(languages.begin(), languages.end(), arguments.options.language) ==
            languages.end()) {
            std::string known;
            for (const std::string& language : languages)
                known += (known.empty() ? "" : ", ") + language;
            return "--language " + arguments.options.language +
                   ": the game has no texts in it (it has: " + known + ")";
        }
    }
    if (arguments.headless &&
        (!arguments.screenshot.empty() || arguments.frames > 0 || arguments.exitAfterFirstFrame ||
         arguments.drive || arguments.width > 0)) {
        return "--screenshot, --frames, --drive, --window and --exit-after-first-frame need the "
               "window; the headless runner has its own screenshot and frames commands";
    }
    if (arguments.autoplay > 0 && !arguments.headless)
        return "--autoplay runs headless; add --headless";
    return {};
}

int RunWindow(const Arguments& arguments, const std::optional<std::filesystem::path>& soundCache) {
    if (soundCache) UseSoundCache(*soundCache);
    try {
        // A screenshot without a frame count is of the scene once it has come in: a second of
        // frames, by which the main menu's title has dropped in (0.4 s) and its buttons show. A
        // gallery lays its pieces out once the screen's size is known and draws them a frame
        // later, so its picture is of the fifth.
        const int cameIn = arguments.gallery ? 5 : 60;
        const int frames =
            arguments.frames > 0 || arguments.screenshot.empty() ? arguments.frames : cameIn;
        return RunDesktop(arguments.options,
                          {arguments.screenshot, frames, arguments.exitAfterFirstFrame,
                           arguments.drive, arguments.width, arguments.height, arguments.realTime});
    } catch (const std::exception& error) {
        std::cerr << "twinless: " << error.what() << '\n';
        return 1;
    }
}

int RunHeadless(const Arguments& arguments) {
    // The window leaves SIGINT and SIGTERM to SDL, which makes them a quit event.
    StopOnSignals();
    try {
        App app(arguments.options);
        HeadlessDriver driver(app);
        const int status = arguments.autoplay > 0 ? Autoplay(driver, arguments.autoplay, std::cout)
                                                  : driver.Run(std::cin, std::cout);
        if (GameStateComponent* store = FindStore(app.GetEngine())) store->FlushSaves();
        return StopSignalled() ? 128 + StopSignalNumber() : status;
    } catch (const std::exception& error) {
        std::cerr << "twinless: " << error.what() << '\n';
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    if (std::string error = Parse({argv + 1, argv + argc}, arguments); !error.empty()) {
        std::cerr << "twinless: " << error << " (twinless --help lists the options)\n";
        return 2;
    }
    if (arguments.help) {
        std::cout << Usage();
        return 0;
    }
    const std::optional<std::filesystem::path> soundCache = SoundCacheFor(arguments);
    if (arguments.options.dataDir.empty()) {
        // Where the progress lives is settled before anything starts: without it a game would run
        // that can keep nothing.
        try {
            arguments.options.dataDir =
                DefaultDataDirectory(DataDirectoryEnvironment::FromProcess()).string();
        } catch (const std::exception& error) {
            std::cerr << "twinless: " << error.what() << '\n';
            return 2;
        }
    }
    if (std::string refused = RefusedTogether(arguments); !refused.empty()) {
        std::cerr << "twinless: " << refused << '\n';
        return 2;
    }
    // A new player's reduced motion follows the desktop's choice.
    AccessSettings::SetSystemPrefersReducedMotion(
        DesktopPrefersReducedMotion(MotionPreferenceEnvironment::FromProcess()));
    // Taken when the store starts, before it reads the folder: a second game waits there, then
    // reads what the first one left. Held until the process ends.
    std::unique_ptr<DataFolderLock> folderLock;
    arguments.options.claimDataFolder = [&folderLock](const std::filesystem::path& folder) {
        if (folderLock) return;
        try {
            folderLock = DataFolderLock::Take(folder, [](const std::string& line) {
                std::cerr << "twinless: " << line << std::endl;
            });
        } catch (const std::exception& error) {
            Log::Warning(std::string("The data folder cannot be kept to this game alone: ") +
                         error.what());
        }
    };
    std::unique_ptr<CurlHttpClient> saveServer;
    try {
        saveServer = UseSaveServer(arguments);
    } catch (const std::exception& error) {
        std::cerr << "twinless: the save server cannot be used: " << error.what() << '\n';
    }
    return arguments.headless ? RunHeadless(arguments) : RunWindow(arguments, soundCache);
}

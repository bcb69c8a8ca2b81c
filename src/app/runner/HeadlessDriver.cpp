/*
 * Turns lines of text into calls on the running app and turns each result, or failure, into one
 * line of JSON. Run reads the lines and hands them to Execute, which looks the first word up in
 * the command table and calls the entry's function; failures are thrown and become error answers
 * there. The commands act on the engine's input, scene and screen, then advance the app through
 * RunFrames, which does nothing where the host owns the frames. Tap and WaitForActive are the
 * shared steps for commands that aim at a node. The constructor fills the table, engine commands
 * first and the game's after them, so it is complete before the first line is read.
 */
#include "app/runner/HeadlessDriver.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>

#include "app/runner/App.h"
#include "platform/core/Log.h"
#include "platform/ui/UiEngine.h"

namespace twinless {

namespace {
constexpr const char* kSpace = " \t\r\n";

// Splits at runs of blanks, with no quoting: a value that contains a space becomes two arguments.
// Leading and trailing blanks give no empty words.
HeadlessDriver::Arguments Split(const std::string& line) {
    HeadlessDriver::Arguments words;
    size_t start = line.find_first_not_of(kSpace);
    while (start != std::string::npos) {
        const size_t end = line.find_first_of(kSpace, start);
        // For the last word end may be npos; the length is then larger than what is left, substr
        // stops at the end of the line, and the next search finds nothing, which ends the loop.
        words.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(kSpace, end);
    }
    return words;
}

// Uses -1 as the mark for unreadable text, so the range test below refuses bad text and bad
// numbers alike. That test is a negated "in range" so that NaN, which stod can read, fails it too.
double Seconds(const std::string& text) {
    double value = -1;
    try {
        size_t used = 0;
        value = std::stod(text, &used);
        // stod stops at the first character it cannot use: "5s" reads as 5 with one of two
        // characters used, and is refused.
        if (used != text.size()) value = -1;
    } catch (const std::exception&) {
        value = -1;
    }
    // A day of frames is plenty for any script, and keeps a typo from running for hours.
    if (!(value >= 0 && value <= 86400))
        throw HeadlessDriver::CommandError("seconds must be a number from 0 to 86400, not \"" +
                                           text + "\"");
    return value;
}

void NeedArguments(const HeadlessDriver::Arguments& args, size_t count, const std::string& usage) {
    if (args.size() != count) throw HeadlessDriver::CommandError("usage: " + usage);
}

nlohmann::ordered_json Ok() {
    return {{"ok", true}};
}
}  // namespace

// The log capture is shared with the state report. The game's extensions run last, when the table
// and the state report are ready to take their additions.
HeadlessDriver::HeadlessDriver(App& app, Frames frames)
    : app(app), frames(frames), log(std::make_shared<LogCapture>()) {
    app.HeardAudio().RecordSounds();
    state.AddEngineMembers(log);
    AddEngineCommands();
    AddGameDriverExtensions(*this, app);
}

HeadlessDriver::~HeadlessDriver() = default;

int64_t HeadlessDriver::WholeNumber(const std::string& text, int64_t min, int64_t max,
                                    const std::string& what) {
    int64_t value = -1;
    // from_chars skips no blanks and takes no plus sign, and it reports empty or overflowing text
    // as an error. Comparing end with the end of the text refuses leftovers such as the "x" in
    // "12x".
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        throw CommandError(what + " must be a whole number from " + std::to_string(min) + " to " +
                           std::to_string(max) + ", not \"" + text + "\"");
    }
    return value;
}

// A name already in the table is replaced without notice, so the last registration wins.
void HeadlessDriver::AddCommand(const std::string& name, const std::string& usage,
                                Command command) {
    commands[name] = {usage, std::move(command)};
}

void HeadlessDriver::AddTextCommand(const std::string& name, const std::string& usage,
                                    Command command) {
    // The third member sets wholeLine, which makes Execute pass the rest of the line unsplit.
    commands[name] = {usage, std::move(command), true};
}

void HeadlessDriver::NeedOwnFrames(const std::string& command) const {
    if (frames == Frames::Host) {
        throw CommandError(
            command +
            " runs frames, and here the host's loop runs them: wait on the host's side instead");
    }
}

// May run fewer than n frames, because it stops as soon as the app has asked to quit.
void HeadlessDriver::RunFrames(int64_t n) {
    // Returning quietly lets commands such as back and scene call this in both modes; commands
    // whose whole purpose is frames call NeedOwnFrames first.
    if (frames == Frames::Host) return;
    for (int64_t i = 0; i < n && !app.QuitRequested(); ++i) app.Frame(FrameSeconds);
}

// Calls find again after every step instead of keeping the earlier pointer, since a frame may
// create, replace or destroy the node. The result can be null or inactive, so the caller must
// check both.
Node* HeadlessDriver::WaitForActive(const std::function<Node*()>& find) {
    Node* node = find();
    for (int64_t i = 0;
         i < NodeWaitFrames && !(node && node->ActiveInHierarchy()) && !app.QuitRequested(); ++i) {
        RunFrames(1);
        node = find();
    }
    return node;
}

// First works out what lies under the point, then makes the press, and with driven frames replaces
// that first finding with what the press really hit. Only then is it decided whether the tap
// landed.
nlohmann::ordered_json HeadlessDriver::Tap(Node& node, const std::string& what, Vec2 at,
                                           bool mustLand) {
    Engine& engine = app.GetEngine();
    UiSystem& ui = Ui(engine);
    // The rectangle and the raycast below depend on the layout, so pending changes are applied
    // first.
    if (engine.LayoutDirty()) ui.Layout();
    const Rect rect = node.WorldRect();
    // With a rectangle at x 100 and width 40, the default 0.5 gives x 120.
    const Vec2 point{rect.x + at.x * rect.width, rect.y + at.y * rect.height};
    // Where the host runs the frames the press is handled after this answer: what the ray hits
    // now is the best guess. Here the frame runs now, and the press itself tells what it hit (a
    // board dealt in that frame's starts may take it where nothing would have a moment before).
    Node* hit = ui.Raycast(point);
    // A hit on a descendant counts as well, because the part that takes the press may be a child
    // of the node named.
    bool landed = hit && (hit == &node || node.IsAncestorOf(*hit));
    nlohmann::ordered_json hitPath =
        hit ? nlohmann::ordered_json(hit->Path()) : nlohmann::ordered_json(nullptr);
    // The number of the frame about to run: after 41 counted frames the press belongs to frame 42.
    const int64_t frame = int64_t(engine.GetTime().FrameCount()) + 1;
    // Down and up are both given before the frame runs, so that one frame receives the whole tap.
    engine.GetInput().PointerDown(point);
    engine.GetInput().PointerUp(point);
    if (frames == Frames::Driven) {
        // The callback writes to locals of this function, so it must not stay registered after the
        // return. The path is taken as text inside it, while the node still exists.
        ui.WatchPresses([&](Node* pressed) {
            hit = pressed;
            landed = pressed && (pressed == &node || node.IsAncestorOf(*pressed));
            hitPath =
                pressed ? nlohmann::ordered_json(pressed->Path()) : nlohmann::ordered_json(nullptr);
        });
        // Clears the callback on every way out, including an exception thrown by the frame.
        struct Unwatch {
            UiSystem& ui;
            ~Unwatch() { ui.WatchPresses({}); }
        } unwatch{ui};
        RunFrames(1);
    }
    // From here hit is only tested for null, as the frame may have destroyed its node; the message
    // uses the saved path. A press that hit nothing passes unless mustLand is set, and then null
    // is returned.
    if (!landed && (hit || mustLand)) {
        const std::string by = hit ? "was taken by " + hitPath.get<std::string>() : "hit nothing";
        throw CommandError("the tap on " + what + " " + by + " (frame " + std::to_string(frame) +
                               "): " + what + " was not tapped",
                           {{"hit", hitPath}, {"frame", frame}});
    }
    return hitPath;
}

void HeadlessDriver::AddEngineCommands() {
    AddInputCommands();
    AddSceneCommands();
}

// Time and the player's input: frames, taps, the back key, the app sent to the background.
void HeadlessDriver::AddInputCommands() {
    AddCommand("frames", "frames N", [this](const Arguments& args) {
        NeedArguments(args, 1, "frames N");
        NeedOwnFrames("frames");
        // Zero is allowed: it runs nothing and answers the current frame count.
        RunFrames(WholeNumber(args[0], 0, 1000000, "N"));
        return nlohmann::ordered_json{{"ok", true},
                                      {"frame", app.GetEngine().GetTime().FrameCount()}};
    });
    // Rounds up to whole frames: 0.06 s is 3.6 frames, so 4 run, while 0 s runs none.
    AddCommand("wait", "wait SECONDS", [this](const Arguments& args) {
        NeedArguments(args, 1, "wait SECONDS");
        NeedOwnFrames("wait");
        // Whole frames, at least the time asked for (the tolerance keeps 0.05 s three frames).
        RunFrames(int64_t(std::ceil(Seconds(args[0]) / FrameSeconds - 1e-6)));
        return nlohmann::ordered_json{{"ok", true},
                                      {"frame", app.GetEngine().GetTime().FrameCount()}};
    });
    AddCommand("tap", "tap PATH", [this](const Arguments& args) {
        NeedArguments(args, 1, "tap PATH");
        Node* node = WaitForActive([&] { return app.GetEngine().FindNode(args[0]); });
        // A missing node and an inactive one get different errors, so a script can tell a wrong
        // path from a node that was not shown in time.
        if (!node) throw CommandError("no node at \"" + args[0] + "\"");
        if (!node->ActiveInHierarchy())
            throw CommandError("the node at \"" + args[0] + "\" is not active");
        nlohmann::ordered_json answer = Ok();
        // Called without mustLand, so a tap where nothing takes input still answers ok, with a
        // null hit.
        answer["hit"] = Tap(*node, args[0]);
        return answer;
    });
    AddCommand("back", "back", [this](const Arguments& args) {
        NeedArguments(args, 0, "back");
        // Set before the frame, so the frame run next is the one that sees the key.
        app.GetEngine().GetInput().PressBack();
        RunFrames(1);
        return Ok();
    });
    AddCommand("pause-app", "pause-app", [this](const Arguments& args) {
        NeedArguments(args, 0, "pause-app");
        // The paused state lasts until resume-app; the frame after it lets the app react before
        // the answer.
        app.GetEngine().GetInput().SetApplicationPaused(true);
        RunFrames(1);
        return Ok();
    });
    AddCommand("resume-app", "resume-app", [this](const Arguments& args) {
        NeedArguments(args, 0, "resume-app");
        app.GetEngine().GetInput().SetApplicationPaused(false);
        RunFrames(1);
        return Ok();
    });
}

// The scene and the screen it is shown on, the state report, and the driver's own commands.
void HeadlessDriver::AddSceneCommands() {
    AddCommand("scene", "scene NAME", [this](const Arguments& args) {
        NeedArguments(args, 1, "scene NAME");
        try {
            app.GetEngine().LoadScene(args[0]);
        } catch (const std::invalid_argument& e) {
            // Gives the failure the command's own error type. Other exceptions from the load pass
            // through to Execute, which answers them too.
            throw CommandError(e.what());
        }
        RunFrames(1);
        // The scene asked for, which the frame just run has loaded (on the page: the next one
        // will).
        return nlohmann::ordered_json{{"ok", true}, {"scene", args[0]}};
    });
    AddCommand(
        "screen", "screen WIDTH HEIGHT [SAFE_X SAFE_Y SAFE_WIDTH SAFE_HEIGHT]",
        [this](const Arguments& args) {
            if (args.size() != 2 && args.size() != 6)
                throw CommandError(
                    "usage: screen WIDTH HEIGHT [SAFE_X SAFE_Y SAFE_WIDTH SAFE_HEIGHT]");
            std::vector<float> v;
            for (const auto& a : args)
                v.push_back(float(WholeNumber(a, 0, 16384, "a screen figure")));
            // Zero passes the range check above because a safe area may start at 0, so the width
            // and height are tested apart.
            if (v[0] == 0 || v[1] == 0) throw CommandError("the screen needs a width and a height");
            // Without the four safe figures the whole screen is the safe area: "screen 1080 1920"
            // gives 0, 0, 1080, 1920.
            Rect safe = args.size() == 6 ? Rect{v[2], v[3], v[4], v[5]} : Rect{0, 0, v[0], v[1]};
            app.GetEngine().SetScreen({v[0], v[1]}, safe);
            RunFrames(1);
            return Ok();
        });
    AddCommand("state", "state", [this](const Arguments& args) {
        NeedArguments(args, 0, "state");
        return state.Build(app);
    });
    AddCommand(
        "screenshot", "screenshot FILE", [](const Arguments& args) -> nlohmann::ordered_json {
            NeedArguments(args, 1, "screenshot FILE");
            throw CommandError(
                "screenshot needs a display; the headless runner draws into a recording renderer");
        });
    AddCommand("help", "help", [this](const Arguments& args) {
        NeedArguments(args, 0, "help");
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        // The table is read when help runs, so commands added by subsystems are listed too, in
        // name order because it is a std::map.
        for (const auto& [name, entry] : commands)
            list.push_back({{"command", name}, {"usage", entry.usage}});
        return nlohmann::ordered_json{{"ok", true}, {"commands", list}};
    });
    AddCommand("quit", "quit", [this](const Arguments& args) {
        NeedArguments(args, 0, "quit");
        // Only sets the flag: this answer is still written, and Run then stops before reading
        // another line.
        finished = true;
        return Ok();
    });
}

// Cuts the line into a name and the rest: "  tap-piece 3" gives "tap-piece" and "3". Once a search
// finds nothing, npos is carried through the later steps, so a blank line gives an empty name and
// a lone name an empty rest. Every failure derived from std::exception that a command throws
// becomes an answer.
std::string HeadlessDriver::Execute(const std::string& line) {
    const size_t nameStart = line.find_first_not_of(kSpace);
    const size_t nameEnd =
        nameStart == std::string::npos ? nameStart : line.find_first_of(kSpace, nameStart);
    const std::string name =
        nameStart == std::string::npos ? "" : line.substr(nameStart, nameEnd - nameStart);
    const size_t restStart =
        nameEnd == std::string::npos ? nameEnd : line.find_first_not_of(kSpace, nameEnd);
    const std::string rest = restStart == std::string::npos ? "" : line.substr(restStart);
    nlohmann::ordered_json answer;
    if (name.empty()) {
        answer = {{"error", "empty command"}};
    } else if (auto it = commands.find(name); it == commands.end()) {
        answer = {{"error", "unknown command \"" + name + "\""}};
    } else {
        try {
            // A whole-line command gets the rest as one argument, with its inner and trailing
            // blanks kept, or no argument when the rest is empty; the others get separate words.
            Arguments args = !it->second.wholeLine ? Split(rest)
                             : rest.empty()        ? Arguments{}
                                                   : Arguments{rest};
            answer = it->second.command(args);
        } catch (const CommandError& e) {
            // This handler must come before the general one, which would also catch a CommandError
            // but drop its details.
            answer = {{"error", e.what()}};
            // Details are null when the error was raised with a message alone, and then nothing is
            // added.
            if (e.details.is_object()) {
                for (const auto& [key, value] : e.details.items()) answer[key] = value;
            }
        } catch (const std::exception& e) {
            answer = {{"error", e.what()}};
        }
    }
    // Texts from the game may hold any bytes; replace what is not UTF-8 rather than fail.
    return answer.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

int HeadlessDriver::Run(std::istream& in, std::ostream& out) {
    std::string line;
    while (!finished && std::getline(in, line)) {
        // Removes the carriage return of a Windows line ending, which a whole-line command would
        // otherwise receive as part of its argument.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Flushed after each answer, so a program that waits for it before sending the next
        // command is not left hanging on a buffer.
        out << Execute(line) << '\n' << std::flush;
        if (app.QuitRequested()) finished = true;  // the game itself quit
    }
    return 0;
}

}  // namespace twinless

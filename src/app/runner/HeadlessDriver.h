#pragma once
// The headless driver: reads one command a line and answers each with one JSON line. Frames are
// a fixed 1/60 s of game time and never wait for the wall clock. Every command answers; a bad one
// answers {"error": "..."} and the run goes on. The protocol is documented in docs/automation.md.
// Commands are a table: the game's subsystems add theirs (tap-piece, ...) with AddCommand.
// The same table serves the page's window.twinlessTest, whose frames the browser's loop runs
// (Frames::Host): there the commands that only run frames are refused, and a command that acts
// (a tap, the back key) is handled at the page's next frame instead of before its answer.
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/runner/StateReport.h"
#include "platform/core/Geometry.h"

namespace twinless {

class App;
class LogCapture;
class Node;

class HeadlessDriver {
  public:
    static constexpr float FrameSeconds = 1.0f / 60;
    // Raised by a command for a bad argument or a request that cannot be met; answered as error,
    // with the members of `details` beside it.
    struct CommandError : std::runtime_error {
        using std::runtime_error::runtime_error;
        CommandError(const std::string& message, nlohmann::ordered_json moreMembers)
            : std::runtime_error(message), details(std::move(moreMembers)) {}
        nlohmann::ordered_json details;  // an object, or null for none
    };
    using Arguments = std::vector<std::string>;
    using Command = std::function<nlohmann::ordered_json(const Arguments& args)>;

    // Who runs the frames: the driver, on fixed steps (headless, and the window's --drive), or the
    // host's own loop (the page).
    enum class Frames { Driven, Host };

    explicit HeadlessDriver(App& app, Frames frames = Frames::Driven);
    ~HeadlessDriver();

    void AddCommand(const std::string& name, const std::string& usage, Command command);
    // A command whose one argument is the rest of its line as it stands, spaces and newlines
    // included (the page's file and HTTP commands carry bodies); none when the rest is empty.
    void AddTextCommand(const std::string& name, const std::string& usage, Command command);
    StateReport& State() { return state; }

    // Answers one command line (without its newline) with one line of JSON.
    std::string Execute(const std::string& line);
    // Reads commands until `quit` or the end of the input; returns the exit code.
    int Run(std::istream& in, std::ostream& out);
    bool Finished() const { return finished; }

    // The argument as a whole number from min to max; a CommandError that names `what` otherwise.
    static int64_t WholeNumber(const std::string& text, int64_t min, int64_t max,
                               const std::string& what);

    // Runs n frames; nothing where the host runs them.
    void RunFrames(int64_t n);
    // A command that names a node waits for it: frames run, a second's worth at most, until find
    // gives an active node, which is answered. After that, what find gives last: nothing, or a
    // node still not active. A node already active costs no frame.
    static constexpr int64_t NodeWaitFrames = 60;
    Node* WaitForActive(const std::function<Node*()>& find);
    // Refuses a command that is about running frames where the host runs them.
    void NeedOwnFrames(const std::string& command) const;
    // Presses and releases the pointer at a point of the node (fractions of its rectangle, its
    // centre by default), then runs one frame; returns the path of the node the press hit (taken
    // as the frame handles it: the tap may destroy that node; on the page, where the frame comes
    // later, what is under the point now), or JSON null when nothing takes input there. A press
    // that something else takes (a tutorial or menu opened over the node) is still made, as a
    // finger's would be, and answered with a CommandError that names what took it and the frame
    // that ran it, so that a script never counts it as landed; with mustLand, so is a press that
    // nothing takes (a board piece always takes one). `what` names the target there.
    nlohmann::ordered_json Tap(Node& node, const std::string& what, Vec2 at = {0.5f, 0.5f},
                               bool mustLand = false);

  private:
    void AddEngineCommands();
    void AddInputCommands();
    void AddSceneCommands();

    App& app;
    Frames frames;
    std::shared_ptr<LogCapture> log;
    StateReport state;
    struct Entry {
        std::string usage;
        Command command;
        bool wholeLine = false;
    };
    std::map<std::string, Entry> commands;
    bool finished = false;
};

// Commands and state members of the game's subsystems; each subsystem adds one line here.
void AddGameDriverExtensions(HeadlessDriver& driver, App& app);

}  // namespace twinless

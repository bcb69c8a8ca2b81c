// twinless-cli: inspection and repair tools over the game's sets, boards and save files.
// `twinless-cli --help` (or -h, or help) lists every subcommand from the table below.
#include <algorithm>
#include <exception>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "app/cli/BoardCommands.h"
#include "app/cli/CliArguments.h"
#include "app/cli/SaveCommands.h"

using namespace twinless;

namespace {

using Command = std::function<void(const std::vector<std::string>&, std::ostream&)>;

// One form of a subcommand as the help shows it.
struct Form {
    const char* synopsis;
    // A string rather than a literal's pointer, because the text for `save write` is put together
    // at run time from the document names.
    std::string what;
    const char* example;
};

struct Subcommand {
    const char* name;
    // Several forms can share one `run`, as with save, which tells its actions apart itself.
    std::vector<Form> forms;
    Command run;
};

// The one list behind help, lookup and the error messages, in the order they show it. It is built
// on the first call and const afterwards, so pointers into it stay valid.
const std::vector<Subcommand>& Subcommands() {
    static const std::vector<Subcommand> subcommands{
        {"sets",
         {{"sets",
           "every set: its attributes and their values, value order, difficulty and timer settings",
           "twinless-cli sets"}},
         cli::RunSets},
        {"difficulty",
         {{"difficulty --set SET [--from N] [--to N]",
           "the attribute limit and piece count of each difficulty from N (default 0) to N "
           "(default 100)",
           "twinless-cli difficulty --set gem --from 30 --to 40"}},
         cli::RunDifficulty},
        {"combinations",
         {{"combinations --set SET", "every piece the set can make",
           "twinless-cli combinations --set cake"}},
         cli::RunCombinations},
        {"boards",
         {{"boards --set SET --difficulty N [--count N] [--seed N]",
           "N boards (default 1) as the game deals them at that difficulty; a seed repeats them.\n"
           "A piece's id is the one its twin has: look-alike pieces can differ in it",
           "twinless-cli boards --set gem --difficulty 20 --count 3 --seed 7"}},
         cli::RunBoards},
        {"daily",
         {{"daily --date YYYY-MM-DD [--count N]",
           "the day's set and its first N boards (default 30), board k as the daily game deals it "
           "once k pieces have been found: every device shows the same",
           "twinless-cli daily --date 2027-01-03"}},
         cli::RunDaily},
        {"save",
         {{"save read FILE", "the JSON text a .dat file holds",
           "twinless-cli save read ~/.local/share/twinless/gameData.dat"},
          {"save write FILE",
           "stores the JSON on stdin in FILE, named after its document:\n" +
               cli::DocumentFileNames() + ";\nrefuses text that is not that document's form",
           "echo '{\"unlockedTypes\":[0,1],\"purchasePoints\":40}' | twinless-cli save write "
           "DIR/unlocked.dat"},
          {"save check [DIR | --data-dir DIR]",
           "reads the six documents as the game does: each one's state (ok, repaired, missing, "
           "unreadable)\n"
           "and what the game would use; fails when DIR is missing, holds no documents, or holds "
           "one that\n"
           "would not load. DIR defaults to the data directory",
           "twinless-cli save check ~/.local/share/twinless"}},
         [](const std::vector<std::string>& args, std::ostream& out) { cli::RunSave(args, out); }},
    };
    return subcommands;
}

std::string Help() {
    std::string text =
        "usage: twinless-cli SUBCOMMAND [OPTIONS]\n"
        "Inspects the game's sets, difficulty and boards, and reads, writes and checks its save "
        "files.\n"
        "Output is one JSON object a line. SET is one of: " +
        cli::AcceptedSetNames() + ".\n\nsubcommands:\n";
    for (const Subcommand& subcommand : Subcommands()) {
        for (const Form& form : subcommand.forms) {
            // A copy, since the table is const and the line breaks below are indented in place.
            std::string what = form.what;
            // Puts six spaces behind each line break to line up with the first line. With a break
            // at position 1, the spaces go in at 2 and the search resumes there; they hold no
            // break themselves, so the loop ends.
            for (size_t at = what.find('\n'); at != std::string::npos; at = what.find('\n', at + 1))
                what.insert(at + 1, 6, ' ');
            text += std::string("  ") + form.synopsis + "\n      " + what +
                    "\n      example: " + form.example + "\n";
        }
    }
    text += "  help, --help, -h\n      this list\n";
    return text;
}

bool IsHelp(const std::string& arg) {
    return arg == "help" || arg == "--help" || arg == "-h";
}

std::string CommandNames() {
    std::string names;
    for (const Subcommand& subcommand : Subcommands())
        names += (names.empty() ? "" : ", ") + std::string(subcommand.name);
    // Added by hand because help is handled in main and has no entry in the table.
    return names + ", help";
}

}  // namespace

// Exit codes: 0 for success or help, 1 when a subcommand fails at its work, 2 when the command
// line is wrong. Results go to stdout and complaints to stderr, so the two do not mix in a pipe.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr << "twinless-cli: missing subcommand; accepted: " << CommandNames() << '\n';
        return 2;
    }
    const auto find = [](const std::string& name) -> const Subcommand* {
        for (const Subcommand& subcommand : Subcommands()) {
            if (name == subcommand.name) return &subcommand;
        }
        return nullptr;
    };
    // Help asked for anywhere, as in `twinless-cli boards --help` or `twinless-cli help boards`, is
    // the whole list: it is short.
    if (IsHelp(args[0]) || std::any_of(args.begin() + 1, args.end(), [](const std::string& a) {
            // Past the first place only the dashed spellings count, so `save read help` still
            // reads a file called help.
            return a == "--help" || a == "-h";
        })) {
        // Only for a leading help: `help boards` passes, while `help boards x` and `help nosuch`
        // are refused. For `boards --help` the rest of the line is not looked at, nor is the
        // subcommand's name.
        if (IsHelp(args[0]) && (args.size() > 2 || (args.size() == 2 && !find(args[1])))) {
            std::cerr << "twinless-cli: '" << args[0]
                      << "' takes at most a subcommand's name, not '" << args.back()
                      << "'; accepted: " << CommandNames() << '\n';
            return 2;
        }
        std::cout << Help();
        return 0;
    }
    const Subcommand* command = find(args[0]);
    if (!command) {
        std::cerr << "twinless-cli: unknown subcommand '" << args[0]
                  << "'; accepted: " << CommandNames() << '\n';
        return 2;
    }
    try {
        // The subcommand gets what follows its name, so the first entry `save` sees is its action.
        // Lines printed before an exception stay in the output: `save check` reports all its
        // documents and can still end in 1.
        command->run({args.begin() + 1, args.end()}, std::cout);
    } catch (const cli::UsageError& error) {
        // UsageError derives from runtime_error, so this handler has to stand before the general
        // one, or wrong usage would exit with 1.
        std::cerr << "twinless-cli " << args[0] << ": " << error.what()
                  << " (twinless-cli --help lists the subcommands)\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "twinless-cli " << args[0] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}

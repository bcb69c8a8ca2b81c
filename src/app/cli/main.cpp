// twinless-cli: inspection and repair tools over the game's sets, boards and save files.
#include <cstdio>
#include <exception>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "app/cli/BoardCommands.h"
#include "app/cli/CliArguments.h"
#include "app/cli/SaveCommands.h"

using namespace twinless;

namespace {

using Command = std::function<void(const std::vector<std::string>&, std::ostream&)>;

const std::map<std::string, Command>& Commands() {
    static const std::map<std::string, Command> commands{
        {"sets", cli::RunSets},
        {"difficulty", cli::RunDifficulty},
        {"combinations", cli::RunCombinations},
        {"boards", cli::RunBoards},
        {"save", [](const std::vector<std::string>& args, std::ostream& out) { cli::RunSave(args, out); }},
    };
    return commands;
}

std::string CommandNames() {
    std::string names;
    for (const auto& [name, command] : Commands()) names += (names.empty() ? "" : ", ") + name;
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr << "twinless-cli: missing subcommand; accepted: " << CommandNames() << '\n';
        return 2;
    }
    auto command = Commands().find(args[0]);
    if (command == Commands().end()) {
        std::cerr << "twinless-cli: unknown subcommand '" << args[0] << "'; accepted: " << CommandNames() << '\n';
        return 2;
    }
    try {
        command->second({args.begin() + 1, args.end()}, std::cout);
    } catch (const cli::UsageError& error) {
        std::cerr << "twinless-cli " << args[0] << ": " << error.what() << '\n';
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "twinless-cli " << args[0] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}

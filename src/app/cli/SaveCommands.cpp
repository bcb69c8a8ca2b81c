#include "app/cli/SaveCommands.h"

#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/cli/CliArguments.h"
#include "persistence/FileSaveLoad.h"
#include "persistence/GameState.h"
#include "persistence/NrbfStringMessage.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/DataDirectory.h"

namespace twinless::cli {
namespace {

constexpr const char* kUsage = "accepted: read FILE, write FILE, check [DIR]";

std::string OneArgument(const std::vector<std::string>& args, const char* name) {
    if (args.size() != 2) throw UsageError(std::string("'save ") + args[0] + "' needs exactly one " + name);
    return args[1];
}

void Read(const std::string& file, std::ostream& out) {
    std::optional<std::string> text = NrbfStringMessage::Decode(ReadWholeFile(file));
    if (!text) throw std::runtime_error(file + " holds no text (its root is the null object)");
    out << *text << '\n';
}

// What a shell hands over: a byte-order mark in front and a line break behind are not part of it.
std::string TrimmedText(std::string text) {
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '\t')) {
        text.pop_back();
    }
    return text;
}

void Write(const std::string& file, std::istream& in) {
    std::string text = TrimmedText(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    try {
        nlohmann::json parsed = nlohmann::json::parse(text);
        (void)parsed;
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error("not written, the input is not valid JSON: " + std::string(error.what()));
    }
    WriteFileAtomically(file, NrbfStringMessage::Encode(text));
}

void Check(const std::filesystem::path& directory, std::ostream& out) {
    GameState store;
    store.Start(directory);
    JsonTranslator translator;
    out << translator.TranslateToJson(store.GameProgress().get()) << '\n';
    out << translator.TranslateToJson(store.PlayerSettings().get()) << '\n';
    out << translator.TranslateToJson(store.CollectionData().get()) << '\n';
    out << translator.TranslateToJson(store.UnlockData().get()) << '\n';
}

}  // namespace

void RunSave(const std::vector<std::string>& args, std::ostream& out) { RunSave(args, std::cin, out); }

void RunSave(const std::vector<std::string>& args, std::istream& in, std::ostream& out) {
    if (args.empty()) throw UsageError(std::string("missing action; ") + kUsage);
    const std::string& action = args[0];
    if (action == "read") return Read(OneArgument(args, "FILE"), out);
    if (action == "write") return Write(OneArgument(args, "FILE"), in);
    if (action == "check") {
        std::vector<std::string> rest(args.begin() + 1, args.end());
        std::optional<std::filesystem::path> directory;
        try {
            directory = TakeDataDirectoryOption(rest);
        } catch (const std::invalid_argument& error) {
            throw UsageError(error.what());
        }
        if (rest.size() > 1 || (directory && !rest.empty())) throw UsageError("'save check' takes at most one DIR");
        if (!rest.empty()) directory = rest[0];
        if (!directory) directory = DefaultDataDirectory(DataDirectoryEnvironment::FromProcess());
        return Check(*directory, out);
    }
    throw UsageError("unknown action '" + action + "'; " + kUsage);
}

}  // namespace twinless::cli

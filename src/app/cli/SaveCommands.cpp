/*
 * Decodes save files to JSON text, encodes JSON text back into them, and checks a whole data
 * directory. RunSave picks the action and reports bad arguments as UsageError, while failures over
 * content are thrown as runtime_error. Writing and checking share one table of documents and one
 * technique: read the text into the document, translate it back to JSON, and compare the two
 * trees. Writing uses the comparison to refuse members the document lacks, checking uses it to
 * list the members the file left out.
 */
#include "app/cli/SaveCommands.h"

#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "app/cli/CliArguments.h"
#include "persistence/FileSaveLoad.h"
#include "persistence/GameState.h"
#include "persistence/NrbfStringMessage.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/DataDirectory.h"

namespace twinless::cli {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kUsage = "accepted: read FILE, write FILE, check [DIR]";

// The six documents in the order the game loads them.
struct Document {
    const char* pathName;
    const DocumentKind& kind;
    std::shared_ptr<ISaveable> (*makeDefault)();
};

template <class T>
Document DocumentOf() {
    return {T::pathName, DocumentKind::Of<T>(),
            [] { return std::shared_ptr<ISaveable>(T::_DefaultValue()); }};
}

// Built on the first call and const from then on, so Write and CheckedDocument can keep pointers
// to its entries.
const std::vector<Document>& Documents() {
    static const std::vector<Document> documents{
        DocumentOf<GameData>(),   DocumentOf<PlayerSettings>(), DocumentOf<CollectionData>(),
        DocumentOf<UnlockData>(), DocumentOf<AccessSettings>(), DocumentOf<Statistics>()};
    return documents;
}

}  // namespace

std::string DocumentFileNames() {
    std::string names;
    for (size_t i = 0; i < Documents().size(); ++i) {
        names += (i == 0                        ? ""
                  : i + 1 == Documents().size() ? " or "
                                                : ", ") +
                 std::string(Documents()[i].pathName) + ".dat";
    }
    return names;
}

namespace {

std::string OneArgument(const std::vector<std::string>& args, const char* name) {
    if (args.size() != 2)
        throw UsageError(std::string("'save ") + args[0] + "' needs exactly one " + name);
    if (args[1].empty())
        throw UsageError(std::string("'save ") + args[0] + "' needs a " + name +
                         ", not an empty one");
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
    // Only the end is trimmed; leading blanks stay, and the JSON parser skips them. Input of
    // nothing but blanks becomes empty text, which the parser refuses.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' ||
                             text.back() == '\t')) {
        text.pop_back();
    }
    return text;
}

// The reader skips members it does not know, so a document's text pasted into another document's
// file would load as that file's default. The first member of `given` that the document's own form
// (`form`, the document written back) lacks, as a dotted path; nothing when there is none.
std::optional<std::string> UnknownMember(const Json& given, const Json& form,
                                         const std::string& path) {
    // Walks both trees together, depth first in the order of `given`, and stops at the first miss.
    // Where the two values differ in kind, or the form's list is empty, there is nothing to
    // compare with and no member is reported.
    if (given.is_object() && form.is_object()) {
        for (const auto& [key, value] : given.items()) {
            const std::string member = path.empty() ? key : path + "." + key;
            // This test has to precede form[key]: on a const object, looking up an absent key is
            // undefined behaviour.
            if (!form.contains(key)) return member;
            if (auto unknown = UnknownMember(value, form[key], member)) return unknown;
        }
    } else if (given.is_array() && form.is_array() && !form.empty()) {
        // The entries of a list share one form; the writer may have dropped some.
        for (size_t i = 0; i < given.size(); ++i) {
            // Entries past the end of the form's list are held against its last one: with three
            // given and two in the form, entry 2 is compared with form[1]. The emptiness test
            // above keeps size() - 1 from wrapping round.
            if (auto unknown = UnknownMember(given[i], form[std::min(i, form.size() - 1)],
                                             path + "[" + std::to_string(i) + "]")) {
                return unknown;
            }
        }
    }
    return std::nullopt;
}

// Every check runs before the one write at the end, so refused input leaves an existing file as it
// was. The document's kind comes from the file name alone, not from the text.
void Write(const std::string& file, std::istream& in) {
    const std::string fileName = std::filesystem::path(file).filename().string();
    const Document* document = nullptr;
    for (const Document& candidate : Documents()) {
        if (fileName == std::string(candidate.pathName) + ".dat") document = &candidate;
    }
    if (!document) {
        throw UsageError("'save write' needs a FILE named after its document (" +
                         DocumentFileNames() + "), not '" + fileName + "'");
    }
    std::string text = TrimmedText(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    // What the game would refuse to read is not written: the file would only be moved aside.
    if (const size_t nul = text.find('\0'); nul != std::string::npos) {
        throw std::runtime_error("not written, the input holds a NUL byte (byte " +
                                 std::to_string(nul) + "), which no document text has");
    }
    if (NrbfStringMessage::Encode(text).size() > FileSaveLoad::kLargestFile) {
        throw std::runtime_error("not written, the input is larger than the game reads (" +
                                 std::to_string(FileSaveLoad::kLargestFile) + " bytes as a file, " +
                                 std::to_string(text.size()) + " bytes given)");
    }
    Json given;
    try {
        given = Json::parse(text);
    } catch (const nlohmann::ordered_json::exception& error) {
        throw std::runtime_error("not written, the input is not valid JSON: " +
                                 std::string(error.what()));
    }
    JsonTranslator translator;
    std::shared_ptr<ISaveable> read;
    try {
        read = document->kind.Translate(translator, text);
    } catch (const std::exception& error) {
        throw std::runtime_error("not written, the input is not a " +
                                 std::string(document->pathName) + " document: " + error.what());
    }
    if (auto unknown =
            UnknownMember(given, Json::parse(translator.TranslateToJson(read.get())), "")) {
        throw std::runtime_error("not written, a " + std::string(document->pathName) +
                                 " document has no member '" + *unknown + "'");
    }
    // What is stored is the trimmed input, not the translated form, so its layout and any members
    // it leaves out stay as given.
    WriteFileAtomically(file, NrbfStringMessage::Encode(text));
}

// The members of the document's form (`form`, the document as read and written back) that its
// text (`given`) leaves out, as dotted paths in the form's order: the reader filled them in.
void FilledMembers(const Json& given, const Json& form, const std::string& path,
                   std::vector<std::string>& filled) {
    // The mirror of UnknownMember: it walks the form and collects every miss. Given {"b":{}}
    // against the form {"a":1,"b":{"c":2}}, it adds a, then goes into b and adds b.c. An absent
    // object is listed once, without the members inside it.
    if (given.is_object() && form.is_object()) {
        for (const auto& [key, value] : form.items()) {
            const std::string member = path.empty() ? key : path + "." + key;
            if (!given.contains(key)) {
                filled.push_back(member);
            } else {
                FilledMembers(given[key], value, member, filled);
            }
        }
    } else if (given.is_array() && form.is_array() && given.size() == form.size()) {
        // Entries are paired by position, which says nothing once the lengths differ, so such
        // lists are passed over.
        for (size_t i = 0; i < given.size(); ++i)
            FilledMembers(given[i], form[i], path + "[" + std::to_string(i) + "]", filled);
    }
}

// One document as the game's start-up would find it.
struct CheckedDocument {
    const Document* document;
    std::string state;                  // "ok", "repaired", "missing" or "unreadable"
    std::string reason;                 // why it is unreadable
    std::shared_ptr<ISaveable> loaded;  // what the game would use
    std::vector<std::string> filled;    // members the file leaves out
};

// Turns failures while reading into a state instead of passing them on, so one bad file does not
// keep the rest from being checked. The inner try singles out an absent file; the outer one takes
// everything else derived from std::exception.
CheckedDocument CheckDocument(const Document& document, const std::filesystem::path& file,
                              const JsonTranslator& translator) {
    CheckedDocument checked{&document, "ok", "", nullptr, {}};
    try {
        std::string bytes;
        try {
            bytes = ReadWholeFile(file);
            checked.loaded = FileSaveLoad::ReadDocument(translator, bytes, document.kind);
        } catch (const std::system_error& failure) {
            // Other system errors, such as a refused permission, go on to the outer handler and
            // count as unreadable.
            if (failure.code() != std::errc::no_such_file_or_directory) throw;
            checked.state = "missing";
        }
        if (checked.loaded) {
            // Taken before RecoverIfNeeded, which works on the object in place: it serves as the
            // form for the filled members and as the mark against which a repair shows.
            const std::string asRead = translator.TranslateToJson(checked.loaded.get());
            FilledMembers(Json::parse(NrbfStringMessage::Decode(bytes).value_or("null")),
                          Json::parse(asRead), "", checked.filled);
            checked.loaded->RecoverIfNeeded();
            if (translator.TranslateToJson(checked.loaded.get()) != asRead)
                checked.state = "repaired";
        }
    } catch (const std::exception& failure) {
        // Replaces the whole record, so a document that was read but failed later, for instance in
        // recovery, is dropped along with its filled list and the default below takes its place.
        checked = {&document, "unreadable", failure.what(), nullptr, {}};
    }
    if (!checked.loaded) checked.loaded = document.makeDefault();
    return checked;
}

void Check(const std::filesystem::path& directory, std::ostream& out) {
    std::error_code error;
    const auto status = std::filesystem::status(directory, error);
    if (!std::filesystem::exists(status))
        throw std::runtime_error(directory.string() + " does not exist");
    if (!std::filesystem::is_directory(status))
        throw std::runtime_error(directory.string() + " is not a folder");

    // The game's file back-end names the files; it loads nothing here, so its store stays unused.
    GameState unused;
    SaveLoadMobile files(unused, directory);
    JsonTranslator translator;
    std::vector<CheckedDocument> checked;
    // All are checked before the first line is printed, because a directory without documents must
    // end in an error with no output.
    for (const Document& document : Documents()) {
        checked.push_back(CheckDocument(document, files.PathFor(document.pathName), translator));
    }
    if (std::all_of(checked.begin(), checked.end(),
                    [](const CheckedDocument& c) { return c.state == "missing"; })) {
        throw std::runtime_error(directory.string() + " holds no saved documents (none of " +
                                 DocumentFileNames() + ")");
    }
    std::string failures;
    for (const CheckedDocument& c : checked) {
        Json line{{"name", c.document->pathName}, {"state", c.state}};
        if (!c.reason.empty()) line["reason"] = c.reason;
        if (!c.filled.empty()) line["filled"] = c.filled;
        line["loaded"] = Json::parse(translator.TranslateToJson(c.loaded.get()));
        // No indent keeps each object on one line. The replace handler swaps invalid UTF-8, which
        // a reason may bring in, for the replacement character; the default handler would throw.
        out << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
        if (c.state == "unreadable")
            failures += (failures.empty() ? "" : "; ") + std::string(c.document->pathName) +
                        ".dat (" + c.reason + ")";
    }
    // Raised after the loop so that every document has its line even when an early one fails;
    // missing and repaired documents do not count as failures.
    if (!failures.empty())
        throw std::runtime_error("in " + directory.string() + ", would not load: " + failures);
}

}  // namespace

void RunSave(const std::vector<std::string>& args, std::ostream& out) {
    RunSave(args, std::cin, out);
}

void RunSave(const std::vector<std::string>& args, std::istream& in, std::ostream& out) {
    if (args.empty()) throw UsageError(std::string("missing action; ") + kUsage);
    const std::string& action = args[0];
    if (action == "read") return Read(OneArgument(args, "FILE"), out);
    if (action == "write") return Write(OneArgument(args, "FILE"), in);
    if (action == "check") {
        std::vector<std::string> rest(args.begin() + 1, args.end());
        std::optional<std::filesystem::path> directory;
        try {
            // Takes the option out of `rest`, so what remains is positional. Its invalid_argument
            // is rethrown as a UsageError to give exit code 2 instead of 1.
            directory = TakeDataDirectoryOption(rest);
        } catch (const std::invalid_argument& error) {
            throw UsageError(error.what());
        }
        if (rest.size() > 1 || (directory && !rest.empty()))
            throw UsageError("'save check' takes at most one DIR");
        if (!rest.empty()) {
            if (rest[0].rfind("--", 0) == 0)
                throw UsageError("unknown argument '" + rest[0] +
                                 "'; accepted: DIR, --data-dir DIR");
            if (rest[0].empty()) throw UsageError("'save check' needs a DIR, not an empty one");
            directory = rest[0];
        }
        if (!directory) directory = DefaultDataDirectory(DataDirectoryEnvironment::FromProcess());
        return Check(*directory, out);
    }
    throw UsageError("unknown action '" + action + "'; " + kUsage);
}

}  // namespace twinless::cli

// twinless-cli save read|write|check, run as the program a player or a support engineer would use.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "persistence/FileSaveLoad.h"
#include "persistence/GameState.h"
#include "persistence/TempDirectory.h"
#include "platform/io/AtomicFile.h"
#include "support/TestSupport.h"

using namespace twinless;

namespace {

test::ProcessResult Cli(const std::vector<std::string>& args, const std::string& input = "") {
    return test::Run(TWINLESS_CLI_PATH, args, input);
}

// Counts line ends, so a message without its closing newline counts as 0 lines and fails a check
// for one.
size_t LineCount(const std::string& text) {
    return size_t(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

TEST(SaveCli, WriteThenReadRoundTripsTheText) {
    testsupport::TempDirectory directory;
    const std::string file = (directory.path / "unlocked.dat").string();
    auto written = Cli({"save", "write", file}, "{\"unlockedTypes\":[0],\"purchasePoints\":0}\n");
    ASSERT_EQ(written.exitCode, 0) << written.err;
    // The text is 40 characters and the message around it takes 24 bytes. A total of 64 therefore
    // shows that the newline closing the input is not stored; read prints one of its own.
    EXPECT_EQ(std::filesystem::file_size(file), 64u);
    auto read = Cli({"save", "read", file});
    EXPECT_EQ(read.exitCode, 0) << read.err;
    EXPECT_EQ(read.out, "{\"unlockedTypes\":[0],\"purchasePoints\":0}\n");
}

TEST(SaveCli, RefusesWhatIsNotAMessageOrNotJsonWithOneLineAndTouchesNothing) {
    testsupport::TempDirectory directory;
    const std::filesystem::path file = directory.path / "gameData.dat";
    // A good document stands at the target first, so that a refused write can be seen to leave its
    // bytes as they were.
    const std::string original = NrbfStringMessage::Encode("{\"selectedType\":3}");
    WriteFileAtomically(file, original);

    auto refused = Cli({"save", "write", file.string()}, "{\"selectedType\":");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(LineCount(refused.err), 1u) << refused.err;
    EXPECT_NE(refused.err.find("not valid JSON"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(file), original);

    // The whole message is 42 bytes, so 30 of them end in the middle of the JSON text. An absent
    // file must be refused in the same way: exit code 1, one line on the error stream and nothing
    // on the output.
    WriteFileAtomically(directory.path / "broken.dat", original.substr(0, 30));
    for (const std::string& bad :
         {(directory.path / "broken.dat").string(), (directory.path / "absent.dat").string()}) {
        auto read = Cli({"save", "read", bad});
        EXPECT_EQ(read.exitCode, 1) << bad;
        EXPECT_EQ(LineCount(read.err), 1u) << read.err;
        EXPECT_TRUE(read.out.empty());
    }
    // Exit code 2 is for a command that is wrong in itself, 1 for a well-formed command whose
    // document is refused.
    EXPECT_EQ(Cli({"save", "read"}).exitCode, 2);
    EXPECT_EQ(Cli({"save", "erase", file.string()}).exitCode, 2);
}

// The names of everything below a folder, relative to it. They are sorted because directory
// iteration has no fixed order and two listings are compared for equality. A folder that does not
// exist gives an empty list.
std::vector<std::string> Listing(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    if (!std::filesystem::exists(directory)) return names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
        names.push_back(std::filesystem::relative(entry.path(), directory).string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Each case fills a folder, runs the check on it and compares the exit code, the state of each
// document and the error text. Repaired and missing documents still let a folder pass with 0; an
// unreadable one, a folder without documents or no folder at all gives 1. The two cases picked out
// by name further down also look at the values the game would use.
TEST(SaveCli, CheckTellsEachDocumentsStateAndFailsOnAFolderThatWouldNotLoad) {
    const JsonTranslator translator;
    const std::string returning =
        FileSaveLoad::FileBytes(translator, GameData::_DefaultValue().get());
    struct Case {
        const char* name;
        std::map<std::string, std::string> files;  // under the checked folder; "-" makes no folder
        int exitCode;
        std::vector<std::string>
            states;  // in load order; none when the folder as a whole is refused
        std::string errMentions;
    };
    // The states follow the load order: gameData, playerSettings, CollectionData, unlocked, the
    // access settings, statistics. In the second case type 12 and volume -1 are repaired, the
    // absent collection is missing and unlocked.dat is ok, which gives "repaired", "repaired",
    // "missing", "ok" and two more "missing". A new document needs one more state in each list
    // that is not empty.
    const std::vector<Case> cases{
        {"a returning player",
         {{"gameData.dat", returning},
          {"playerSettings.dat",
           FileSaveLoad::FileBytes(translator, PlayerSettings::_DefaultValue().get())},
          {"CollectionData.dat",
           FileSaveLoad::FileBytes(translator, CollectionData::_DefaultValue().get())},
          {"unlocked.dat", FileSaveLoad::FileBytes(translator, UnlockData::_DefaultValue().get())}},
         0,
         // A folder from before the access settings: the new document is simply missing.
         {"ok", "ok", "ok", "ok", "missing", "missing"},
         ""},
        {"repairs and a gap",
         {{"gameData.dat", NrbfStringMessage::Encode("{\"selectedType\":12}")},  // 12 names no set
          {"playerSettings.dat",
           NrbfStringMessage::Encode("{\"soundVolume\":-1,\"musicVolume\":0.25}")},
          {"unlocked.dat",
           NrbfStringMessage::Encode("{\"unlockedTypes\":[0,2],\"purchasePoints\":7}")}},
         0,
         {"repaired", "repaired", "missing", "ok", "missing", "missing"},
         ""},
        {"statistics with a day that is no date",
         {{"statistics.dat",
           NrbfStringMessage::Encode("{\"sets\":[],\"daily\":[{\"date\":\"2027-02-30\","
                                     "\"type\":1,\"score\":3,\"relaxed\":false}]}")}},
         0,
         {"missing", "missing", "missing", "missing", "missing", "repaired"},
         ""},
        {"members left out",
         {{"gameData.dat", NrbfStringMessage::Encode("{\"selectedType\":2}")},
          {"playerSettings.dat", NrbfStringMessage::Encode("{\"soundVolume\":0.25}")}},
         0,
         {"repaired", "ok", "missing", "missing", "missing", "missing"},
         ""},
        {"a damaged document",
         {{"gameData.dat", returning}, {"unlocked.dat", returning.substr(0, 30)}},
         1,
         {"ok", "missing", "missing", "unreadable", "missing", "missing"},
         "unlocked.dat"},
        {"an empty folder", {}, 1, {}, "holds no saved documents"},
        {"a missing folder", {{"-", ""}}, 1, {}, "does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDirectory directory;
        const std::filesystem::path checked = directory.path / "data";
        // Left out for the "-" case, so that the path handed to the program does not exist.
        if (!c.files.count("-")) std::filesystem::create_directory(checked);
        for (const auto& [name, bytes] : c.files) {
            if (name != "-") WriteFileAtomically(checked / name, bytes);
        }
        // Taken of the parent and not of the checked folder, so that a file written beside it, or
        // the missing folder being created, would show up too.
        const std::vector<std::string> before = Listing(directory.path);

        auto check = Cli({"save", "check", checked.string()});
        EXPECT_EQ(check.exitCode, c.exitCode) << check.err;
        std::vector<std::string> states;
        std::vector<nlohmann::json> lines;
        std::istringstream out(check.out);
        // The output is one JSON object per line. A line that is anything else makes parse throw,
        // which fails the test.
        for (std::string line; std::getline(out, line);) {
            lines.push_back(nlohmann::json::parse(line));
            states.push_back(lines.back()["state"]);
        }
        EXPECT_EQ(states, c.states);
        if (c.errMentions.empty()) {
            EXPECT_EQ(check.err, "");
        } else {
            EXPECT_EQ(LineCount(check.err), 1u) << check.err;
            EXPECT_NE(check.err.find(c.errMentions), std::string::npos) << check.err;
        }
        for (const auto& line : lines) {
            // Comparing the two truth values checks both directions: an unreadable document gives
            // a reason, and no other state does.
            EXPECT_EQ(line["state"] == "unreadable", line.contains("reason")) << line.dump();
        }
        // The name is a plain character pointer, so it is made a string first; comparing the
        // pointers would compare addresses.
        if (std::string(c.name) == "repairs and a gap") {
            // What the game would use: the repaired documents and the default of the missing one.
            EXPECT_EQ(lines[0]["loaded"]["selectedType"], 0);
            // Only the volume out of range is replaced, and the valid 0.25 stays. Parsed numbers
            // are compared as doubles, so the output has to say 0.3 and not the longer decimals of
            // a float widened to double.
            EXPECT_EQ(lines[1]["loaded"],
                      nlohmann::json::parse("{\"soundVolume\":0.3,\"musicVolume\":0.25}"));
            EXPECT_EQ(lines[2]["loaded"], nlohmann::json::parse("{\"collectedCollectables\":[]}"));
            EXPECT_EQ(lines[3]["loaded"]["purchasePoints"], 7);
        }
        if (std::string(c.name) == "members left out") {
            // The game fills a left-out volume with its default, never with silence, and the
            // check names every member filled in.
            EXPECT_EQ(lines[0]["filled"], nlohmann::json::parse("[\"seenTutorials\",\"scores\"]"));
            // A filled-in volume is reported here although the state of this document stays "ok",
            // so the state alone does not tell that something was left out.
            EXPECT_EQ(lines[1]["filled"], nlohmann::json::parse("[\"musicVolume\"]"));
            EXPECT_EQ(lines[1]["loaded"]["soundVolume"], 0.25);
            // The expected default goes through the same translator as the program's documents, so
            // that both are rounded to text alike and the test does not repeat the number.
            EXPECT_EQ(lines[1]["loaded"]["musicVolume"],
                      nlohmann::json::parse(translator.TranslateToJson(
                          PlayerSettings::_DefaultValue().get()))["musicVolume"]);
        } else if (std::string(c.name) == "a returning player") {
            // This covers the two missing documents as well: a document that is absent as a whole
            // is not listed as filled in.
            for (const auto& line : lines) EXPECT_FALSE(line.contains("filled")) << line.dump();
        }
        EXPECT_EQ(Listing(directory.path),
                  before);  // checking writes, repairs and keeps aside nothing
    }
}

TEST(SaveCli, WriteRefusesTextThatIsNotTheNamedDocumentsForm) {
    struct Case {
        const char* file;
        std::string text;
        const char* mentions;
    };
    // The first two hold a member the document does not know, at the top and nested, and the
    // message must give its path. The other two have a known member of the wrong type and an array
    // where an object belongs.
    std::vector<Case> cases{
        {"gameData.dat", "{\"unlockedTypes\":[0],\"purchasePoints\":0}", "'unlockedTypes'"},
        {"gameData.dat", "{\"scores\":[{\"type\":1,\"scores\":[3],\"best\":3}]}",
         "'scores[0].best'"},
        {"unlocked.dat", "{\"purchasePoints\":\"many\"}", "not a unlocked document"},
        {"playerSettings.dat", "[0.5,0.5]", "not a playerSettings document"},
    };
    // What the game would not read: junk behind a NUL, and more than it reads of a file.
    const std::string afterNul = std::string("{\"purchasePoints\":3}") + '\0' + "junk";
    // Spaces inside an array are valid JSON, so these 17 MiB can be refused for their size alone.
    const std::string tooLong = "{\"unlockedTypes\":[0" + std::string(size_t(17) << 20, ' ') + "]}";
    // The object before the NUL is 20 characters long, at offsets 0 to 19, so the NUL is byte 20
    // counted from zero.
    cases.push_back({"unlocked.dat", afterNul, "NUL byte (byte 20)"});
    cases.push_back({"unlocked.dat", tooLong, "larger than the game reads"});
    for (const Case& c : cases) {
        // Shortened because a failure prints the trace, and one of the texts is 17 MiB long.
        SCOPED_TRACE(c.text.substr(0, 80));
        testsupport::TempDirectory directory;
        auto refused = Cli({"save", "write", (directory.path / c.file).string()}, c.text);
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_EQ(LineCount(refused.err), 1u) << refused.err;
        EXPECT_NE(refused.err.find(c.mentions), std::string::npos) << refused.err;
        // Nothing may be left behind, neither the document nor a temporary file.
        EXPECT_TRUE(std::filesystem::is_empty(directory.path));
    }
    // The document's own form, with members left out, is what the game reads and is written.
    testsupport::TempDirectory directory;
    // selectedType is absent here. Unknown members are refused but absent ones are not, since the
    // game fills them in.
    auto written = Cli({"save", "write", (directory.path / "gameData.dat").string()},
                       "{\"seenTutorials\":[{\"seen\":true,\"tutorialType\":0}],\"scores\":[{"
                       "\"type\":1,\"scores\":[4,9]}]}");
    EXPECT_EQ(written.exitCode, 0) << written.err;
}

TEST(SaveCli, WrongInvocationsSayWhatIsWrongInOneLineAndTouchNothing) {
    testsupport::TempDirectory directory;
    const std::string data = (directory.path / "data").string();
    const std::vector<std::vector<std::string>> cases{
        {"save"},
        {"save", "erase", data},
        {"save", "read"},
        {"save", "write", ""},
        {"save", "write", data + "/notes.txt"},
        {"save", "write", data + "/gameData.dat", data + "/unlocked.dat"},
        {"save", "check", ""},
        {"save", "check", "--data-dir", ""},
        {"save", "check", "--data-dir"},
        {"save", "check", data, data},
        {"save", "check", "--everything"},
        {"help", "shuffle"},
    };
    for (const auto& args : cases) {
        // The input is valid JSON, so a refusal has to come from the arguments. Code 2 also shows
        // that they are judged before the disk is looked at: the folder "data" is never made, and
        // checking a missing folder would give 1.
        auto result = Cli(args, "{}");
        EXPECT_EQ(result.exitCode, 2) << args.back();
        EXPECT_EQ(LineCount(result.err), 1u) << result.err;
        EXPECT_TRUE(result.out.empty()) << result.out;
    }
    EXPECT_TRUE(std::filesystem::is_empty(directory.path));
}

TEST(SaveCli, HelpListsEverySubcommandWithAnExample) {
    // The subcommands as the refusal of a missing one names them.
    auto refusal = Cli({});
    ASSERT_EQ(refusal.exitCode, 2);
    // The list starts 10 characters on, which is the length of "accepted: ".
    std::string accepted = refusal.err.substr(refusal.err.find("accepted: ") + 10);
    std::vector<std::string> names;
    // Names are parted by a comma and a space, and a newline ends the list. Stepping 2 past the
    // end of a name skips the separator; after the last name it passes the end of the text and
    // stops the loop.
    for (size_t at = 0; at < accepted.size();) {
        size_t end = accepted.find_first_of(",\n", at);
        names.push_back(accepted.substr(at, end - at));
        at = end + 2;
    }
    // Without a lower bound, a list cut wrongly to nothing would let the loop over the names pass
    // without checking anything.
    ASSERT_GE(names.size(), 5u) << refusal.err;

    const std::string help = Cli({"--help"}).out;
    for (const std::string& name : names) {
        // The line break and two spaces tie the name to the start of an entry, so a mention inside
        // a sentence does not count.
        EXPECT_NE(help.find("\n  " + name), std::string::npos) << name;
        if (name != "help") {
            EXPECT_NE(help.find("example: twinless-cli " + name), std::string::npos) << name;
        }
    }
    for (const char* form : {"save read FILE", "save write FILE", "save check [DIR"}) {
        EXPECT_NE(help.find(form), std::string::npos) << form;
    }
    // Help on one subcommand is the same full text as --help, whichever way it is asked for.
    for (const std::vector<std::string>& asked :
         {std::vector<std::string>{"-h"}, {"help"}, {"help", "boards"}, {"boards", "--help"}}) {
        auto result = Cli(asked);
        EXPECT_EQ(result.exitCode, 0) << asked.back();
        EXPECT_EQ(result.out, help) << asked.back();
    }
}

/*
 * Writes game data to a stream as JSON, one object to a line, for five commands: the sets, the
 * difficulty curve, the piece combinations, a day's boards and boards of a chosen difficulty. A
 * command reads and checks its arguments first, so a usage error leaves no partial output, then
 * builds its own registry, translator or factory and prints as it goes. Both board commands go
 * through BoardJson, which describes pieces with the same helper that the combinations use. Their
 * state is local, except the random generator that RunBoards may seed.
 */
#include "app/cli/BoardCommands.h"

#include <map>
#include <nlohmann/json.hpp>

#include "app/cli/CliArguments.h"
#include "board/BoardFactory.h"
#include "board/DailyBoards.h"
#include "model/DailyGame.h"
#include "platform/core/Random.h"

namespace twinless::cli {
namespace {

using Json = nlohmann::ordered_json;

// Starts from an explicit object, so a piece without descriptors prints as {} and not null.
Json PieceValues(const ICollectableState& piece) {
    Json values = Json::object();
    for (const auto& [key, value] : piece.AttributeDescriptors()) {
        values[std::string(EnumerationName(key))] = std::string(value.MemberName());
    }
    return values;
}

// dump() without an indent adds no line breaks and escapes those inside strings, which keeps one
// object to a line.
void Print(std::ostream& out, const Json& json) {
    out << json.dump() << '\n';
}

// Must stay within int32_t, because RunDifficulty narrows its values to that type.
constexpr int64_t kMaxDifficulty = 100000;
// Indexed by the numeric value of an attribute's Visablity: keep the order in step with that
// enumeration, and add a name here for any new value, or the lookup reads past the end.
constexpr const char* kVisablityNames[] = {"obvious", "clear", "subtle"};

}  // namespace

void RunSets(const std::vector<std::string>& args, std::ostream& out) {
    CliArguments arguments(args, {});
    AttributeList registry;
    for (int i = 0; i < CollectableTypeCount(); ++i) {
        auto type = static_cast<CollectableType>(i);
        const IAttributes& set = registry.GetAttributesForCollectable(type);
        Json attributes = Json::array();
        for (const Attribute& attribute : set.AttributeList()) {
            Json members = Json::array();
            // Members are listed by rising number, so a name's position in the array is its value.
            for (int m = 0; m < MemberCount(attribute.Descriptor); ++m) {
                members.push_back(
                    std::string(AttributeValue{attribute.Descriptor, m}.MemberName()));
            }
            attributes.push_back(
                {{"enumeration", std::string(EnumerationName(attribute.Descriptor))},
                 {"members", members},
                 {"visablity", kVisablityNames[static_cast<int>(attribute.Visablity)]}});
        }
        Json order = Json::array();
        for (const AttributeValue& value : set.ValueOrder()) order.push_back(QualifiedName(value));
        auto difficulty = set.DifficultySettings();
        auto timer = set.TimerSettings();
        Print(out,
              {{"name", std::string(CollectableTypeName(type))},
               {"value", i},
               {"attributes", attributes},
               {"numVarAttributeValues", set.NumVarAttributeValues()},
               {"valueOrder", order},
               {"difficultySettings",
                {{"PieceRate", difficulty.PieceRate}, {"MaxDifficulty", difficulty.MaxDifficulty}}},
               {"timerSettings",
                {{"TotalTime", timer.TotalTime},
                 {"StartTime", timer.StartTime},
                 {"CorrectTimeAdded", timer.CorrectTimeAdded},
                 {"IncorrectTimeRemoval", timer.IncorrectTimeRemoval},
                 {"TimeToHint", timer.TimeToHint}}}});
    }
}

void RunDifficulty(const std::vector<std::string>& args, std::ostream& out) {
    CliArguments arguments(args, {"set", "from", "to"});
    CollectableType type = arguments.Set();
    int64_t from = arguments.Integer("from", 0, 0, kMaxDifficulty);
    int64_t to = arguments.Integer("to", 100, 0, kMaxDifficulty);
    // The default for --to counts here too: --from 200 alone is refused, since 100 is below 200.
    // Equal bounds pass and print one line.
    if (to < from) throw UsageError("argument '--to' must not be below '--from'");
    AttributeList registry;
    DifficultyTranslator translator(registry.GetAttributesForCollectable(type));
    for (int64_t d = from; d <= to; ++d) {
        translator.UpdateDifficulty(int32_t(d));
        Print(out, {{"difficulty", d},
                    {"attributeLimit", translator.AttributeLimit()},
                    {"numPeices", translator.NumPeices()}});
    }
}

void RunCombinations(const std::vector<std::string>& args, std::ostream& out) {
    CliArguments arguments(args, {"set"});
    AttributeList registry;
    const IAttributes& set = registry.GetAttributesForCollectable(arguments.Set());
    for (const auto& piece : registry.AllCombonations(set)) Print(out, PieceValues(*piece));
}

namespace {
// Ids number the distinct piece objects by first appearance, starting at 0 for each board.
// Identity is the address, not the values: objects A, B, A get 0, 1, 0, while two equal but
// separate objects get two ids.
Json BoardJson(const IBoardState& board, const IBoardMaker* maker) {
    std::map<const ICollectableState*, int> ids;
    Json pieces = Json::array();
    for (const auto& piece : board.CollectableStates()) {
        // The size is taken before the insertion, so it is the next free id; for a piece already
        // present emplace changes nothing and returns the old entry.
        auto [it, added] = ids.emplace(piece.get(), int(ids.size()));
        pieces.push_back({{"id", it->second}, {"values", PieceValues(*piece)}});
    }
    return {{"maker", maker ? maker->Name() : ""},
            {"uniqueIndex", board.IndexOfUnquie()},
            {"pieces", pieces}};
}
}  // namespace

void RunDaily(const std::vector<std::string>& args, std::ostream& out) {
    CliArguments arguments(args, {"date", "count"});
    if (!arguments.Has("date")) throw UsageError("missing argument '--date'");
    const std::string text = arguments.Text("date");
    const auto date = CalendarDate::Parse(text);
    if (!date) throw UsageError("--date takes a date of the form YYYY-MM-DD, not '" + text + "'");
    const int64_t count = arguments.Integer("count", 30, 0, 1000);
    DailyBoards boards(*date);
    Print(out, {{"date", date->ToString()}, {"set", CollectableTypeName(boards.Set())}});
    // The number found serves as the difficulty: --count 3 prints the header line, then boards for
    // 0, 1 and 2. A count of 0 leaves the header alone.
    for (int64_t found = 0; found < count; ++found) {
        boards.SetDifficulty(int32_t(found));
        auto board = boards.BuildBoard();
        Json line = {{"found", found}};
        // Merged in after "found", which therefore stays the first key of the ordered object.
        line.update(BoardJson(*board, boards.Factory().LastMaker()));
        Print(out, line);
    }
}

void RunBoards(const std::vector<std::string>& args, std::ostream& out) {
    CliArguments arguments(args, {"set", "difficulty", "count", "seed"});
    CollectableType type = arguments.Set();
    // Board size grows with the difficulty; this bound keeps one board under a few thousand pieces.
    if (!arguments.Has("difficulty")) throw UsageError("missing argument '--difficulty'");
    int64_t level = arguments.Integer("difficulty", 0, 0, 10000);
    int64_t count = arguments.Integer("count", 1, 0, 100000);
    // Seeded before the factory exists, so that anything it draws from Random follows the seed.
    // Without --seed the generator is left as it is.
    if (auto seed = arguments.OptionalInteger("seed", 0, INT64_MAX)) Random::Seed(uint64_t(*seed));

    BoardFactory factory(type);
    factory.SetDifficulty(int32_t(level));
    for (int64_t b = 0; b < count; ++b) {
        auto board = factory.BuildBoard();
        // LastMaker is read after BuildBoard, so it names the maker of this board and not of the
        // one before.
        Print(out, BoardJson(*board, factory.LastMaker()));
    }
}

}  // namespace twinless::cli

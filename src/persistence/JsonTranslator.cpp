/*
 * Turns the six kinds of saved document into JSON text and back. Writing finds the document's real
 * type by casts and lets that type's ToJson build a tree, which is then printed. Reading parses
 * the text, can check that it belongs to the kind asked for, and lets FromJson fill a new document
 * through Reader, which tests the type of each value it takes. The ToJson and FromJson of a kind
 * must agree on the member names. Null input, malformed JSON and values of a wrong type end in a
 * JsonTranslationFailure.
 */
#include "persistence/JsonTranslator.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "persistence/AccessSettings.h"
#include "persistence/CollectionData.h"
#include "persistence/GameData.h"
#include "persistence/PlayerSettings.h"
#include "persistence/Statistics.h"
#include "persistence/UnlockData.h"
#include "platform/core/NumberText.h"

namespace twinless {

namespace {

// Reading and writing use the one JSON type the rest of the game uses, keeping key order.
using Json = nlohmann::ordered_json;

// --- writing ---

// nlohmann prints a double in its shortest round-trip form, so handing it the double nearest to the
// float's own shortest decimal form prints 0.3 for 0.3f rather than 0.30000001192092896.
Json FloatNumber(float value) {
    // An infinity is written as null too, so it comes back as NaN and not as itself.
    if (!std::isfinite(value)) return nullptr;  // JSON has no such number; reading gives NaN back
    return std::strtod(ShortestText(value).c_str(), nullptr);
}

// Enum values are stored as their numbers, which makes those numbers part of the saved format:
// renumbering an enumerator would change what existing saves mean.
template <class Enum>
int32_t Number(Enum value) {
    return static_cast<int32_t>(value);
}

// Gives GameData's scores and AccessSettings' relaxedScores one layout; ReadScores is its reverse.
// A type without scores is still written, with an empty array.
Json ScoresToJson(const std::vector<GameData::CollecableScore>& list) {
    Json scores = Json::array();
    for (const auto& s : list) {
        Json entry = Json::object();
        entry["type"] = Number(s.type);
        entry["scores"] = s.scores;
        scores.push_back(std::move(entry));
    }
    return scores;
}

// As in the other ToJson functions, each top-level member is written even when its list is empty,
// because RequireOwnMember takes the names it looks for from the JSON of a default document. A
// member left out when empty would not be recognised there.
Json ToJson(const GameData& data) {
    Json tutorials = Json::array();
    for (const auto& t : data.seenTutorials) {
        Json entry = Json::object();
        entry["seen"] = t.seen;
        entry["tutorialType"] = Number(t.tutorialType);
        tutorials.push_back(std::move(entry));
    }
    Json out = Json::object();
    out["seenTutorials"] = std::move(tutorials);
    out["selectedType"] = Number(data.selectedType);
    out["scores"] = ScoresToJson(data.scores);
    return out;
}

Json ToJson(const PlayerSettings& data) {
    Json out = Json::object();
    out["soundVolume"] = FloatNumber(data.soundVolume);
    out["musicVolume"] = FloatNumber(data.musicVolume);
    return out;
}

Json ToJson(const CollectionData& data) {
    Json records = Json::array();
    for (const auto& record : data.collectedCollectables) {
        // An empty pointer has nothing to write, so it is dropped and the later records move up:
        // three entries with the second one null are saved as two.
        if (!record) continue;
        Json elements = Json::array();
        for (const auto& element : record->collectionElements) {
            Json e = Json::object();
            e["type"] = element.type;
            e["value"] = element.value;
            elements.push_back(std::move(e));
        }
        Json entry = Json::object();
        entry["collectableType"] = Number(record->collectableType);
        entry["collectionElements"] = std::move(elements);
        records.push_back(std::move(entry));
    }
    Json out = Json::object();
    out["collectedCollectables"] = std::move(records);
    return out;
}

Json ToJson(const UnlockData& data) {
    Json types = Json::array();
    // The elements are bare numbers and not objects, so reading calls IntegerValue on each element
    // instead of making a Reader for it.
    for (CollectableType type : data.unlockedTypes) types.push_back(Number(type));
    Json out = Json::object();
    out["unlockedTypes"] = std::move(types);
    out["purchasePoints"] = data.purchasePoints;
    return out;
}

Json ToJson(const AccessSettings& data) {
    Json out = Json::object();
    out["colorSymbols"] = data.colorSymbols;
    out["relaxedPace"] = data.relaxedPace;
    out["reducedMotion"] = data.reducedMotion;
    out["largerText"] = data.largerText;
    out["language"] = data.language;
    out["relaxedScores"] = ScoresToJson(data.relaxedScores);
    return out;
}

// Writes two levels of lists for the sets: each set has its type and its pairs of score and count,
// so a score of 12 counted 3 times becomes {"score":12,"count":3}. The daily results follow as a
// flat list in their stored order.
Json ToJson(const Statistics& data) {
    Json sets = Json::array();
    for (const auto& set : data.sets) {
        Json scores = Json::array();
        for (const auto& count : set.scores) {
            Json entry = Json::object();
            entry["score"] = count.score;
            entry["count"] = count.count;
            scores.push_back(std::move(entry));
        }
        Json entry = Json::object();
        entry["type"] = Number(set.type);
        entry["scores"] = std::move(scores);
        sets.push_back(std::move(entry));
    }
    Json days = Json::array();
    for (const auto& result : data.daily) {
        Json entry = Json::object();
        entry["date"] = result.date;
        entry["type"] = Number(result.type);
        entry["score"] = result.score;
        entry["relaxed"] = result.relaxed;
        days.push_back(std::move(entry));
    }
    Json out = Json::object();
    out["sets"] = std::move(sets);
    out["daily"] = std::move(days);
    return out;
}

// --- reading ---

// The float nearest to a double. Beyond the float range a plain conversion is undefined, and a
// double a little above the largest float (the text "3.4028235e+38") must still round to it.
float ToFloat(double value) {
    // (2^25 - 1) * 2^103 is 2^128 - 2^103, about 3.40282357e38. That is halfway between the
    // largest float, 2^128 - 2^104, and 2^128, where the next float would be. A double holds it
    // exactly.
    const double overflow = std::ldexp(double((1 << 25) - 1), 103);  // largest float + half a step
    const float sign = std::signbit(value) ? -1.0f : 1.0f;
    // The midpoint itself counts as overflow, since rounding to nearest sends that tie to
    // infinity. 1e39 gives infinity and -1e39 negative infinity.
    if (std::fabs(value) >= overflow) return sign * std::numeric_limits<float>::infinity();
    // Values between the largest float and the midpoint come back to the largest float, with their
    // sign. A NaN fails both comparisons and stays a NaN through the cast below.
    if (std::fabs(value) > FLT_MAX) return sign * FLT_MAX;
    return static_cast<float>(value);
}

// Reads the members of one JSON object by name; `record` names it in failure messages.
class Reader {
  public:
    // Keeps a reference to the value, so the JSON must outlive the reader. Fail can be called here
    // because both members are already set; the empty member name makes the message name the
    // record alone.
    Reader(const Json& value, std::string record) : record(std::move(record)), object(value) {
        if (!value.is_object()) Fail("", "is not a JSON object");
    }

    // Absent or null gives 0; a value that is there must be a 32-bit integer.
    int32_t Integer(const char* name) const {
        const Json* value = Find(name);
        return value ? IntegerValue(*value, name) : 0;
    }

    // Absent or null gives false, so a save without the flag still loads; the numbers 0 and 1 are
    // refused.
    bool Flag(const char* name) const {
        const Json* value = Find(name);
        if (!value) return false;
        if (!value->is_boolean()) Fail(name, "is not true or false");
        return value->get<bool>();
    }

    // Looks the member up itself and not through Find, because null has a meaning here:
    // FloatNumber writes it for a value that is not finite. Only a missing member gives `absent`.
    float Float(const char* name, float absent) const {
        auto it = object.find(name);
        if (it == object.end()) return absent;
        if (it->is_null()) return std::numeric_limits<float>::quiet_NaN();
        if (!it->is_number()) Fail(name, "is not a number");
        return ToFloat(it->get<double>());
    }

    std::string Text(const char* name) const {
        const Json* value = Find(name);
        if (!value) return {};
        if (!value->is_string()) Fail(name, "is not a string");
        return value->get<std::string>();
    }

    // Calls read(element, index) for each element of an array member; nothing when absent.
    template <class Read>
    void Array(const char* name, Read read) const {
        const Json* value = Find(name);
        if (!value) return;
        if (!value->is_array()) Fail(name, "is not an array");
        for (size_t i = 0; i < value->size(); ++i) read((*value)[i], i);
    }

    // The parser stores whole numbers without a minus sign as unsigned and negative ones as
    // signed, and is_number_integer is true for both. Unsigned is therefore tested first, or a
    // huge value could wrap when read as int64_t. 2147483647 passes; 2147483648 misses the inner
    // test and reaches Fail, as does 1.0, which is stored as a floating-point number.
    int32_t IntegerValue(const Json& value, const char* name) const {
        if (value.is_number_unsigned()) {
            if (value.get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max()))
                return int32_t(value.get<uint64_t>());
        } else if (value.is_number_integer()) {
            auto number = value.get<int64_t>();
            if (number >= std::numeric_limits<int32_t>::min() &&
                number <= std::numeric_limits<int32_t>::max()) {
                return int32_t(number);
            }
        }
        Fail(name, "is not a 32-bit integer");
    }

    // Builds the path used in messages: the reader for index 2 of GameData's scores is named
    // "GameData.scores[2]", and a bad type in it is reported as "GameData.scores[2].type is not a
    // 32-bit integer".
    std::string Nested(const char* name, size_t index) const {
        return record + "." + name + "[" + std::to_string(index) + "]";
    }

  private:
    // A member holding null counts as absent.
    const Json* Find(const char* name) const {
        auto it = object.find(name);
        if (it == object.end() || it->is_null()) return nullptr;
        return &*it;
    }

    // Being noreturn lets IntegerValue end in this call without returning a value.
    [[noreturn]] void Fail(const char* member, const char* problem) const {
        std::string where = *member ? record + "." + member : record;
        throw JsonTranslationFailure(where + " " + problem);
    }

    std::string record;
    const Json& object;
};

// Appends to the list and does not clear it, so it counts on the new document that
// TranslateToObject passes in. A bad number is reported under its entry, without its own index in
// the inner array.
void ReadScores(const Reader& reader, const char* name,
                std::vector<GameData::CollecableScore>& list) {
    reader.Array(name, [&](const Json& value, size_t i) {
        Reader entry(value, reader.Nested(name, i));
        GameData::CollecableScore score(static_cast<CollectableType>(entry.Integer("type")));
        entry.Array("scores", [&](const Json& number, size_t) {
            score.scores.push_back(entry.IntegerValue(number, "scores"));
        });
        list.push_back(std::move(score));
    });
}

void FromJson(const Json& json, GameData& data) {
    Reader reader(json, "GameData");
    reader.Array("seenTutorials", [&](const Json& value, size_t i) {
        Reader entry(value, reader.Nested("seenTutorials", i));
        data.seenTutorials.emplace_back(entry.Flag("seen"),
                                        static_cast<TutorialType>(entry.Integer("tutorialType")));
    });
    // When the member is missing this becomes the type numbered 0, so even the text {} can be read
    // as a GameData.
    data.selectedType = static_cast<CollectableType>(reader.Integer("selectedType"));
    ReadScores(reader, "scores", data.scores);
}

void FromJson(const Json& json, PlayerSettings& data) {
    Reader reader(json, "PlayerSettings");
    // A volume left out keeps its default: read as 0 it would silence the game.
    const auto defaults = PlayerSettings::_DefaultValue();
    // Null does not count as left out: Float turns it into NaN, and the default is not used.
    data.soundVolume = reader.Float("soundVolume", defaults->soundVolume);
    data.musicVolume = reader.Float("musicVolume", defaults->musicVolume);
}

void FromJson(const Json& json, CollectionData& data) {
    Reader reader(json, "CollectionData");
    reader.Array("collectedCollectables", [&](const Json& value, size_t i) {
        Reader entry(value, reader.Nested("collectedCollectables", i));
        auto record = std::make_shared<CollectionStateData>();
        record->collectableType = static_cast<CollectableType>(entry.Integer("collectableType"));
        entry.Array("collectionElements", [&](const Json& element, size_t j) {
            // Calling Nested on `entry` and not on `reader` extends the path, as in
            // "CollectionData.collectedCollectables[0].collectionElements[2]".
            Reader e(element, entry.Nested("collectionElements", j));
            record->collectionElements.emplace_back(e.Text("type"), e.Text("value"));
        });
        data.collectedCollectables.push_back(std::move(record));
    });
}

void FromJson(const Json& json, UnlockData& data) {
    Reader reader(json, "UnlockData");
    reader.Array("unlockedTypes", [&](const Json& value, size_t) {
        // A null element fails here, although a null member counts as absent: IntegerValue gets
        // the element directly, without passing through Find.
        data.unlockedTypes.push_back(
            static_cast<CollectableType>(reader.IntegerValue(value, "unlockedTypes")));
    });
    data.purchasePoints = reader.Integer("purchasePoints");
}

// Settings missing from the text leave the flags off, the language empty and relaxedScores with
// nothing added, so a save that lacks some of them still loads.
void FromJson(const Json& json, AccessSettings& data) {
    Reader reader(json, "AccessSettings");
    data.colorSymbols = reader.Flag("colorSymbols");
    data.relaxedPace = reader.Flag("relaxedPace");
    data.reducedMotion = reader.Flag("reducedMotion");
    data.largerText = reader.Flag("largerText");
    data.language = reader.Text("language");
    ReadScores(reader, "relaxedScores", data.relaxedScores);
}

void FromJson(const Json& json, Statistics& data) {
    Reader reader(json, "Statistics");
    reader.Array("sets", [&](const Json& value, size_t i) {
        Reader entry(value, reader.Nested("sets", i));
        Statistics::SetStatistics set;
        set.type = static_cast<CollectableType>(entry.Integer("type"));
        entry.Array("scores", [&](const Json& count, size_t j) {
            Reader e(count, entry.Nested("scores", j));
            // The braces pass values by position, so their order must follow the fields of the
            // type and not the names in the JSON. The same holds for the daily results below.
            set.scores.push_back({e.Integer("score"), e.Integer("count")});
        });
        data.sets.push_back(std::move(set));
    });
    reader.Array("daily", [&](const Json& value, size_t i) {
        Reader entry(value, reader.Nested("daily", i));
        data.daily.push_back({entry.Text("date"),
                              static_cast<CollectableType>(entry.Integer("type")),
                              entry.Integer("score"), entry.Flag("relaxed")});
    });
}

}  // namespace

// The ToJson overload is chosen at compile time, so the document's real type has to be found by
// casts first. A new kind needs a line here besides its ToJson, its FromJson and its instantiation
// below; without that line it reaches the throw at the end. dump without arguments prints compact
// text on one line.
std::string JsonTranslator::TranslateToJson(const ISaveable* objectData) const {
    if (!objectData)
        throw JsonTranslationFailure("Object attemping to translate into Json string is null");
    if (auto* data = dynamic_cast<const GameData*>(objectData)) return ToJson(*data).dump();
    if (auto* data = dynamic_cast<const PlayerSettings*>(objectData)) return ToJson(*data).dump();
    if (auto* data = dynamic_cast<const CollectionData*>(objectData)) return ToJson(*data).dump();
    if (auto* data = dynamic_cast<const UnlockData*>(objectData)) return ToJson(*data).dump();
    if (auto* data = dynamic_cast<const AccessSettings*>(objectData)) return ToJson(*data).dump();
    if (auto* data = dynamic_cast<const Statistics*>(objectData)) return ToJson(*data).dump();
    throw JsonTranslationFailure("no JSON form for the document " + objectData->PathName());
}

namespace {

// Throws unless `parsed` is an object holding at least one of T's own members.
template <class T>
void RequireOwnMember(const Json& parsed) {
    if (!parsed.is_object()) return;  // the reader says what it is instead
    // Taking the names from ToJson means that a member added there is recognised here with no
    // further change. `form` has to be a named variable, since items() refers to it throughout the
    // loop.
    const Json form = ToJson(T{});
    std::string names;
    for (const auto& [name, value] : form.items()) {
        // One match is enough and its value is not looked at, so a wrong type is left to FromJson.
        // For GameData, {"selectedType":1} passes, while {} fails with a message listing
        // seenTutorials, selectedType and scores.
        if (parsed.contains(name)) return;
        names += (names.empty() ? "" : ", ") + name;
    }
    throw JsonTranslationFailure("the text is no " + std::string(T::pathName) +
                                 " document: it holds none of its members (" + names + ")");
}

}  // namespace

template <class T>
std::shared_ptr<T> JsonTranslator::TranslateToObject(std::optional<std::string_view> json,
                                                     Members members) const {
    if (!json)
        throw JsonTranslationFailure("Json string attemping to translate into an object is null");
    Json parsed;
    // Turns nlohmann's parse errors into the exception type that callers expect. The reading below
    // needs no such wrapping, because Reader tests a value's type before it calls get.
    try {
        parsed = Json::parse(*json);
    } catch (const Json::exception& error) {
        throw JsonTranslationFailure(error.what());
    }
    // This must come before the fill, which accepts an object with none of the members and would
    // return a document made of fallback values.
    if (members == Members::atLeastOneOwn) RequireOwnMember<T>(parsed);
    // The new document is held only here until it is complete, so a failure halfway discards it
    // and the caller never gets a partly read one. It is returned as read: RecoverIfNeeded is not
    // called here.
    auto data = std::make_shared<T>();
    FromJson(parsed, *data);
    return data;
}

// The template's body is in this source file and not in the header, so other code links against
// these instantiations. DocumentKind::Of uses TranslateToObject for its kind, so a new document
// needs a line here or the program will not link.
template std::shared_ptr<GameData> JsonTranslator::TranslateToObject<GameData>(
    std::optional<std::string_view>, Members) const;
template std::shared_ptr<PlayerSettings> JsonTranslator::TranslateToObject<PlayerSettings>(
    std::optional<std::string_view>, Members) const;
template std::shared_ptr<CollectionData> JsonTranslator::TranslateToObject<CollectionData>(
    std::optional<std::string_view>, Members) const;
template std::shared_ptr<UnlockData> JsonTranslator::TranslateToObject<UnlockData>(
    std::optional<std::string_view>, Members) const;
template std::shared_ptr<AccessSettings> JsonTranslator::TranslateToObject<AccessSettings>(
    std::optional<std::string_view>, Members) const;
template std::shared_ptr<Statistics> JsonTranslator::TranslateToObject<Statistics>(
    std::optional<std::string_view>, Members) const;

}  // namespace twinless

#include "persistence/SaveServerAddress.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <random>

#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/DataDirectory.h"
#include "platform/io/DataWritten.h"

namespace twinless {

namespace {

// How many aside copies of an unusable settings file are kept.
constexpr size_t kKeptSettingsCopies = 5;

// An empty string means "not set" in both fields.
struct Settings {
    std::string server;
    std::string key;
};

std::filesystem::path SettingsFile(const std::filesystem::path& dataDirectory) {
    return dataDirectory / kSaveServerFileName;
}

Settings ReadSettings(const std::filesystem::path& file) {
    Settings settings;
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) return settings;
    try {
        const std::string text = ReadWholeFile(file);
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(std::string_view(text));
        if (!json.is_object()) throw std::runtime_error("it is not a JSON object");
        if (json.contains("server") && json["server"].is_string()) settings.server = json["server"];
        if (json.contains("key")) {
            if (!json["key"].is_string() || !IsSaveKey(json["key"].get<std::string>()))
                throw std::runtime_error("its key is not 32 lower-case hex digits");
            settings.key = json["key"];
        }
    } catch (const std::exception& failure) {
        // The key in it may be the only link to the player's documents on a server, even when
        // it is misspelt: kept aside (never over an earlier copy), never written over.
        settings.key.clear();
        try {
            const std::filesystem::path aside = MoveAside(file, "unreadable", kKeptSettingsCopies);
            Log::Warning(
                Log::Format("{0} cannot be used ({1}) and is kept as {2}; a new key is made for "
                            "the save server",
                            file.filename().string(), failure.what(), aside.filename().string()));
        } catch (const std::exception& moving) {
            // Not moved, so it must not be written over either: this run uses no key of its own.
            Log::Error(Log::Format("{0} cannot be used ({1}) nor kept aside: {2}",
                                   file.filename().string(), failure.what(), moving.what()));
            throw;
        }
    }
    return settings;
}

// A failed write is logged and not thrown, so the caller can still return an address with the key
// for this run.
void WriteSettings(const std::filesystem::path& file, const Settings& settings) {
    nlohmann::ordered_json json;
    if (!settings.server.empty()) json["server"] = settings.server;
    json["key"] = settings.key;
    try {
        WriteFileAtomically(file, json.dump() + "\n");
        NotifyDataWritten();
    } catch (const std::exception& failure) {
        Log::Error(Log::Format("The save server's key cannot be kept in {0}: {1}", file.string(),
                               failure.what()));
    }
}

}  // namespace

// Upper-case digits are refused, so a key has just one accepted spelling.
bool IsSaveKey(std::string_view text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string MakeSaveKey() {
    std::random_device source;
    static const char digits[] = "0123456789abcdef";
    std::string key;
    for (int word = 0; word < 4; ++word) {
        uint32_t bits = source();
        // Eight digits come from each of four words, lowest four bits first: 0x1234abcd gives
        // "dcba4321".
        for (int nibble = 0; nibble < 8; ++nibble, bits >>= 4u) key += digits[bits & 15u];
    }
    return key;
}

bool IsWebAddress(std::string_view address) {
    // Searching backwards from position 0 can match only at the very start. The comparison is
    // case-sensitive.
    return address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
}

std::optional<std::string> PlayerSaveAddress(const std::filesystem::path& dataDirectory,
                                             const std::optional<std::string>& given) {
    const std::filesystem::path file = SettingsFile(dataDirectory);
    Settings settings = ReadSettings(file);
    // A given server wins even when it is empty: an empty one ends in no address, whatever the
    // file holds.
    std::string server = given ? *given : settings.server;
    while (!server.empty() && server.back() == '/') server.pop_back();
    if (server.empty()) return std::nullopt;
    if (!IsWebAddress(server)) {
        Log::Warning(
            Log::Format("Ignoring the save server {0}: not an http or https address", server));
        return std::nullopt;
    }
    // An address that already names a player's folder ("…/saves/KEY") brings its key along.
    constexpr std::string_view kSavesFolder = "/saves/";
    std::string key;
    // 39 characters: 7 for the folder and 32 for the key.
    const size_t keyed = kSavesFolder.size() + 32;
    // The size is tested first because the subtractions after it would wrap for a shorter address.
    // The folder and key are then cut off, as the return below adds them again.
    if (server.size() >= keyed &&
        server.compare(server.size() - keyed, kSavesFolder.size(), kSavesFolder) == 0 &&
        IsSaveKey(std::string_view(server).substr(server.size() - 32))) {
        key = server.substr(server.size() - 32);
        server.resize(server.size() - keyed);
    }
    const Settings before = settings;
    if (!key.empty()) settings.key = key;
    if (settings.key.empty()) settings.key = MakeSaveKey();
    // Only the key is taken over into the settings; a server passed in is used for this call and
    // the file keeps its own.
    if (settings.key != before.key) {
        // Made only once a server is in use, so that a run without one leaves no folder behind.
        EnsureDataDirectory(dataDirectory);
        WriteSettings(file, settings);
    }
    return server + "/saves/" + settings.key;
}

}  // namespace twinless

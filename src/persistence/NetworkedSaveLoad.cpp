#include "persistence/NetworkedSaveLoad.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <system_error>
#include <thread>

#include "persistence/ForwardingGameState.h"
#include "persistence/ProgressMerge.h"
#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"

namespace twinless {

namespace {
// Refusals (412) in a row that are read and merged at once; after them each waits like a failure.
constexpr int kRefusalsBeforePause = 3;
// Loads in a row answered with JSON that is no such document before the player is told.
constexpr int kUnusableLoadsBeforeTelling = 3;

// FNV-1a over 64 bits: the same on every toolchain and word size, so a fingerprint kept on the
// device stays comparable after an update.
uint64_t TextFingerprint(const std::string& text) {
    uint64_t fingerprint = 14695981039346656037ull;
    for (unsigned char byte : text) fingerprint = (fingerprint ^ byte) * 1099511628211ull;
    return fingerprint;
}

std::filesystem::path SeenCopyFile(const std::filesystem::path& directory,
                                   const std::string& path) {
    return directory / (path + ".server-copy");
}
}  // namespace

NetworkedSaveLoad::NetworkedSaveLoad(IHttpClient& http, std::string locationURL,
                                     std::chrono::milliseconds timeout)
    : NetworkedSaveLoad(http, std::move(locationURL), NetworkedSaveLoadOptions{timeout}) {}

NetworkedSaveLoad::NetworkedSaveLoad(IHttpClient& http, std::string locationURL,
                                     NetworkedSaveLoadOptions options)
    : http(http), locationURL(std::move(locationURL)), options(options) {}

// The callbacks of running requests capture this, so the requests are cancelled before the object
// goes. The HTTP client must therefore outlive this back-end.
NetworkedSaveLoad::~NetworkedSaveLoad() {
    Deconstruct();
}

void NetworkedSaveLoad::Construct(IGameState& store) {
    gameState = &store;
}

void NetworkedSaveLoad::Deconstruct() {
    for (auto& [path, remote] : documents) {
        if (remote.get) http.Cancel(*remote.get);
        if (remote.put) http.Cancel(*remote.put);
        remote.get.reset();
        remote.put.reset();
    }
    // Without a store, Flush stops at once and Loaded and LoadFailed deliver nothing.
    gameState = nullptr;
}

void NetworkedSaveLoad::RememberServerCopiesIn(std::filesystem::path directory) {
    seenCopiesDirectory = std::move(directory);
}

void NetworkedSaveLoad::UseLocalCopy(const LocalCopyMaker& make) {
    if (!gameState) return;
    // The local copy's answers go to the store, and also say whether the device had a document of
    // its own.
    localDelivery = std::make_unique<ForwardingGameState>(
        *gameState, [this](const char* path, bool held) { documents[path].ownCopy = held; });
    localCopy = make(*localDelivery);
}

// Only the first {0} is replaced, and the key goes in unescaped: saves/{0} with the key abc gives
// saves/abc. Without a placeholder, all documents share one address.
std::string NetworkedSaveLoad::AddressFor(const std::string& key) const {
    std::string address = locationURL;
    const std::string placeholder = "{0}";
    if (auto at = address.find(placeholder); at != std::string::npos)
        address.replace(at, placeholder.size(), key);
    return address;
}

// Counts requests, not documents: an entry adds one for a load under way and one for a save. Text
// waiting in unsent is not included.
size_t NetworkedSaveLoad::PendingCount() const {
    size_t count = 0;
    for (const auto& [path, remote] : documents)
        count += size_t(remote.get.has_value()) + size_t(remote.put.has_value());
    return count;
}

// A path that was only saved does not count, and with no entries the result is true. A first
// failure also sets answered, so this can be true while the load is still being retried.
bool NetworkedSaveLoad::Settled() const {
    return std::all_of(documents.begin(), documents.end(), [](const auto& entry) {
        return !entry.second.asked || entry.second.answered;
    });
}

// Stricter than Settled: a load that was given up on for now does not count, and nothing may be
// waiting or on its way to the server. Flush stops early once this holds.
bool NetworkedSaveLoad::InStep() const {
    return std::all_of(documents.begin(), documents.end(), [](const auto& entry) {
        const Remote& remote = entry.second;
        return (!remote.asked || remote.loaded) && !remote.unsent && !remote.put;
    });
}

std::string NetworkedSaveLoad::JsonOf(const ISaveable& document) const {
    return jsonTraslator.TranslateToJson(&document);
}

void NetworkedSaveLoad::Pump() {
    http.Pump();
    const auto now = Clock::now();
    for (auto& [path, remote] : documents) {
        // A document with a request under way, or whose pause is not over, is left for a later
        // frame.
        if (remote.get || remote.put || now < remote.nextTry) continue;
        // The load goes first: text sent before the server's copy is known could overwrite
        // progress stored there.
        if (remote.asked && !remote.loaded) {
            StartLoad(path);
        } else if (remote.unsent) {
            StartSave(path);
        }
    }
}

void NetworkedSaveLoad::Flush(std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    hurry = true;
    // Brings long pauses forward: a retry due in a minute becomes due after flushRetry, while one
    // due sooner keeps its time.
    for (auto& [path, remote] : documents)
        remote.nextTry = std::min(remote.nextTry, Clock::now() + options.flushRetry);
    while (gameState && !InStep() && Clock::now() < deadline) {
        Pump();
        // Gives up the processor briefly between rounds, so that waiting for the network does not
        // become a busy loop.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    hurry = false;
}

void NetworkedSaveLoad::WaitBeforeRetry(Remote& remote) {
    if (hurry) {
        remote.pause = options.flushRetry;
    } else {
        // Doubles the pause up to a ceiling: with a firstRetry of 2 s and a longestRetry of 10 s
        // the pauses are 2, 4, 8, 10, 10. A pause of zero marks a path with no failure since its
        // last success.
        remote.pause = remote.pause.count() == 0 ? options.firstRetry
                                                 : std::min(remote.pause * 2, options.longestRetry);
    }
    remote.nextTry = Clock::now() + remote.pause;
}

void NetworkedSaveLoad::LoadDocument(const std::string& path, const DocumentKind& kind) {
    Remote& remote = documents[path];
    remote.kind = &kind;
    remote.asked = true;
    if (!seenCopiesDirectory.empty() && remote.seenTag.empty()) {
        // "TAG\nFINGERPRINT\nADDRESS\n": anything else (a missing or damaged file, another
        // server's tag) only makes the load a whole one.
        std::string error;
        const auto kept = ReadWholeFileOrReason(SeenCopyFile(seenCopiesDirectory, path), &error);
        unsigned long long fingerprint = 0;
        const size_t end = kept ? kept->find('\n') : std::string::npos;
        if (end != std::string::npos && end > 0 &&
            kept->ends_with("\n" + AddressFor(path) + "\n") &&
            std::sscanf(kept->c_str() + end + 1, "%llx", &fingerprint) == 1) {
            remote.seenTag = kept->substr(0, end);
            remote.seenFingerprint = fingerprint;
        }
    }
    // The device's copy first, so that the game has its progress at once whatever the server does.
    if (localCopy) localCopy->Load(path, kind);
    StartLoad(path);
}

void NetworkedSaveLoad::StartLoad(const std::string& path) {
    Remote& remote = documents[path];
    HttpPrecondition precondition;
    remote.conditional = InPlayIsSeenCopy(path);
    if (remote.conditional) precondition.ifNoneMatch = remote.seenTag;
    try {
        remote.get =
            http.Get(AddressFor(path), precondition, options.timeout,
                     [this, path](const HttpResponse& response) { LoadAnswered(path, response); });
    } catch (const std::exception& failure) {
        // The request never started: a failed load like any other.
        Log::Warning(failure.what());
        remote.get.reset();
        LoadFailed(path);
    }
}

void NetworkedSaveLoad::LoadAnswered(const std::string& path, const HttpResponse& response) {
    Remote& remote = documents[path];
    remote.get.reset();
    if (response.status == 304 && remote.conditional) return StillHeld(path);
    if (response.status == 404) {
        Log::Message("The save server has no " + path + " yet");
        remote.serverEmpty = true;
        remote.etag.clear();
        remote.tagKnown = true;
        Seen(path, "", "");
        return Loaded(path, nullptr);
    }
    if (!response.succeeded) {
        Log::Warning(response.error);
        return LoadFailed(path);
    }
    std::shared_ptr<ISaveable> document;
    try {
        document = remote.kind->Translate(jsonTraslator, response.body,
                                          JsonTranslator::Members::atLeastOneOwn);
    } catch (const std::exception& failure) {
        // A 200 that is no document (a Wi-Fi sign-in page, a proxy's error text, `{}`, another
        // document's text) says nothing of what the server holds: a failed load, not an empty
        // one.
        NoteUnusableCopy(path, response, failure.what());
        return LoadFailed(path);
    }
    remote.unusableInARow = 0;
    remote.serverCopyUnusable = false;
    // Repaired like a file: a stored number that names no set would otherwise make later lookups
    // fail. A failing repair leaves the document as it was read.
    try {
        document->RecoverIfNeeded();
    } catch (const std::exception& failure) {
        Log::Error("error on path " + path + ": " + failure.what());
    }
    remote.serverEmpty = false;
    remote.etag = response.etag;
    remote.tagKnown = true;
    Seen(path, response.etag, JsonOf(*document));
    Loaded(path, std::move(document));
}

bool NetworkedSaveLoad::InPlayIsSeenCopy(const std::string& path) const {
    const Remote& remote = documents.at(path);
    if (remote.seenTag.empty() || !remote.ownCopy || !gameState) return false;
    std::shared_ptr<ISaveable> current = remote.kind->Current(*gameState);
    return current && TextFingerprint(JsonOf(*current)) == remote.seenFingerprint;
}

void NetworkedSaveLoad::StillHeld(const std::string& path) {
    Remote& remote = documents[path];
    Log::Message("The save server still holds the " + path + " the device has");
    remote.answered = true;
    remote.loaded = true;
    remote.pause = std::chrono::milliseconds(0);
    remote.nextTry = {};
    remote.unusableInARow = 0;
    remote.serverCopyUnusable = false;
    remote.serverEmpty = false;
    remote.etag = remote.seenTag;
    remote.tagKnown = true;
    // Saves made while the load was out stayed on the device; they build on the copy the server
    // holds, so they go over it now.
    if (!InPlayIsSeenCopy(path) && gameState) {
        if (std::shared_ptr<ISaveable> current = remote.kind->Current(*gameState))
            Send(path, JsonOf(*current));
    }
}

void NetworkedSaveLoad::Seen(const std::string& path, const std::string& tag,
                             const std::string& json) {
    Remote& remote = documents[path];
    const uint64_t fingerprint = tag.empty() ? 0 : TextFingerprint(json);
    if (tag == remote.seenTag && fingerprint == remote.seenFingerprint) return;
    remote.seenTag = tag;
    remote.seenFingerprint = fingerprint;
    if (seenCopiesDirectory.empty()) return;
    const auto file = SeenCopyFile(seenCopiesDirectory, path);
    try {
        if (tag.empty()) {
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
        } else {
            char hex[17];
            std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fingerprint));
            WriteFileAtomically(file, tag + "\n" + hex + "\n" + AddressFor(path) + "\n");
        }
    } catch (const std::exception& failure) {
        // Only the next run's first load costs a whole reply.
        Log::Warning(failure.what());
    }
}

void NetworkedSaveLoad::NoteUnusableCopy(const std::string& path, const HttpResponse& response,
                                         const std::string& why) {
    Remote& remote = documents[path];
    // A page (not JSON at all) is what a sign-in portal or a proxy answers for a moment. JSON
    // that is no such document, answered load after load, is what the server holds.
    if (!nlohmann::ordered_json::accept(std::string_view(response.body))) {
        remote.unusableInARow = 0;
        Log::Warning("error on path " + path + ": " + why);
        return;
    }
    remote.unusableTag = response.etag;
    if (remote.serverCopyUnusable) return;  // said once; asked again quietly
    Log::Warning("error on path " + path + ": " + why);
    if (++remote.unusableInARow < kUnusableLoadsBeforeTelling) return;
    remote.serverCopyUnusable = true;
    Log::Warning("The save server's copy of " + path +
                 " cannot be read; the device's is kept, and the options offer to replace it");
}

std::vector<std::string> NetworkedSaveLoad::UnusableServerCopies() const {
    std::vector<std::string> paths;
    for (const auto& [path, remote] : documents) {
        if (remote.serverCopyUnusable) paths.push_back(path);
    }
    return paths;
}

void NetworkedSaveLoad::ReplaceServerCopy(const std::string& path) {
    auto found = documents.find(path);
    if (found == documents.end() || !found->second.serverCopyUnusable || !gameState) return;
    Remote& remote = found->second;
    std::shared_ptr<ISaveable> current = remote.kind->Current(*gameState);
    if (!current) return;
    if (remote.get) http.Cancel(*remote.get);
    remote.get.reset();
    remote.serverCopyUnusable = false;
    remote.unusableInARow = 0;
    // The copy read last is the one replaced, and only that one.
    remote.answered = remote.loaded = true;
    remote.serverEmpty = false;
    remote.etag = remote.unusableTag;
    remote.tagKnown = true;
    remote.pause = std::chrono::milliseconds(0);
    remote.nextTry = {};
    Log::Message("The save server's copy of " + path + " is replaced by the device's");
    Send(path, JsonOf(*current));
}

void NetworkedSaveLoad::LoadFailed(const std::string& path) {
    Remote& remote = documents[path];
    // Read before answered is set. Only the first failure may hand out a default; later ones just
    // lengthen the pause.
    const bool first = !remote.answered;
    remote.answered = true;
    WaitBeforeRetry(remote);
    // Without a copy of its own the game still needs a document to play with: the default, kept
    // here until the server can be heard.
    if (first && gameState && !remote.kind->Current(*gameState))
        remote.kind->Deliver(*gameState, nullptr);
}

void NetworkedSaveLoad::Loaded(const std::string& path, std::shared_ptr<ISaveable> server) {
    Remote& remote = documents[path];
    remote.answered = true;
    remote.loaded = true;
    remote.pause = std::chrono::milliseconds(0);
    remote.nextTry = {};
    if (!gameState) return;
    std::shared_ptr<ISaveable> current = remote.kind->Current(*gameState);
    if (!current) {
        // Nothing in play yet: the server's copy (or, when it has none, the default) is the
        // document.
        remote.kind->Deliver(*gameState, std::move(server));
        return;
    }
    const std::string before = JsonOf(*current);
    std::optional<std::string> serverJson;
    if (server) {
        serverJson = JsonOf(*server);
        MergeProgress(*current, *server, remote.ownCopy || remote.savedThisRun);
    }
    const std::string merged = JsonOf(*current);
    // The server has none and this side has nothing of its own to give: sending the default could
    // only replace a copy that a 404 hid.
    if (!server && merged == JsonOf(*current->DefaultValue())) return;
    if (merged != before) {
        // The store writes the merged document to the device and to the server, and tells the game.
        gameState->SaveData(current);
    } else if (serverJson != merged) {
        Send(path, merged);
    }
}

void NetworkedSaveLoad::Save(const ISaveable* data) {
    std::string json;
    try {
        // Translated before anything is written: a null document or one without a JSON form is
        // logged and reaches neither the device nor the server. Past this point data is not null.
        json = jsonTraslator.TranslateToJson(data);
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
        return;
    }
    // Comes before the hold-back below, so the device has the document even while the server is
    // silent.
    if (localCopy) localCopy->Save(data);
    const std::string path = data->PathName();
    Remote& remote = documents[path];
    remote.savedThisRun = true;
    // The server's copy has not been heard yet: sending now could replace progress this side has
    // never seen. The merge after the load sends everything.
    if (remote.asked && !remote.loaded) return;
    Send(path, std::move(json));
}

void NetworkedSaveLoad::Send(const std::string& path, std::string json) {
    Remote& remote = documents[path];
    // One slot, in which newer text replaces older. With A on its way, saving B and then C leaves
    // only C, so the server gets A and then C. During a pause the text waits for Pump.
    remote.unsent = std::move(json);
    if (!remote.put && Clock::now() >= remote.nextTry) StartSave(path);
}

void NetworkedSaveLoad::ReadAgain(const std::string& path) {
    Remote& remote = documents[path];
    remote.unsent.reset();  // the merge sends the document in play, which is at least as new
    remote.loaded = false;
    if (!remote.get && Clock::now() >= remote.nextTry) StartLoad(path);
}

void NetworkedSaveLoad::StartSave(const std::string& path) {
    Remote& remote = documents[path];
    if (!remote.unsent) return;
    // Since the last store (whose reply named no tag) this side does not know which copy the
    // server holds: it reads that copy first, and the merge sends the document.
    if (remote.kind && !remote.tagKnown) return ReadAgain(path);
    // A document this back-end never loaded has no copy to name: it is sent as it is.
    HttpPrecondition precondition;
    if (remote.kind) {
        precondition.onlyIfAbsent = remote.serverEmpty;
        if (!remote.serverEmpty) precondition.ifMatch = remote.etag;
    }
    std::string body = std::move(*remote.unsent);
    remote.unsent.reset();
    try {
        remote.put = http.Put(AddressFor(path), body, "application/json", precondition,
                              options.timeout, [this, path, body](const HttpResponse& response) {
                                  SaveAnswered(path, body, response);
                              });
    } catch (const std::exception& failure) {
        Log::Warning(failure.what());
        remote.put.reset();
        remote.unsent = std::move(body);
        WaitBeforeRetry(remote);
    }
}

void NetworkedSaveLoad::SaveAnswered(const std::string& path, std::string body,
                                     const HttpResponse& response) {
    Remote& remote = documents[path];
    remote.put.reset();
    if (response.status == 412 && remote.kind) {
        // The server holds a copy this side has not merged: another device stored one meanwhile,
        // or a create met a copy that a 404 had hidden.
        ++remote.refusals;
        Log::Message("The save server's " + path +
                     " changed meanwhile: it is read and merged again");
        remote.serverEmpty = false;
        Seen(path, "", "");  // the read must bring the new copy, whatever the tags say
        if (remote.refusals > kRefusalsBeforePause) WaitBeforeRetry(remote);
        return ReadAgain(path);
    }
    // A server that stored the document says so without a body (201 Created, 204 No Content, or
    // an empty 200). A 2xx carrying a page is something else answering, a Wi-Fi sign-in page
    // say, which stored nothing.
    const bool stored = response.succeeded &&
                        (response.status == 201 || response.status == 204 || response.body.empty());
    if (!stored) {
        Log::Warning(response.succeeded ? "PUT " + AddressFor(path) + ": answered " +
                                              std::to_string(response.status) +
                                              " with a page instead of storing the document"
                                        : response.error);
        // Sent again later, unless a newer document has been saved meanwhile.
        if (!remote.unsent) remote.unsent = std::move(body);
        WaitBeforeRetry(remote);
        return;
    }
    remote.pause = std::chrono::milliseconds(0);
    remote.nextTry = {};
    remote.refusals = 0;
    remote.serverEmpty = false;
    remote.etag = response.etag;
    remote.tagKnown = !response.etag.empty();
    if (remote.kind) Seen(path, response.etag, body);
    if (remote.unsent) StartSave(path);
}

}  // namespace twinless

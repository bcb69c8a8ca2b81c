#pragma once
// NetworkedSaveLoad: keeps the documents on an HTTP server. `locationURL` is the server's base
// address followed by "/{0}.php"; a save PUTs the document's JSON text there, a load GETs it back.
// Requests never block: they advance in Pump(), which the engine calls once a frame, and each one
// fails after its timeout (10 s unless told otherwise) instead of hanging.
//
// The server's copy is never overwritten by a document that has not seen it. Until a document's
// load has succeeded (a 2xx reply holding a document of that name, or a 404), its saves stay on
// this side; a failed load (no reply, another status, a reply that is no such document: a
// sign-in page, `{}`, another document's text) is asked again with a growing pause while the game
// plays on. When the load succeeds, the server's copy is merged into the one in play
// (ProgressMerge.h) and the merged document is written back wherever it differs.
//
// Every PUT says which copy it replaces. After a 404 it is a create ("If-None-Match: *"), which a
// server that does hold the document after all (a proxy or a restart answered the 404) refuses;
// a device whose copy is still the default sends nothing after a 404. Otherwise it names the
// entity tag of the copy last read ("If-Match"). A refusal (412) makes this side read the
// server's copy again, merge it and send the result; after a few refusals in a row it waits like
// any failed request. A store whose reply names no tag leaves this side not knowing the server's
// copy any more, so the next save reads it first.
//
// With a local copy (UseLocalCopy), every document is read from the device first and every save
// is written there too, so progress survives a server that is down: the device's files stay the
// player's copy, and the server is kept in step with them.
//
// A load of a document whose server copy this side has seen, while the copy in hand is still that
// very text, names the copy's tag ("If-None-Match"). A 304 says the server holds it still: the load
// has succeeded with nothing to merge, write or send, and the reply carried no body. With
// RememberServerCopiesIn, which copy was seen (its tag and a fingerprint of its text) outlives the
// run, so the next start's loads are conditional too. A read after a refusal (412) names no tag:
// it must bring the server's new copy.
//
// Saves of one document go one at a time: a save made while the last is on its way is sent after
// it, so an older document can never land after a newer one. A failed save is sent again; a save
// answered with a page (a 2xx with a body, as a Wi-Fi sign-in page answers) has failed too.
//
// Failed requests are warnings, not errors: they are tried again and nothing is lost meanwhile.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "persistence/IGameState.h"
#include "persistence/ISaveLoad.h"
#include "persistence/JsonTranslator.h"
#include "platform/io/IHttpClient.h"

namespace twinless {

struct NetworkedSaveLoadOptions {
    std::chrono::milliseconds timeout = IHttpClient::kDefaultTimeout;
    // The pause before a failed request is tried again; it doubles with each failure in a row, up
    // to the longest.
    std::chrono::milliseconds firstRetry{1000};
    std::chrono::milliseconds longestRetry{60000};
    // The pause while flushing at the end of a run, which has only moments left.
    std::chrono::milliseconds flushRetry{200};
};

class NetworkedSaveLoad final : public ISaveLoad {
  public:
    NetworkedSaveLoad(IHttpClient& http, std::string locationURL,
                      std::chrono::milliseconds timeout = IHttpClient::kDefaultTimeout);
    NetworkedSaveLoad(IHttpClient& http, std::string locationURL, NetworkedSaveLoadOptions options);
    ~NetworkedSaveLoad() override;
    NetworkedSaveLoad(const NetworkedSaveLoad&) = delete;
    NetworkedSaveLoad& operator=(const NetworkedSaveLoad&) = delete;

    // Gives the back-end its store; Deconstruct stops every request in flight and lets the store
    // go.
    void Construct(IGameState& gameState);
    void Deconstruct();

    // After Construct: the device's own back-end, made by `make` over the store it is to answer.
    using LocalCopyMaker = std::function<std::unique_ptr<ISaveLoad>(IGameState& store)>;
    void UseLocalCopy(const LocalCopyMaker& make);
    // Keeps, for each document, which server copy this side saw last ("NAME.server-copy" in
    // `directory`), so that the next run's first load can be conditional.
    void RememberServerCopiesIn(std::filesystem::path directory);

    void Save(const ISaveable* data) override;
    void Pump() override;
    bool Settled() const override;
    void Flush(std::chrono::milliseconds limit) override;

    // locationURL with the key in place of {0}.
    std::string AddressFor(const std::string& key) const;
    // Requests in flight.
    size_t PendingCount() const;
    // Whether the server holds everything this side has: every document asked for has been
    // loaded and no save waits to be sent or is on its way.
    bool InStep() const;

    // Documents whose copy on the server is JSON but no document of that name, three loads in a
    // row (a page, which a sign-in portal answers for a while, does not count): their sync waits
    // for the player, who is shown this in the options and may have the device's copy replace it.
    std::vector<std::string> UnusableServerCopies() const;
    // Sends the device's copy over the server's unusable one (the copy last read, by its tag).
    void ReplaceServerCopy(const std::string& path);

  protected:
    void LoadDocument(const std::string& path, const DocumentKind& kind) override;

  private:
    using Clock = std::chrono::steady_clock;

    struct Remote {
        const DocumentKind* kind = nullptr;
        bool asked = false;     // a load has been requested
        bool answered = false;  // the first load attempt has ended, whichever way
        bool loaded = false;    // the server's copy has been merged in, or it has none
        bool ownCopy = false;   // the local copy held a document of its own
        bool savedThisRun = false;
        // What the server holds: nothing (it answered 404, so the next PUT creates), or the copy
        // tagged `etag` (empty when the server tags nothing). `tagKnown` is false after a store
        // whose reply named no tag: the next save reads the server's copy first.
        bool serverEmpty = false;
        std::string etag;
        bool tagKnown = true;
        int refusals = 0;                 // 412 replies in a row
        int unusableInARow = 0;           // loads answered with JSON that is no such document
        bool serverCopyUnusable = false;  // ... often enough to tell the player
        std::string unusableTag;          // the tag of that copy
        // The server copy this side saw last, by its tag and the fingerprint of its text (empty
        // tag: none known). A load is conditional while the copy in play is that text.
        std::string seenTag;
        uint64_t seenFingerprint = 0;
        bool conditional = false;  // the load on its way names seenTag
        std::optional<HttpRequestId> get;
        std::optional<HttpRequestId> put;
        std::optional<std::string> unsent;  // the latest text the server has not been sent
        Clock::time_point nextTry{};
        std::chrono::milliseconds pause{0};
    };

    void StartLoad(const std::string& path);
    void LoadAnswered(const std::string& path, const HttpResponse& response);
    void LoadFailed(const std::string& path);
    void StillHeld(const std::string& path);
    // Notes the server copy seen (an empty tag forgets it) and keeps it on the device.
    void Seen(const std::string& path, const std::string& tag, const std::string& json);
    bool InPlayIsSeenCopy(const std::string& path) const;
    void NoteUnusableCopy(const std::string& path, const HttpResponse& response,
                          const std::string& why);
    void Loaded(const std::string& path, std::shared_ptr<ISaveable> remote);
    void Send(const std::string& path, std::string json);
    void StartSave(const std::string& path);
    // Reads the server's copy again; the merge after it sends what this side has.
    void ReadAgain(const std::string& path);
    void SaveAnswered(const std::string& path, std::string body, const HttpResponse& response);
    void WaitBeforeRetry(Remote& remote);
    std::string JsonOf(const ISaveable& document) const;

    IHttpClient& http;
    std::string locationURL;
    NetworkedSaveLoadOptions options;
    JsonTranslator jsonTraslator;
    IGameState* gameState = nullptr;
    std::unique_ptr<IGameState> localDelivery;
    std::unique_ptr<ISaveLoad> localCopy;
    std::filesystem::path seenCopiesDirectory;
    std::map<std::string, Remote> documents;
    bool hurry = false;  // while flushing, failed requests are tried again without growing pauses
};

}  // namespace twinless

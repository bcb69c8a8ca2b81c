#pragma once
// NetworkedSaveLoad: keeps the documents on an HTTP server. `locationURL` is the server's base
// address followed by "/{0}.php"; a save PUTs the document's JSON text there, a load GETs it back.
// Requests never block: they advance in Pump(), which the engine calls once a frame, and each one
// fails after its timeout (10 s unless told otherwise) instead of hanging.
//
// A load that fails (no reply, an error status, a reply that is no document) delivers nothing to
// the store, which then installs the default, as it does for a file that cannot be read.
#include <chrono>
#include <memory>
#include <set>
#include <string>

#include "persistence/IGameState.h"
#include "persistence/ISaveLoad.h"
#include "persistence/JsonTranslator.h"
#include "platform/io/IHttpClient.h"

namespace twinless {

class NetworkedSaveLoad final : public ISaveLoad {
public:
    NetworkedSaveLoad(IHttpClient& http, std::string locationURL,
                      std::chrono::milliseconds timeout = IHttpClient::kDefaultTimeout);
    ~NetworkedSaveLoad() override;
    NetworkedSaveLoad(const NetworkedSaveLoad&) = delete;
    NetworkedSaveLoad& operator=(const NetworkedSaveLoad&) = delete;

    // Gives the back-end its store; Deconstruct stops every request in flight and lets the store go.
    void Construct(IGameState& gameState);
    void Deconstruct();

    void Save(const ISaveable* data) override;
    void Pump();

    // locationURL with the key in place of {0}.
    std::string AddressFor(const std::string& key) const;
    size_t PendingCount() const { return pending.size(); }

protected:
    void LoadDocument(const std::string& path, const DocumentKind& kind) override;

private:
    IHttpClient& http;
    std::string locationURL;
    std::chrono::milliseconds timeout;
    JsonTranslator jsonTraslator;
    IGameState* gameState = nullptr;
    std::set<HttpRequestId> pending;
};

}  // namespace twinless

#include "persistence/NetworkedSaveLoad.h"

#include "platform/core/Log.h"

namespace twinless {

NetworkedSaveLoad::NetworkedSaveLoad(IHttpClient& http, std::string locationURL, std::chrono::milliseconds timeout)
    : http(http), locationURL(std::move(locationURL)), timeout(timeout) {}

NetworkedSaveLoad::~NetworkedSaveLoad() { Deconstruct(); }

void NetworkedSaveLoad::Construct(IGameState& store) { gameState = &store; }

void NetworkedSaveLoad::Deconstruct() {
    for (HttpRequestId id : pending) http.Cancel(id);
    pending.clear();
    gameState = nullptr;
}

std::string NetworkedSaveLoad::AddressFor(const std::string& key) const {
    std::string address = locationURL;
    const std::string placeholder = "{0}";
    if (auto at = address.find(placeholder); at != std::string::npos) address.replace(at, placeholder.size(), key);
    return address;
}

void NetworkedSaveLoad::Pump() { http.Pump(); }

void NetworkedSaveLoad::Save(const ISaveable* data) {
    std::string json;
    try {
        json = jsonTraslator.TranslateToJson(data);
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
        return;
    }
    // The id is known only once Put returns, and the completion never runs inside Put.
    auto id = std::make_shared<HttpRequestId>(0);
    try {
        *id = http.Put(AddressFor(data->PathName()), std::move(json), "application/json", timeout,
                       [this, id](const HttpResponse& response) {
                           pending.erase(*id);
                           if (!response.succeeded) Log::Error(response.error);
                       });
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
        return;
    }
    pending.insert(*id);
}

void NetworkedSaveLoad::LoadDocument(const std::string& path, const DocumentKind& kind) {
    auto id = std::make_shared<HttpRequestId>(0);
    auto completion = [this, id, path, &kind](const HttpResponse& response) {
        pending.erase(*id);
        std::shared_ptr<ISaveable> document;
        if (!response.succeeded) {
            Log::Error(response.error);
        } else {
            try {
                document = kind.Translate(jsonTraslator, response.body);
            } catch (const std::exception& failure) {
                Log::Error("error on path " + path + ": " + failure.what());
            }
            // Repaired like a file: a stored number that names no set would otherwise make later
            // lookups fail. A failing repair leaves the document as it was read.
            try {
                if (document) document->RecoverIfNeeded();
            } catch (const std::exception& failure) {
                Log::Error("error on path " + path + ": " + failure.what());
            }
        }
        if (gameState) kind.Deliver(*gameState, document);
    };
    try {
        *id = http.Get(AddressFor(path), timeout, std::move(completion));
    } catch (const std::exception& failure) {
        // The request never started: the store gets nothing, as for any failed load.
        Log::Error(failure.what());
        if (gameState) kind.Deliver(*gameState, nullptr);
        return;
    }
    pending.insert(*id);
}

}  // namespace twinless

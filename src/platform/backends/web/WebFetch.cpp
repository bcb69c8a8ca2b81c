// Web backend: HTTP.
// [x] GET, PUT and any other method through fetch, with a body and its content type
// [x] a timeout per request; cancelling; no cookies sent, no HTTP cache consulted
// [x] completions run inside Pump(), never in the browser's callback
// [x] failures name the method and address: no reply, an error status, a timeout
// [x] only a 2xx reply succeeds; redirects are refused, never followed; replies over the cap fail
#include "platform/backends/web/WebFetch.h"

#include <cstdlib>

#include "platform/backends/web/Bridge.h"
#include "platform/backends/web/WebPage.h"
#include "platform/core/Log.h"
#include "platform/core/SecretText.h"
#include "platform/io/IHttpClient.h"

namespace twinless {
namespace {

void OnFinished(void* user, int id, int status, char* body, int bodyLength, char* error,
                char* etag) {
    auto& state = *static_cast<WebFetchState*>(user);
    WebFetchResult result;
    result.status = status;
    if (body) result.body.assign(body, size_t(bodyLength));
    if (etag) result.etag = etag;
    std::string reason = error ? error : "";
    std::free(body);
    std::free(error);
    std::free(etag);
    auto request = state.pending.find(id);
    if (request == state.pending.end()) return;  // cancelled while the answer was on its way
    const std::string& method = request->second.method;
    const std::string url = WithoutSecrets(request->second.url);
    result.succeeded = status >= 200 && status <= 299;
    if (status == 0) {
        result.error =
            Log::Format("{0} {1} got no reply: {2}", method, url, WithoutSecrets(reason));
    } else if (!result.succeeded) {
        result.error = Log::Format("{0} {1} answered {2}", method, url, status);
    }
    state.arrived.emplace_back(id, std::move(result));
    WebPage::Wake();
}

}  // namespace

WebFetch::~WebFetch() {
    for (const auto& [id, request] : state.pending) twinless_bridge_http_cancel(id);
}

int WebFetch::Start(const std::string& method, const std::string& url, const std::string& body,
                    const std::string& contentType, int timeoutMilliseconds, Done done,
                    const std::string& headers) {
    int id = state.nextId++;
    state.pending[id] = {method, url, std::move(done)};
    twinless_bridge_http_start(id, method.c_str(), url.c_str(), body.data(), int(body.size()),
                               contentType.empty() ? nullptr : contentType.c_str(), headers.c_str(),
                               timeoutMilliseconds, int(IHttpClient::kMaxReplyBytes), OnFinished,
                               &state);
    return id;
}

void WebFetch::Cancel(int id) {
    if (state.pending.erase(id) == 0) return;
    twinless_bridge_http_cancel(id);
    std::erase_if(state.arrived, [id](const auto& entry) { return entry.first == id; });
}

void WebFetch::Pump() {
    auto arrived = std::move(state.arrived);
    state.arrived.clear();
    for (auto& [id, result] : arrived) {
        auto request = state.pending.find(id);
        if (request == state.pending.end()) continue;  // cancelled by an earlier completion
        Done done = std::move(request->second.done);
        state.pending.erase(request);
        done(result);
    }
}

}  // namespace twinless

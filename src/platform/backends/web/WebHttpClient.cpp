// Web backend: the HTTP client of the networked saves.
// [x] GET and PUT with their timeouts, cancelling, completions inside Pump()
// [x] a PUT's precondition as If-None-Match or If-Match, a GET's as If-None-Match; the reply's ETag
#include "platform/backends/web/WebHttpClient.h"

namespace twinless {

HttpRequestId WebHttpClient::Start(const std::string& method, const std::string& url,
                                   const std::string& body, const std::string& contentType,
                                   const std::string& headers, std::chrono::milliseconds timeout,
                                   Completion done) {
    return HttpRequestId(fetch.Start(
        method, url, body, contentType, int(timeout.count()),
        [done = std::move(done)](const WebFetchResult& result) {
            done({result.succeeded, result.status, result.body, result.error, result.etag});
        },
        headers));
}

HttpRequestId WebHttpClient::Get(const std::string& url, HttpPrecondition precondition,
                                 std::chrono::milliseconds timeout, Completion done) {
    return Start("GET", url, "", "", precondition.Header(), timeout, std::move(done));
}

HttpRequestId WebHttpClient::Put(const std::string& url, std::string body, std::string contentType,
                                 HttpPrecondition precondition, std::chrono::milliseconds timeout,
                                 Completion done) {
    return Start("PUT", url, body, contentType, precondition.Header(), timeout, std::move(done));
}

}  // namespace twinless

#pragma once
// The game's HTTP seam on the web: GET and PUT through the browser's fetch (WebFetch), completed
// inside Pump() like every other client.
#include "platform/backends/web/WebFetch.h"
#include "platform/io/IHttpClient.h"

namespace twinless {

class WebHttpClient final : public IHttpClient {
  public:
    explicit WebHttpClient(WebFetch& fetch) : fetch(fetch) {}

    HttpRequestId Get(const std::string& url, HttpPrecondition precondition,
                      std::chrono::milliseconds timeout, Completion done) override;
    HttpRequestId Put(const std::string& url, std::string body, std::string contentType,
                      HttpPrecondition precondition, std::chrono::milliseconds timeout,
                      Completion done) override;
    void Cancel(HttpRequestId id) override { fetch.Cancel(int(id)); }
    void Pump() override { fetch.Pump(); }
    size_t PendingCount() const override { return fetch.PendingCount(); }

  private:
    HttpRequestId Start(const std::string& method, const std::string& url, const std::string& body,
                        const std::string& contentType, const std::string& headers,
                        std::chrono::milliseconds timeout, Completion done);

    WebFetch& fetch;
};

}  // namespace twinless

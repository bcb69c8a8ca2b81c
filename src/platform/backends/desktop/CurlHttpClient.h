#pragma once
// CurlHttpClient: the desktop's IHttpClient, on libcurl's multi interface.
// - Non-blocking: Get/Put only queue a transfer; Pump() runs curl_multi_perform once and never
// waits.
// - Every transfer has its own total timeout (connection included).
// - Only http and https; no redirects followed; TLS peers are verified (libcurl's default).
// - libcurl itself is opened when the first client is made; without it, making one throws.
// - A reply body larger than kMaxBodyBytes fails the request instead of filling memory.
// All state lives in this object; completions run inside Pump() on the caller's thread.
#include <map>
#include <memory>

#include "platform/io/IHttpClient.h"

namespace twinless {

class CurlHttpClient final : public IHttpClient {
  public:
    static constexpr size_t kMaxBodyBytes = kMaxReplyBytes;

    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    HttpRequestId Get(const std::string& url, HttpPrecondition precondition,
                      std::chrono::milliseconds timeout, Completion done) override;
    HttpRequestId Put(const std::string& url, std::string body, std::string contentType,
                      HttpPrecondition precondition, std::chrono::milliseconds timeout,
                      Completion done) override;
    void Cancel(HttpRequestId id) override;
    void Pump() override;
    size_t PendingCount() const override { return transfers.size(); }

  private:
    struct Transfer;

    HttpRequestId Start(std::unique_ptr<Transfer> transfer, std::chrono::milliseconds timeout);
    void Finish(Transfer& transfer, int result);

    void* multi = nullptr;  // CURLM*, kept opaque so that no curl header leaks into users
    HttpRequestId nextId = 1;
    std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers;
};

}  // namespace twinless

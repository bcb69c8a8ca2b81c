#pragma once
// The HTTP seam: GET and PUT that never block the frame. Requests advance only inside Pump(), which
// the engine calls once a frame; each request's completion runs inside Pump() on the main thread.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace twinless {

struct HttpResponse {
    // True for a 2xx reply only: no reply, a redirect (never followed) and an error status fail.
    bool succeeded = false;
    long status = 0;  // 0 when no reply arrived
    std::string body;
    // Why the request failed, naming the method and the address (with any key in it shortened,
    // see SecretText.h); empty when it succeeded.
    std::string error;
    // The reply's entity tag (its ETag header, quotes included), or empty when it has none.
    std::string etag;
};

// What a request asks of the copy the server holds. A PUT the server cannot grant is answered 412
// Precondition Failed and stores nothing; a GET naming the copy the server still holds is answered
// 304 Not Modified without a body.
struct HttpPrecondition {
    // PUT, "If-None-Match: *": store only when the server has nothing under the address yet.
    bool onlyIfAbsent = false;
    // PUT, "If-Match: TAG": store only over the copy with this entity tag.
    std::string ifMatch;
    // GET, "If-None-Match: TAG": send the copy only when it is not the one with this entity tag.
    std::string ifNoneMatch;

    // The request header that asks it ("Name: value"), or empty when nothing is asked.
    std::string Header() const {
        if (onlyIfAbsent) return "If-None-Match: *";
        if (!ifMatch.empty()) return "If-Match: " + ifMatch;
        return ifNoneMatch.empty() ? std::string() : "If-None-Match: " + ifNoneMatch;
    }
};

using HttpRequestId = uint64_t;

class IHttpClient {
  public:
    using Completion = std::function<void(const HttpResponse&)>;

    static constexpr std::chrono::milliseconds kDefaultTimeout{10000};
    // A reply body over this fails the request instead of filling memory; the save server takes
    // bodies up to the same size.
    static constexpr size_t kMaxReplyBytes = size_t(16) << 20u;

    virtual ~IHttpClient() = default;

    // Starts a request; `done` is called exactly once from a later Pump(), unless it is cancelled.
    // A request that has not completed within `timeout` fails.
    // A 304 fails like any reply that is not a 2xx, with its status.
    virtual HttpRequestId Get(const std::string& url, HttpPrecondition precondition,
                              std::chrono::milliseconds timeout, Completion done) = 0;
    virtual HttpRequestId Put(const std::string& url, std::string body, std::string contentType,
                              HttpPrecondition precondition, std::chrono::milliseconds timeout,
                              Completion done) = 0;
    // Stops a request; its completion is never called. Unknown or finished ids are ignored.
    virtual void Cancel(HttpRequestId id) = 0;
    // Advances every transfer as far as it can without waiting and runs the completions of those
    // that ended.
    virtual void Pump() = 0;
    virtual size_t PendingCount() const = 0;
};

}  // namespace twinless

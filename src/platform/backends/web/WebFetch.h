#pragma once
// HTTP on the web build: requests go out through the browser's fetch and never block the frame;
// their completions are held until Pump(), which the frame calls, so they run at one known point
// of the frame on the main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace twinless {

struct WebFetchResult {
    bool succeeded = false;  // a 2xx reply
    int status = 0;          // 0 when no reply arrived
    std::string body;
    std::string error;  // why it failed, naming the method and address; empty on success
    std::string etag;   // the reply's ETag header, or empty
};

struct WebFetchState {
    struct Request {
        std::string method;
        std::string url;
        std::function<void(const WebFetchResult&)> done;
    };
    std::map<int, Request> pending;
    std::vector<std::pair<int, WebFetchResult>> arrived;  // finished, not yet pumped
    int nextId = 1;
};

class WebFetch {
  public:
    using Done = std::function<void(const WebFetchResult&)>;

    WebFetch() = default;
    ~WebFetch();
    WebFetch(const WebFetch&) = delete;
    WebFetch& operator=(const WebFetch&) = delete;

    // Starts a request; `done` runs exactly once from a later Pump(), unless it is cancelled.
    // `headers` holds further request headers, one "Name: value" a line.
    int Start(const std::string& method, const std::string& url, const std::string& body,
              const std::string& contentType, int timeoutMilliseconds, Done done,
              const std::string& headers = "");
    // Stops a request; its completion never runs. Unknown or finished ids are ignored.
    void Cancel(int id);
    // Runs the completions of the requests that finished since the last call.
    void Pump();
    size_t PendingCount() const { return state.pending.size(); }

  private:
    WebFetchState state;
};

}  // namespace twinless

#pragma once
// An HTTP client in front of a real one that can spoil replies: the next requests of a method get a
// made-up answer instead of reaching the server, or are held until released. For the back-end's
// behaviour under faults the real socket plays no part in; the wire-level faults (drip, refused,
// a server restarted) are played by scripts/test.d/savenet.sh against a real nginx.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/io/IHttpClient.h"

namespace twinless::testsupport {

class FaultyHttpClient final : public IHttpClient {
  public:
    explicit FaultyHttpClient(IHttpClient& real) : real(real) {}

    // The next `count` requests of `method` ("GET" or "PUT") get `reply`, delivered at the next
    // Pump.
    void Spoil(const std::string& method, HttpResponse reply, int count) {
        for (int i = 0; i < count; ++i) spoiled[method].push_back(reply);
    }
    // While holding, requests of `method` wait (unsent) until Release.
    void Hold(const std::string& method) { held[method] = true; }
    void Release(const std::string& method) {
        held[method] = false;
        auto waiting = std::move(waitingStarts[method]);
        waitingStarts[method].clear();
        for (auto& start : waiting) start();
    }
    // The bodies of the PUTs that reached the server, in order.
    const std::vector<std::string>& Sent() const { return sent; }
    // The precondition header of every PUT asked for ("" when none), in order.
    const std::vector<std::string>& Preconditions() const { return preconditions; }
    // The precondition header of every GET asked for ("" when none), in order.
    const std::vector<std::string>& Reads() const { return reads; }

    HttpRequestId Get(const std::string& url, HttpPrecondition precondition,
                      std::chrono::milliseconds timeout, Completion done) override {
        reads.push_back(precondition.Header());
        return Start(
            "GET",
            [=, this](Completion finished) {
                return real.Get(url, precondition, timeout, std::move(finished));
            },
            std::move(done));
    }
    HttpRequestId Put(const std::string& url, std::string body, std::string contentType,
                      HttpPrecondition precondition, std::chrono::milliseconds timeout,
                      Completion done) override {
        preconditions.push_back(precondition.Header());
        return Start(
            "PUT",
            [=, this](Completion finished) {
                sent.push_back(body);
                return real.Put(url, body, contentType, precondition, timeout, std::move(finished));
            },
            std::move(done));
    }
    void Cancel(HttpRequestId id) override {
        if (auto found = realIds.find(id); found != realIds.end()) real.Cancel(found->second);
        realIds.erase(id);
        canned.erase(id);
        completions.erase(id);
    }
    void Pump() override {
        auto due = std::move(canned);
        canned.clear();
        for (auto& [id, reply] : due) Finish(id, reply);
        real.Pump();
    }
    size_t PendingCount() const override { return completions.size(); }

  private:
    using Starter = std::function<HttpRequestId(Completion)>;

    HttpRequestId Start(const std::string& method, Starter start, Completion done) {
        HttpRequestId id = nextId++;
        completions[id] = std::move(done);
        if (auto& replies = spoiled[method]; !replies.empty()) {
            canned.emplace(id, replies.front());
            replies.pop_front();
            return id;
        }
        auto begin = [this, id, start = std::move(start)] {
            if (!completions.count(id)) return;
            realIds[id] = start([this, id](const HttpResponse& reply) { Finish(id, reply); });
        };
        if (held[method]) {
            waitingStarts[method].push_back(std::move(begin));
        } else {
            begin();
        }
        return id;
    }
    void Finish(HttpRequestId id, const HttpResponse& reply) {
        auto found = completions.find(id);
        if (found == completions.end()) return;
        Completion done = std::move(found->second);
        completions.erase(found);
        realIds.erase(id);
        done(reply);
    }

    IHttpClient& real;
    HttpRequestId nextId = 1;
    std::map<std::string, std::deque<HttpResponse>> spoiled;
    std::map<std::string, bool> held;
    std::map<std::string, std::vector<std::function<void()>>> waitingStarts;
    std::map<HttpRequestId, HttpResponse> canned;
    std::map<HttpRequestId, Completion> completions;
    std::map<HttpRequestId, HttpRequestId> realIds;
    std::vector<std::string> sent;
    std::vector<std::string> preconditions;
    std::vector<std::string> reads;
};

}  // namespace twinless::testsupport

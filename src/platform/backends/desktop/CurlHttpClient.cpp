#include "platform/backends/desktop/CurlHttpClient.h"

#include <curl/curl.h>

#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace twinless {

namespace {
// Where libcurl's write callback puts the reply.
struct ReplySink {
    std::string body;
    bool tooLarge = false;
};
}  // namespace

struct CurlHttpClient::Transfer {
    HttpRequestId id = 0;
    std::string method;
    std::string url;
    std::string requestBody;
    std::string contentTypeHeader;
    curl_slist* headers = nullptr;
    CURL* easy = nullptr;
    ReplySink reply;
    HttpResponse response;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    Completion done;

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

namespace {

CURLM* Multi(void* handle) {
    return static_cast<CURLM*>(handle);
}

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    auto* reply = static_cast<ReplySink*>(user);
    size_t bytes = size * count;
    if (reply->body.size() + bytes > CurlHttpClient::kMaxBodyBytes) {
        reply->tooLarge = true;
        return 0;  // makes libcurl end the transfer with a write error
    }
    reply->body.append(data, bytes);
    return bytes;
}

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw std::runtime_error("libcurl could not be initialised");
        }
    });
}

}  // namespace

CurlHttpClient::CurlHttpClient() {
    InitialiseCurlOnce();
    multi = curl_multi_init();
    if (!multi) throw std::runtime_error("libcurl could not make a multi handle");
}

CurlHttpClient::~CurlHttpClient() {
    for (auto& [id, transfer] : transfers) curl_multi_remove_handle(Multi(multi), transfer->easy);
    transfers.clear();
    curl_multi_cleanup(Multi(multi));
}

HttpRequestId CurlHttpClient::Get(const std::string& url, std::chrono::milliseconds timeout,
                                  Completion done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->method = "GET";
    transfer->url = url;
    transfer->done = std::move(done);
    return Start(std::move(transfer), timeout);
}

HttpRequestId CurlHttpClient::Put(const std::string& url, std::string body, std::string contentType,
                                  std::chrono::milliseconds timeout, Completion done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->method = "PUT";
    transfer->url = url;
    transfer->requestBody = std::move(body);
    transfer->contentTypeHeader = "Content-Type: " + contentType;
    transfer->done = std::move(done);
    return Start(std::move(transfer), timeout);
}

HttpRequestId CurlHttpClient::Start(std::unique_ptr<Transfer> transfer,
                                    std::chrono::milliseconds timeout) {
    CURL* easy = curl_easy_init();
    if (!easy) throw std::runtime_error("libcurl could not make a request handle");
    transfer->easy = easy;
    transfer->id = nextId++;

    curl_easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // A reply that announces its size is refused before its body is read.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(kMaxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(timeout.count()));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(timeout.count()));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
    // The transfer is owned through a unique_ptr, so the sink's address stays put.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->reply);
    if (transfer->method == "PUT") {
        transfer->headers =
            curl_slist_append(transfer->headers, transfer->contentTypeHeader.c_str());
        // No "Expect: 100-continue" round trip: the body is small and sent at once.
        transfer->headers = curl_slist_append(transfer->headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->requestBody.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         curl_off_t(transfer->requestBody.size()));
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    }
    if (curl_multi_add_handle(Multi(multi), easy) != CURLM_OK) {
        throw std::runtime_error("libcurl refused a request for " + transfer->url);
    }
    HttpRequestId id = transfer->id;
    transfers.emplace(id, std::move(transfer));
    return id;
}

void CurlHttpClient::Cancel(HttpRequestId id) {
    auto found = transfers.find(id);
    if (found == transfers.end()) return;
    curl_multi_remove_handle(Multi(multi), found->second->easy);
    transfers.erase(found);
}

void CurlHttpClient::Finish(Transfer& transfer, int result) {
    HttpResponse& response = transfer.response;
    response.body = std::move(transfer.reply.body);
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    const std::string prefix = transfer.method + " " + transfer.url + ": ";
    if (transfer.reply.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        response.error =
            prefix + "the reply is larger than " + std::to_string(kMaxBodyBytes) + " bytes";
    } else if (result != CURLE_OK) {
        const char* detail =
            transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(CURLcode(result));
        response.error = prefix + detail;
    } else if (response.status < 200 || response.status > 299) {
        // A redirect is not followed, so it delivers nothing: a PUT answered 301 stored nothing.
        response.error = prefix + "HTTP error " + std::to_string(response.status);
    }
    response.succeeded = response.error.empty();
    if (!response.succeeded) response.body.clear();
}

void CurlHttpClient::Pump() {
    if (transfers.empty()) return;
    int running = 0;
    curl_multi_perform(Multi(multi), &running);

    std::vector<std::unique_ptr<Transfer>> finished;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        for (auto it = transfers.begin(); it != transfers.end(); ++it) {
            if (it->second->easy != message->easy_handle) continue;
            Finish(*it->second, int(message->data.result));
            finished.push_back(std::move(it->second));
            transfers.erase(it);
            break;
        }
    }
    // Completions run after the bookkeeping, so that they may start or cancel requests freely.
    for (auto& transfer : finished) {
        curl_multi_remove_handle(Multi(multi), transfer->easy);
        if (transfer->done) transfer->done(transfer->response);
    }
}

}  // namespace twinless

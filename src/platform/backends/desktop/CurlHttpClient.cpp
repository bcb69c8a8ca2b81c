/*
 * Makes HTTP GET and PUT requests without blocking, on a libcurl loaded at run time. Get and Put
 * fill a Transfer, and Start configures its easy handle, adds it to the shared multi handle and
 * files it in `transfers` by id. The caller has to keep calling Pump: it moves the network work
 * along, lets Finish turn each ended transfer into a response, and then calls the completions.
 * Cancel and the destructor drop requests without calling their completions. Throughout, an easy
 * handle leaves the multi handle before its Transfer is destroyed.
 */
#include "platform/backends/desktop/CurlHttpClient.h"
#include "platform/core/SecretText.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <cctype>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace twinless {

namespace {

// libcurl is opened when the first client is made, not when the game starts: a run without a save
// server never loads it, nor the two dozen libraries it brings (TLS, compression, name lookups),
// which cost start-up time and a few megabytes of memory. Only the header's types and constants
// are used at build time.
struct CurlLibrary {
    // The pointer types come from curl's own declarations, so calls are checked against the real
    // signatures although nothing is linked.
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    // Variadic: the compiler does not convert the value to what the option expects, so callers
    // must pass exactly a long, a curl_off_t or a pointer. Hence 0L, long(...) and curl_off_t(...)
    // in Start.
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
};

// The run-time name with its ABI number; the plain libcurl.so usually comes only with development
// packages.
constexpr const char* kCurlLibraryName = "libcurl.so.4";

template <class Function>
void Resolve(void* library, const char* name, Function& function) {
    // The function type is deduced from the member being filled. A missing symbol throws here, so
    // a CurlLibrary that Curl returns holds no null pointers.
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function)
        throw std::runtime_error(std::string(kCurlLibraryName) + " lacks " + name +
                                 ": the save server cannot be reached");
}

// Loaded and initialised once; a failure is reported by the client being made, and tried again by
// the next one.
const CurlLibrary& Curl() {
    static const CurlLibrary curl = [] {
        // RTLD_NOW binds the library's symbols at once, so an unusable one fails here and not in
        // the middle of a request; RTLD_LOCAL keeps its names from serving other libraries'
        // lookups.
        void* library = dlopen(kCurlLibraryName, RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            // Read once and kept, since dlerror clears its message and a second call would give
            // null.
            const char* why = dlerror();
            throw std::runtime_error(std::string("the save server needs ") + kCurlLibraryName +
                                     ", which could not be loaded" +
                                     (why ? ": " + std::string(why) : ""));
        }
        CurlLibrary loaded{};
        Resolve(library, "curl_global_init", loaded.global_init);
        Resolve(library, "curl_easy_init", loaded.easy_init);
        Resolve(library, "curl_easy_setopt", loaded.easy_setopt);
        Resolve(library, "curl_easy_getinfo", loaded.easy_getinfo);
        Resolve(library, "curl_easy_strerror", loaded.easy_strerror);
        Resolve(library, "curl_easy_cleanup", loaded.easy_cleanup);
        Resolve(library, "curl_multi_init", loaded.multi_init);
        Resolve(library, "curl_multi_add_handle", loaded.multi_add_handle);
        Resolve(library, "curl_multi_remove_handle", loaded.multi_remove_handle);
        Resolve(library, "curl_multi_perform", loaded.multi_perform);
        Resolve(library, "curl_multi_info_read", loaded.multi_info_read);
        Resolve(library, "curl_multi_cleanup", loaded.multi_cleanup);
        Resolve(library, "curl_slist_append", loaded.slist_append);
        Resolve(library, "curl_slist_free_all", loaded.slist_free_all);
        // Has to succeed before any other libcurl function is used, so it runs before the table is
        // handed out.
        if (loaded.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("libcurl could not be initialised");
        return loaded;
    }();
    return curl;
}

// Where libcurl's write and header callbacks put the reply.
struct ReplySink {
    std::string body;
    // Lets Finish tell a body refused for its size from other write errors.
    bool tooLarge = false;
    std::string etag;
};
}  // namespace

// One request with everything libcurl points into while it runs: the body, the header list, the
// error buffer and the reply sink. libcurl does not copy these, so the object must neither move
// nor die while its easy handle is in the multi handle.
struct CurlHttpClient::Transfer {
    HttpRequestId id = 0;
    std::string method;
    std::string url;
    std::string requestBody;
    std::string contentTypeHeader;
    std::string preconditionHeader;
    curl_slist* headers = nullptr;
    CURL* easy = nullptr;
    ReplySink reply;
    HttpResponse response;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    Completion done;

    // The easy handle goes first because it still refers to the header list.
    ~Transfer() {
        if (easy) Curl().easy_cleanup(easy);
        if (headers) Curl().slist_free_all(headers);
    }
};

namespace {

CURLM* Multi(void* handle) {
    return static_cast<CURLM*>(handle);
}

// Called once per chunk, perhaps many times for one reply. The running total also catches replies
// that never announced their size; a body of exactly kMaxBodyBytes is accepted.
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

// Keeps the ETag header of the final reply; every other header is skipped.
size_t ReadHeader(char* data, size_t size, size_t count, void* user) {
    auto* reply = static_cast<ReplySink*>(user);
    const size_t bytes = size * count;
    std::string_view line(data, bytes);
    constexpr std::string_view kName = "etag:";
    // One transfer may bring several header blocks, such as an interim 100 reply before the real
    // one, and a tag from an earlier block must not survive.
    if (line.rfind("HTTP/", 0) == 0) reply->etag.clear();  // a new reply begins
    if (line.size() > kName.size()) {
        bool named = true;
        // Header names ignore case, and kName is already lower case, so only the line is lowered.
        // The cast matters because tolower is undefined for negative char values.
        for (size_t i = 0; i < kName.size() && named; ++i)
            named = std::tolower(static_cast<unsigned char>(line[i])) == kName[i];
        if (named) {
            std::string_view value = line.substr(kName.size());
            while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
                value.remove_prefix(1);
            // libcurl passes the line with its ending: 'ETag: "a1"' plus CR LF is stored as
            // '"a1"', quotes included.
            while (!value.empty() && (value.back() == '\r' || value.back() == '\n' ||
                                      value.back() == ' ' || value.back() == '\t'))
                value.remove_suffix(1);
            reply->etag = std::string(value);
        }
    }
    // Any other count would make libcurl abort the transfer, so skipped headers report their full
    // size too.
    return bytes;
}

}  // namespace

CurlHttpClient::CurlHttpClient() {
    multi = Curl().multi_init();
    if (!multi) throw std::runtime_error("libcurl could not make a multi handle");
}

CurlHttpClient::~CurlHttpClient() {
    // The order counts: handles leave the multi handle, clearing the map then frees them, and the
    // multi handle goes last.
    for (auto& [id, transfer] : transfers) Curl().multi_remove_handle(Multi(multi), transfer->easy);
    transfers.clear();
    Curl().multi_cleanup(Multi(multi));
}

HttpRequestId CurlHttpClient::Get(const std::string& url, HttpPrecondition precondition,
                                  std::chrono::milliseconds timeout, Completion done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->method = "GET";
    transfer->url = url;
    transfer->preconditionHeader = precondition.Header();
    transfer->done = std::move(done);
    return Start(std::move(transfer), timeout);
}

HttpRequestId CurlHttpClient::Put(const std::string& url, std::string body, std::string contentType,
                                  HttpPrecondition precondition, std::chrono::milliseconds timeout,
                                  Completion done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->method = "PUT";
    transfer->url = url;
    transfer->requestBody = std::move(body);
    transfer->contentTypeHeader = "Content-Type: " + contentType;
    transfer->preconditionHeader = precondition.Header();
    transfer->done = std::move(done);
    return Start(std::move(transfer), timeout);
}

// If this throws, the unique_ptr frees what was set up so far and done is not called. On success
// the request makes progress only in Pump.
HttpRequestId CurlHttpClient::Start(std::unique_ptr<Transfer> transfer,
                                    std::chrono::milliseconds timeout) {
    CURL* easy = Curl().easy_init();
    if (!easy) throw std::runtime_error("libcurl could not make a request handle");
    transfer->easy = easy;
    transfer->id = nextId++;

    Curl().easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
    Curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    Curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // A reply that announces its size is refused before its body is read.
    Curl().easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(kMaxBodyBytes));
    // Keeps libcurl from using signals for its timeouts, which could disturb other threads.
    Curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Covers the whole request, connecting included. libcurl reads 0 as no limit here, and as its
    // own default for the connect timeout below.
    Curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(timeout.count()));
    Curl().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(timeout.count()));
    Curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    Curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
    // The transfer is owned through a unique_ptr, so the sink's address stays put.
    Curl().easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->reply);
    Curl().easy_setopt(easy, CURLOPT_HEADERFUNCTION, ReadHeader);
    Curl().easy_setopt(easy, CURLOPT_HEADERDATA, &transfer->reply);
    if (transfer->method == "PUT") {
        transfer->headers =
            Curl().slist_append(transfer->headers, transfer->contentTypeHeader.c_str());
        // No "Expect: 100-continue" round trip: the body is small and sent at once.
        transfer->headers = Curl().slist_append(transfer->headers, "Expect:");
        if (!transfer->preconditionHeader.empty()) {
            transfer->headers =
                Curl().slist_append(transfer->headers, transfer->preconditionHeader.c_str());
        }
        // POSTFIELDS alone would make this a POST; CUSTOMREQUEST replaces just the method word,
        // and the explicit Content-Type replaces the form type libcurl would otherwise send.
        Curl().easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
        Curl().easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->requestBody.data());
        // The explicit size lets a body with zero bytes in it go out whole; without it libcurl
        // would measure the body with strlen.
        Curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                           curl_off_t(transfer->requestBody.size()));
        Curl().easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    } else if (!transfer->preconditionHeader.empty()) {
        transfer->headers =
            Curl().slist_append(transfer->headers, transfer->preconditionHeader.c_str());
        Curl().easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    }
    if (Curl().multi_add_handle(Multi(multi), easy) != CURLM_OK) {
        throw std::runtime_error("libcurl refused a request for " + WithoutSecrets(transfer->url));
    }
    // Read before the move below leaves `transfer` empty.
    HttpRequestId id = transfer->id;
    transfers.emplace(id, std::move(transfer));
    return id;
}

// The completion is not called. An id that is unknown or already finished is ignored.
void CurlHttpClient::Cancel(HttpRequestId id) {
    auto found = transfers.find(id);
    if (found == transfers.end()) return;
    Curl().multi_remove_handle(Multi(multi), found->second->easy);
    transfers.erase(found);
}

// Builds the response from the most specific cause down: size limit, then libcurl failure, then
// HTTP status. An empty error text is what marks success.
void CurlHttpClient::Finish(Transfer& transfer, int result) {
    HttpResponse& response = transfer.response;
    response.body = std::move(transfer.reply.body);
    response.etag = std::move(transfer.reply.etag);
    Curl().easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    const std::string prefix = transfer.method + " " + WithoutSecrets(transfer.url) + ": ";
    // A size found out while reading arrives as a plain write error, so the sink's flag is needed;
    // an announced size has its own result code.
    if (transfer.reply.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        response.error =
            prefix + "the reply is larger than " + std::to_string(kMaxBodyBytes) + " bytes";
    } else if (result != CURLE_OK) {
        // libcurl does not fill the buffer for every failure; it starts zeroed, so an empty first
        // character means the general text is used.
        const char* detail =
            transfer.errorBuffer[0] ? transfer.errorBuffer : Curl().easy_strerror(CURLcode(result));
        // libcurl's own text may name the address too.
        response.error = prefix + WithoutSecrets(detail);
    } else if (response.status < 200 || response.status > 299) {
        // A redirect is not followed, so it delivers nothing: a PUT answered 301 stored nothing.
        response.error = prefix + "HTTP error " + std::to_string(response.status);
    }
    response.succeeded = response.error.empty();
    // Only the body is dropped: a conditional GET answered 304 counts as failed, but its status
    // and etag still reach the completion.
    if (!response.succeeded) response.body.clear();
}

void CurlHttpClient::Pump() {
    if (transfers.empty()) return;
    int running = 0;
    Curl().multi_perform(Multi(multi), &running);

    std::vector<std::unique_ptr<Transfer>> finished;
    int queued = 0;
    // Removing a handle would invalidate the message, so its result is read here and the removal
    // waits until this loop is over.
    while (CURLMsg* message = Curl().multi_info_read(Multi(multi), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        for (auto it = transfers.begin(); it != transfers.end(); ++it) {
            if (it->second->easy != message->easy_handle) continue;
            Finish(*it->second, int(message->data.result));
            // Moved out before the erase, which would otherwise destroy the Transfer together with
            // its easy handle.
            finished.push_back(std::move(it->second));
            transfers.erase(it);
            break;
        }
    }
    // Completions run after the bookkeeping, so that they may start or cancel requests freely.
    for (auto& transfer : finished) {
        // Must come before `finished` goes out of scope, when the destructors clean up the easy
        // handles.
        Curl().multi_remove_handle(Multi(multi), transfer->easy);
        if (transfer->done) transfer->done(transfer->response);
    }
}

}  // namespace twinless

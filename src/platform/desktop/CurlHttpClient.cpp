/*
 * Runs HTTP requests without blocking, on one curl multi handle that owns no thread of its own.
 * get and post both go through start, which sets up an easy handle, files it in active_ and hands
 * the caller a shared transfer to watch. The transfer moves on only while update is being called;
 * update passes each completed handle to finish, which settles the transfer with a response or an
 * error and frees what the request held. Destroying the client fails the transfers still under
 * way.
 */
#include "platform/desktop/CurlHttpClient.h"

#include <curl/curl.h>

#include <mutex>

#include "base/Log.h"

namespace ovandrel {
namespace {

constexpr long kMaxRedirects = 5;
constexpr const char* kNoProxyHosts = "localhost,127.0.0.1,::1";
constexpr const char* kProtocols = "http,https";

// Curl may deliver a body in many pieces, so each is appended. Returning a number other than the
// bytes received would make curl abort the transfer.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

// Global set-up belongs to the whole process, so a second client must not repeat it; call_once
// also holds back other threads until it is done.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// What one request needs until it ends. Curl keeps raw pointers to body and errorText, so the
// object lives behind a unique_ptr and its address stays the same when ownership moves into the
// map.
struct CurlHttpClient::Active {
    std::shared_ptr<HttpTransfer> transfer;
    std::string body;
    char errorText[CURL_ERROR_SIZE] = {};
};

CurlHttpClient::CurlHttpClient() {
    initialiseCurlOnce();
    multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    for (auto& [easy, active] : active_) {
        // An easy handle has to leave the multi handle before it is cleaned up, and the multi
        // handle goes last.
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
        curl_easy_cleanup(static_cast<CURL*>(easy));
        active->transfer->fail("Cancelled");
    }
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<const HttpTransfer> CurlHttpClient::get(const std::string& url, double timeoutSeconds) {
    return start(url, nullptr, timeoutSeconds);
}

std::shared_ptr<const HttpTransfer> CurlHttpClient::post(const std::string& url, const HttpForm& form,
                                                         double timeoutSeconds) {
    const std::string body = encodeForm(form);
    return start(url, &body, timeoutSeconds);
}

std::shared_ptr<const HttpTransfer> CurlHttpClient::start(const std::string& url, const std::string* postBody,
                                                          double timeoutSeconds) {
    auto active = std::make_unique<Active>();
    active->transfer = std::make_shared<HttpTransfer>();
    // A reference of its own for the caller: active is moved into the map below, and finish may
    // already have erased it by the time this returns.
    std::shared_ptr<const HttpTransfer> transfer = active->transfer;

    CURL* easy = curl_easy_init();
    if (!easy) {
        active->transfer->fail("The HTTP client could not start a request");
        return transfer;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, kNoProxyHosts);
    // Keeps curl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Whole milliseconds: 2.5 seconds becomes 2500. Curl takes 0 as no time limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, active->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &active->body);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, active.get());
    if (postBody) {
        // The size must be set before the copy, or curl would measure the body with strlen and
        // stop at a zero byte. The copy is needed because post's string is gone once post returns.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, postBody->c_str());
    }
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        active->transfer->fail("The HTTP client could not start a request");
        return transfer;
    }
    active_.emplace(easy, std::move(active));
    // Starts the request now instead of at the next frame.
    update();
    return transfer;
}

void CurlHttpClient::update() {
    if (active_.empty()) return;
    int stillRunning = 0;
    curl_multi_perform(static_cast<CURLM*>(multi_), &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(multi_), &queued)) {
        // finish removes the handle, after which curl's message is no longer valid; handle and
        // result are therefore passed by value.
        if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
    }
}

void CurlHttpClient::finish(void* handle, int code) {
    CURL* easy = static_cast<CURL*>(handle);
    const auto found = active_.find(easy);
    if (found == active_.end()) return;
    Active& active = *found->second;

    // CURLE_OK means that an exchange took place, not that the server agreed: a 404 also arrives
    // through respond, with its status.
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        active.transfer->respond(static_cast<int>(status), std::move(active.body));
    } else {
        // The buffer holds the more exact text when curl wrote one; otherwise the general text for
        // the code serves.
        std::string error = active.errorText[0] ? active.errorText : curl_easy_strerror(static_cast<CURLcode>(code));
        logs::debug("HTTP request failed: {}", error);
        active.transfer->fail(std::move(error));
    }

    curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
    curl_easy_cleanup(easy);
    // Erased last, since active refers into this entry and curl may use its buffers until the
    // handle is cleaned up.
    active_.erase(found);
}

}  // namespace ovandrel

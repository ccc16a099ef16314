/*
 * Serves the public key, the version check and the cloud save over an httplib server. The
 * constructor sets the limits and installs the handlers, which hold references to the key, saves
 * and settings, so those objects must outlive the server. Starting binds the port on the caller's
 * thread, where a failure can be thrown, and then runs the accept loop on a thread of its own.
 * Stopping ends that loop and joins the thread, and the destructor does the same.
 */
#include "localserver/WebPages.h"

#include <httplib.h>

#include <atomic>
#include <map>
#include <stdexcept>

#include "base/Log.h"

namespace ovandrel {
namespace {

constexpr std::size_t kLargestBody = CloudSaves::kLargestSave * 3 + 4096;  // Percent escapes triple a save.
constexpr int kReadSeconds = 10;
constexpr const char* kJson = "application/json";

// Returns -1 for a character that is no hex digit, which the decoder uses to recognise a malformed
// escape.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string decodeComponent(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            // An escape counts only when two hex digits follow it: "%2B" gives 2 * 16 + 11 = 43, a
            // plus sign. A cut-off "%4" or a bad "%zz" is copied as it stands.
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out += char(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

/// An URL-encoded form body; a field given twice keeps its first value.
std::map<std::string, std::string> decodeForm(std::string_view body) {
    std::map<std::string, std::string> form;
    // The body is split before anything is decoded, so an escaped "&" or "=" stays part of its
    // name or value. For "a=1&b", the first round stores "1" under "a" and the second stores an
    // empty value under "b".
    while (!body.empty()) {
        const auto end = body.find('&');
        const std::string_view pair = body.substr(0, end);
        const auto equals = pair.find('=');
        form.emplace(decodeComponent(pair.substr(0, equals)),
                     equals == std::string_view::npos ? std::string{} : decodeComponent(pair.substr(equals + 1)));
        if (end == std::string_view::npos) break;
        body.remove_prefix(end + 1);
    }
    return form;
}

bool readBody(const httplib::ContentReader& reader, std::string& body) {
    return reader([&](const char* data, std::size_t length) {
        // The size is checked before each piece is appended, so the body never grows past the
        // limit; returning false makes the reader stop and report failure.
        if (body.size() + length > kLargestBody) return false;
        body.append(data, length);
        return true;
    });
}

}  // namespace

struct WebPages::Server {
    httplib::Server http;
};

WebPages::WebPages(const ServerKey& key, CloudSaves& saves, const ServerSettings& settings)
    : server_(std::make_unique<Server>()) {
    httplib::Server& http = server_->http;
    http.set_payload_max_length(kLargestBody);
    http.set_read_timeout(kReadSeconds, 0);
    http.set_write_timeout(kReadSeconds, 0);
    http.Get(kPublicKeyPage, [&key, &settings](const httplib::Request&, httplib::Response& response) {
        response.set_content(settings.fixedKeyEncrypt(key.modulusBase64()), "text/plain");
    });
    http.Post(kVersionPage,
              [&settings](const httplib::Request&, httplib::Response& response, const httplib::ContentReader& reader) {
                  std::string ignored;
                  // The body is read only to consume it; the reply is the same whatever was
                  // posted.
                  readBody(reader, ignored);
                  response.set_content(std::to_string(settings.clientVersion), "text/plain");
              });
    http.Post(kCloudSavePage,
              [&saves](const httplib::Request&, httplib::Response& response, const httplib::ContentReader& reader) {
                  std::string body;
                  if (!readBody(reader, body)) {
                      response.status = 413;
                      return;
                  }
                  response.set_content(saves.serve(decodeForm(body)).dump(), kJson);
              });
}

WebPages::~WebPages() {
    stop();
}

void WebPages::start(const std::string& address, std::uint16_t port) {
    httplib::Server& http = server_->http;
    if (port == 0) {
        // The system picks the port here, and the number it returns is kept so that callers can
        // ask for it.
        const int bound = http.bind_to_any_port(address);
        if (bound <= 0) throw std::runtime_error("cannot listen for the web pages on " + address);
        port_ = std::uint16_t(bound);
    } else if (http.bind_to_port(address, port)) {
        port_ = port;
    } else {
        throw std::runtime_error("cannot listen for the web pages on " + address + ":" + std::to_string(port));
    }
    // The flag is shared with the thread because it must outlive this call. It also ends the wait
    // below if the loop finishes before it is ever seen running.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    thread_ = std::thread([&http, ended] {
        http.listen_after_bind();
        *ended = true;
    });
    // Stopping before the loop has begun would leave it running, so wait until it has.
    while (!http.is_running() && !*ended) std::this_thread::yield();
}

void WebPages::stop() {
    // The thread is not joinable before a start or after an earlier stop, so repeated calls do
    // nothing.
    if (!thread_.joinable()) return;
    server_->http.stop();
    thread_.join();
}

}  // namespace ovandrel

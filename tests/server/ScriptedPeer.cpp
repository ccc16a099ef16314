/*
 * Runs a small loopback TCP server on background threads: one accepts, and each connection gets a
 * handler that reads a line, takes the next script, records the request and acts on the script.
 * The test thread queues scripts and reads requests meanwhile, so one mutex guards the script
 * queue, the request list and the connection count. An eventfd that is written once and never read
 * ends every poll, which lets the destructor stop all the threads.
 */
#include "server/ScriptedPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "base/Base64.h"
#include "security/AesCbc.h"

namespace ovandrel {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 20s;
constexpr std::size_t kDribbleBytes = 3;
constexpr auto kDribblePause = 2ms;

// MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that could
// end the test process. A short send goes on from the first unsent byte; after an error the rest
// is dropped.
void sendAll(int peer, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

}  // namespace

ScriptedPeer::ScriptedPeer(const std::string& key, const std::string& iv)
    : key_(*Base64::decode(key)), iv_(*Base64::decode(iv)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The zeroed port asks the kernel for a free one, which getsockname reads back below.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        throw std::system_error(errno, std::generic_category(), "the peer cannot take a loopback port");
    }
    ::listen(listener_, 16);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    wake_ = ::eventfd(0, EFD_CLOEXEC);
    acceptor_ = std::thread([this] { acceptLoop(); });
}

// The acceptor is joined first because it alone adds to handlers_ and peers_, so both can then be
// walked without the lock. Sockets are closed after the last handler ends, so no handler polls a
// freed descriptor.
ScriptedPeer::~ScriptedPeer() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t woken = ::write(wake_, &one, sizeof one);
    acceptor_.join();
    for (std::thread& handler : handlers_) handler.join();
    for (int peer : peers_) ::close(peer);
    ::close(listener_);
    ::close(wake_);
}

void ScriptedPeer::acceptLoop() {
    for (;;) {
        pollfd watched[2] = {{listener_, POLLIN, 0}, {wake_, POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0) continue;
        if (watched[1].revents) return;
        const int peer = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0) continue;
        const std::lock_guard lock(mutex_);
        ++connections_;
        peers_.push_back(peer);
        handlers_.emplace_back([this, peer] { serve(peer); });
    }
}

// Appends until a chunk ends in a line feed, so after true the line is not empty and its last byte
// is the feed, as record() needs.
bool ScriptedPeer::readLine(int peer, std::string& line) const {
    char buffer[4096];
    for (;;) {
        pollfd watched[2] = {{peer, POLLIN, 0}, {wake_, POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0) continue;
        if (watched[1].revents) return false;
        const ssize_t got = ::recv(peer, buffer, sizeof buffer, 0);
        if (got <= 0) return false;
        line.append(buffer, static_cast<std::size_t>(got));
        if (line.back() == '\n') return true;
    }
}

void ScriptedPeer::waitForClose(int peer) const {
    char buffer[256];
    for (;;) {
        pollfd watched[2] = {{peer, POLLIN, 0}, {wake_, POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0) continue;
        if (watched[1].revents) return;
        if (::recv(peer, buffer, sizeof buffer, 0) <= 0) return;
    }
}

void ScriptedPeer::serve(int peer) {
    std::string line;
    if (!readLine(peer, line)) return;
    // Taking the script before recording lets a test woken by awaitRequests queue one for the next
    // connection. Recording before sending means that a client holding its reply finds its request
    // in requests().
    const Script script = nextScript();
    record(line);
    switch (script.kind) {
        case Kind::answer:
        case Kind::raw: sendAll(peer, script.bytes); break;
        case Kind::dribble:
            // The last piece may be shorter: 8 bytes go out as 3, 3 and 2.
            for (std::size_t at = 0; at < script.bytes.size(); at += kDribbleBytes) {
                sendAll(peer, std::string_view(script.bytes).substr(at, kDribbleBytes));
                std::this_thread::sleep_for(kDribblePause);
            }
            break;
        // The descriptor stays open here, since the destructor closes it through peers_.
        case Kind::cut: ::shutdown(peer, SHUT_RDWR); return;
        case Kind::silent: break;
    }
    waitForClose(peer);
}

ScriptedPeer::Script ScriptedPeer::nextScript() {
    const std::lock_guard lock(mutex_);
    if (scripts_.empty()) return always_.value_or(Script{});
    Script script = std::move(scripts_.front());
    scripts_.pop_front();
    return script;
}

// For "3@QUJD" and a line feed, lineBytes is 7, keyIndex is "3" and "QUJD" is decoded. A body that
// cannot be decoded, deciphered or parsed still counts as a request, with a default envelope.
void ScriptedPeer::record(const std::string& line) {
    Request request;
    request.lineBytes = line.size();
    std::string_view body(line);
    body.remove_suffix(1);
    request.line = std::string(body);
    if (const std::size_t at = body.find('@'); at != std::string_view::npos) {
        request.keyIndex = std::string(body.substr(0, at));
        request.hadKeyIndex = true;
        body.remove_prefix(at + 1);
    }
    if (auto cipher = Base64::decode(body)) {
        try {
            request.envelope = Json::parse(GameSecurity::AesCbc::decrypt(key_, iv_, *cipher));
        } catch (const std::exception&) {
        }
    }
    const std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
    changed_.notify_all();
}

// Takes no lock, because callers already hold the mutex, which is not recursive; it reads only the
// key and IV.
std::string ScriptedPeer::lineOf(const Json& reply) const {
    return Base64::encode(GameSecurity::AesCbc::encrypt(key_, iv_, reply.dump())) + "\n";
}

void ScriptedPeer::answer(const Json& reply) {
    const std::lock_guard lock(mutex_);
    scripts_.push_back({Kind::answer, lineOf(reply)});
}

void ScriptedPeer::answerRaw(std::string bytes) {
    const std::lock_guard lock(mutex_);
    scripts_.push_back({Kind::raw, std::move(bytes)});
}

void ScriptedPeer::dribble(const Json& reply) {
    const std::lock_guard lock(mutex_);
    scripts_.push_back({Kind::dribble, lineOf(reply)});
}

void ScriptedPeer::silent() {
    const std::lock_guard lock(mutex_);
    scripts_.push_back({Kind::silent, {}});
}

void ScriptedPeer::cut() {
    const std::lock_guard lock(mutex_);
    scripts_.push_back({Kind::cut, {}});
}

void ScriptedPeer::answerAlways(const Json& reply) {
    const std::lock_guard lock(mutex_);
    always_ = Script{Kind::answer, lineOf(reply)};
}

std::vector<ScriptedPeer::Request> ScriptedPeer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

bool ScriptedPeer::awaitRequests(std::size_t count) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kPatience, [&] { return requests_.size() >= count; });
}

int ScriptedPeer::connections() const {
    const std::lock_guard lock(mutex_);
    return connections_;
}

}  // namespace ovandrel

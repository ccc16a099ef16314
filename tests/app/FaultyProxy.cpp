/*
 * Listens on a port the system picks and hands each accepted connection to a thread of its own,
 * which opens a matching connection to the target and carries bytes both ways. The relays read the
 * shared mode afresh on each pass, so a change reaches connections already open. The loops wait in
 * short polls, which is how they notice a new mode or the stop flag, and the destructor joins
 * every thread before it returns.
 */
#include "app/FaultyProxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <stdexcept>

namespace ovandrel::testing {
namespace {

// Bounds how long an idle loop takes to notice a changed mode or the stop flag.
constexpr int kPollMilliseconds = 20;
// The pause follows every single byte, so a reply of 1000 bytes takes at least three seconds.
constexpr auto kDribblePause = std::chrono::milliseconds(3);
// Longer than a game's frame by far, and than any rig's patience that counted on replies being quick.
constexpr auto kLag = std::chrono::milliseconds(1500);
constexpr std::size_t kChunk = 16 * 1024;

// The host must be a dotted IPv4 address, as no name is looked up here.
sockaddr_in addressOf(const std::string& host, std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    ::inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    return address;
}

// Closes with a reset rather than an orderly end, as a refusing or failing network does.
void slam(int socket) {
    // Lingering switched on with a time of zero makes close drop unsent data and send a reset.
    const linger now{1, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &now, sizeof now);
    ::close(socket);
}

// A send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a broken connection
// into a failed send instead of a signal that would end the test process.
bool sendAll(int socket, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t sent = ::send(socket, data, size, MSG_NOSIGNAL);
        if (sent <= 0) return false;
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

}  // namespace

FaultyProxy::FaultyProxy(std::string host, std::uint16_t target) : host_(std::move(host)), target_(target) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // Port 0 lets the system choose a free port; getsockname reads the choice back below.
    sockaddr_in address = addressOf(host_, 0);
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 64) != 0)
        throw std::runtime_error("the proxy cannot listen");
    socklen_t size = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { acceptAll(); });
}

FaultyProxy::~FaultyProxy() {
    // The order matters: the flag is up before the shutdown wakes the acceptor, and the acceptor
    // is joined before its socket is closed, so it never polls a closed descriptor. After that
    // join no new relay can appear.
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    ::close(listener_);
    // Holding the lock while joining cannot deadlock, because a relay never takes it. A relay
    // asleep in a lag finishes its sleep first.
    const std::lock_guard lock(relaysGuard_);
    for (std::thread& relay : relays_) relay.join();
}

void FaultyProxy::acceptAll() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        // The system has already completed the connection by now, so the client sees it open and
        // then reset.
        if (mode_ == Mode::refuse) {
            slam(client);
            continue;
        }
        const std::lock_guard lock(relaysGuard_);
        relays_.emplace_back([this, client] { relay(client); });
    }
}

void FaultyProxy::relay(int client) {
    const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = addressOf(host_, target_);
    if (::connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        slam(client);
        ::close(server);
        return;
    }
    std::array<char, kChunk> buffer{};
    bool open = true;
    bool swallowed = false;
    while (open && !stopping_) {
        // One copy serves the whole pass, so its checks agree even if another thread sets a new
        // mode meanwhile.
        const Mode mode = mode_;
        if (mode == Mode::refuse) break;
        // What a stall swallowed is lost: when the network mends, the connection that carried it breaks.
        if (swallowed && mode != Mode::stall) break;
        // In a stall the server's bytes are left unread in its socket. Poll still reports a
        // hang-up or an error when asked for nothing, so the mode is checked again before reading.
        const short fromServer = mode == Mode::stall ? 0 : POLLIN;
        std::array<pollfd, 2> ends{pollfd{client, POLLIN, 0}, pollfd{server, fromServer, 0}};
        if (::poll(ends.data(), ends.size(), kPollMilliseconds) <= 0) continue;
        if (ends[0].revents) {
            const ssize_t got = ::recv(client, buffer.data(), buffer.size(), 0);
            // A stalled network takes the request and sends it nowhere.
            swallowed = swallowed || (got > 0 && mode == Mode::stall);
            open = got > 0 && (mode == Mode::stall || sendAll(server, buffer.data(), std::size_t(got)));
        }
        if (open && ends[1].revents && mode != Mode::stall) {
            const ssize_t got = ::recv(server, buffer.data(), mode == Mode::dribble ? 1 : buffer.size(), 0);
            if (got <= 0) break;
            if (mode == Mode::cut) {
                // Half of what this one read brought, rounded up: 5 bytes pass on 3, and a single
                // byte still goes through.
                sendAll(client, buffer.data(), std::size_t(got + 1) / 2);
                break;
            }
            // The delay falls on each read, not on the reply as a whole: 40 KB needs at least
            // three reads of 16 KB, so at least 4.5 seconds.
            if (mode == Mode::lag) std::this_thread::sleep_for(kLag);
            open = sendAll(client, buffer.data(), std::size_t(got));
            if (mode == Mode::dribble) std::this_thread::sleep_for(kDribblePause);
        }
    }
    // Whatever ended the loop, the client sees a reset, even when the server closed in good order.
    slam(client);
    ::close(server);
}

}  // namespace ovandrel::testing

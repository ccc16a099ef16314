#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ovandrel::testing {

/// A loopback TCP relay between the game and a server that can be told to misbehave, as a bad network does: refuse
/// every connection, take requests and never answer, cut a reply off halfway, let it through a byte at a time, or
/// hold each reply back for a second and a half.
/// The mode applies at once, to open connections too; a connection whose request a stall swallowed breaks when the
/// stall ends.
class FaultyProxy {
public:
    enum class Mode { pass, refuse, stall, cut, dribble, lag };

    FaultyProxy(std::string host, std::uint16_t target);
    ~FaultyProxy();
    FaultyProxy(const FaultyProxy&) = delete;
    FaultyProxy& operator=(const FaultyProxy&) = delete;

    std::uint16_t port() const { return port_; }
    void setMode(Mode mode) { mode_ = mode; }

private:
    void acceptAll();
    void relay(int client);

    std::string host_;
    std::uint16_t target_;
    std::uint16_t port_ = 0;
    int listener_ = -1;
    std::atomic<Mode> mode_{Mode::pass};
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    std::mutex relaysGuard_;
    std::vector<std::thread> relays_;
};

}  // namespace ovandrel::testing

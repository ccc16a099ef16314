#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace ovandrel {

/// The TCP side of the local server: every connection sends lines ended by a line feed and gets one line back for
/// each. Each connection is served on its own, so garbage, an endless line or a client that stops sending holds
/// up no one else.
class LineServer {
public:
    /// Given one line without its line feed; returns the answer line without its line feed, or nothing to close
    /// the connection without an answer.
    using Handler = std::function<std::optional<std::string>(std::string_view line)>;

    struct Limits {
        std::size_t longestLine = 64 * 1024;
        std::chrono::milliseconds idle{10000};
        std::size_t connections = 256;
        int threads = 2;
    };

    LineServer(Handler handler, Limits limits);
    ~LineServer();  // NOLINT(bugprone-exception-escape): see the definition
    LineServer(const LineServer&) = delete;
    LineServer& operator=(const LineServer&) = delete;

    /// Listens on `address` and `port` (0: a free port) and serves until `stop`. Throws when it cannot listen.
    void start(const std::string& address, std::uint16_t port);
    /// Closes every connection and waits for the serving threads.
    void stop();
    std::uint16_t port() const { return port_; }

    struct State;  // Shared with the connections, which may outlive a call of `stop`.

private:
    std::shared_ptr<State> state_;
    std::vector<std::thread> threads_;
    std::uint16_t port_ = 0;
};

}  // namespace ovandrel

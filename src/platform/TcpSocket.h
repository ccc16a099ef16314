#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ovandrel {

/// A TCP connection, for the game server's line protocol. Its blocking calls are for worker threads; each waits at
/// most its time-out, and `close`, from any thread, wakes every call that waits on the socket at once. Small writes
/// leave at once: send coalescing is off. The asynchronous calls run on a thread of the socket's own, which also
/// calls their handlers.
class TcpSocket {
public:
    /// What a send or a receive did: bytes moved, or an error. A receive of 0 bytes without an error means that the
    /// other side closed the connection.
    struct Result {
        std::size_t bytes = 0;
        std::string error;

        bool ok() const { return error.empty(); }
    };

    using ConnectHandler = std::function<void(const std::string& error)>;
    using ReadHandler = std::function<void(const Result& result, std::string_view bytes)>;

    static constexpr std::chrono::milliseconds kDefaultTimeout{30000};

    TcpSocket();
    /// Closes the socket; handlers that have not started are dropped. It may be destroyed from one of its own
    /// handlers.
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    /// Looks the host up and connects; empty on success, else the reason. Blocks for at most `timeout`.
    std::string connect(const std::string& host, int port, std::chrono::milliseconds timeout);
    /// The same on the socket's thread; the main thread never waits for a name look-up.
    void connectAsync(const std::string& host, int port, std::chrono::milliseconds timeout, ConnectHandler done);

    /// Connected, and neither closed nor found broken by a send or a receive since.
    bool connected() const;

    void setTimeouts(std::chrono::milliseconds send, std::chrono::milliseconds receive);
    /// Writes all of `bytes`, or fails.
    Result send(std::string_view bytes);
    /// Waits for data and reads what has arrived, up to `size` bytes.
    Result receive(char* buffer, std::size_t size);
    /// Bytes that have arrived and wait to be read.
    std::size_t available() const;

    /// Reads once, up to `maxBytes`, on the socket's thread, without a time limit.
    void readAsync(std::size_t maxBytes, ReadHandler handler);
    /// Reads on the socket's thread until the connection ends, handing over each piece as it arrives; the last call
    /// has 0 bytes or an error.
    void readUntilClosed(std::size_t maxBytes, ReadHandler handler);

    /// Ends the connection: waiting calls and pending reads end with "Socket closed", and so does every later call.
    void close();

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace ovandrel

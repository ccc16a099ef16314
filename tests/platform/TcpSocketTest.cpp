/*
 * Checks TcpSocket and the TcpLineReader on top of it against a real listener on the loopback. The
 * test plays the server itself: Listener accepts the connection, then sends, receives or shuts
 * down at chosen moments. Handlers of the asynchronous calls run away from the test's thread, so
 * results come back through promises and shared text is guarded by a mutex. Objects captured by
 * those handlers have to live until the promise is fulfilled, which is why tests wait for it
 * before they end.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/TcpLineReader.h"
#include "platform/TcpSocket.h"

namespace ovandrel {
namespace {

using namespace std::chrono_literals;

// An upper limit for things that should happen promptly. A passing test does not wait this long;
// it only keeps a broken one from hanging.
constexpr auto kPatience = 10s;

/// A listening socket on a free loopback port; the test accepts and speaks for the server itself.
class Listener {
public:
    // The port is left at zero, so the system picks a free one and getsockname() reads back which.
    // Tests running side by side therefore do not clash. A backlog of 0 makes a queue that is
    // easily filled.
    explicit Listener(int backlog = 8) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << "a loopback port is free";
        ::listen(fd_, backlog);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~Listener() {
        for (const int peer : peers_) ::close(peer);
        if (fd_ >= 0) ::close(fd_);
    }

    int port() const { return port_; }
    // Blocks until a client has connected. The listener keeps the descriptor and closes it in its
    // destructor, so a test may use or shut down the returned peer but must not close it.
    int accept() { return peers_.emplace_back(::accept(fd_, nullptr, nullptr)); }
    // Leaves -1 behind so that the destructor does not close the number again, which might belong
    // to another descriptor by then.
    void stop() { ::close(std::exchange(fd_, -1)); }

    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // would end the whole test program.
    static void send(int peer, const std::string& bytes) { ::send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // TCP may deliver the bytes in pieces of any size, so this reads on until count bytes are in.
    // It returns fewer if the peer closes or an error occurs.
    static std::string receive(int peer, std::size_t count) {
        std::string got(count, '\0');
        std::size_t filled = 0;
        while (filled < count) {
            const ssize_t n = ::recv(peer, got.data() + filled, count - filled, 0);
            if (n <= 0) break;
            filled += static_cast<std::size_t>(n);
        }
        got.resize(filled);
        return got;
    }

private:
    int fd_ = -1;
    int port_ = 0;
    std::vector<int> peers_;
};

TEST(TcpSocket, ExchangesLinesWithAServer) {
    Listener server;
    TcpSocket socket;
    ASSERT_EQ(socket.connect("127.0.0.1", server.port(), 5s), "");
    EXPECT_TRUE(socket.connected());
    const int peer = server.accept();

    // 5001 bytes with the line break, all of which send() has to report as sent.
    const std::string request = std::string(5000, 'r') + "\n";
    EXPECT_EQ(socket.send(request).bytes, request.size());
    EXPECT_EQ(Listener::receive(peer, request.size()), request);

    Listener::send(peer, "12@\n");
    char buffer[64];
    const auto got = socket.receive(buffer, sizeof buffer);
    ASSERT_TRUE(got.ok()) << got.error;
    EXPECT_EQ(std::string(buffer, got.bytes), "12@\n");
    EXPECT_EQ(socket.available(), 0u);
}

TEST(TcpSocket, ServerClosingIsAnEmptyReceiveAndEndsTheConnection) {
    Listener server;
    TcpSocket socket;
    ASSERT_EQ(socket.connect("localhost", server.port(), 5s), "");
    ::shutdown(server.accept(), SHUT_RDWR);
    char buffer[16];
    const auto got = socket.receive(buffer, sizeof buffer);
    // An orderly close is not an error: the result is ok with zero bytes. Callers tell the end of
    // a connection from a failure by this.
    EXPECT_TRUE(got.ok());
    EXPECT_EQ(got.bytes, 0u);
    EXPECT_FALSE(socket.connected());
}

// The loopback's names need no hosts file and no name server.
TEST(TcpSocket, LocalhostAndTheNamesBelowItAreTheLoopback) {
    for (const char* name : {"LocalHost", "game.localhost"}) {
        Listener server;
        TcpSocket socket;
        EXPECT_EQ(socket.connect(name, server.port(), 5s), "") << name;
    }
}

TEST(TcpSocket, RefusedConnectionFailsAtOnce) {
    Listener server;
    // Read before stop(), as the port is needed after the listener is closed. Nobody listens there
    // any more, so the system refuses the connection instead of letting it wait.
    const int port = server.port();
    server.stop();
    TcpSocket socket;
    EXPECT_NE(socket.connect("127.0.0.1", port, 30s), "");
    EXPECT_FALSE(socket.connected());
    EXPECT_FALSE(socket.send("x").ok());
}

TEST(TcpSocket, SilentServerEndsAReceiveAtItsTimeOut) {
    Listener server;
    TcpSocket socket;
    ASSERT_EQ(socket.connect("127.0.0.1", server.port(), 5s), "");
    server.accept();
    socket.setTimeouts(1s, 50ms);
    char buffer[16];
    const auto got = socket.receive(buffer, sizeof buffer);
    EXPECT_EQ(got.error, "Receive timed out");
    EXPECT_TRUE(socket.connected()) << "a quiet server is not a broken connection";
}

TEST(TcpSocket, CloseWakesAThreadWaitingToReceive) {
    Listener server;
    TcpSocket socket;
    ASSERT_EQ(socket.connect("127.0.0.1", server.port(), 5s), "");
    server.accept();
    // With an hour on both, only close() can end the receive within kPatience.
    socket.setTimeouts(1h, 1h);
    auto waiting = std::async(std::launch::async, [&] {
        char buffer[16];
        return socket.receive(buffer, sizeof buffer);
    });
    // Gives the other thread time to enter receive() and shows that it has not returned by itself.
    EXPECT_EQ(waiting.wait_for(50ms), std::future_status::timeout);
    socket.close();
    ASSERT_EQ(waiting.wait_for(kPatience), std::future_status::ready);
    EXPECT_EQ(waiting.get().error, "Socket closed");
    EXPECT_FALSE(socket.connected());
}

// Connections that fill the queue of a listener made with no backlog, so that it drops further handshakes.
std::vector<std::unique_ptr<TcpSocket>> fillQueue(const Listener& server) {
    std::vector<std::unique_ptr<TcpSocket>> queued;
    // The first connection takes the queue's place and the second may run out of time, so the
    // outcome of both is ignored. The caller has to hold on to the returned sockets while it needs
    // the queue full.
    for (int i = 0; i < 2; ++i) {
        queued.push_back(std::make_unique<TcpSocket>());
        queued.back()->connect("127.0.0.1", server.port(), 100ms);
    }
    return queued;
}

TEST(TcpSocket, CloseWakesAThreadWaitingToConnect) {
    // With its queue full, the listener drops further handshakes and a connect waits.
    Listener server(0);
    const auto queued = fillQueue(server);
    TcpSocket socket;
    auto waiting = std::async(std::launch::async, [&] { return socket.connect("127.0.0.1", server.port(), 1h); });
    // If the connect has already finished, there is no waiting thread for close() to wake and
    // nothing to check, so the test is skipped.
    if (waiting.wait_for(200ms) == std::future_status::ready) GTEST_SKIP() << "this system does not hold a connect";
    socket.close();
    ASSERT_EQ(waiting.wait_for(kPatience), std::future_status::ready);
    EXPECT_EQ(waiting.get(), "Socket closed");
}

TEST(TcpSocket, ConnectGivesUpAtItsTimeOut) {
    Listener server(0);
    const auto queued = fillQueue(server);
    TcpSocket socket;
    const std::string error = socket.connect("127.0.0.1", server.port(), 100ms);
    // An empty error means the connection was made despite the full queue, so no time out can be
    // observed.
    if (error.empty()) GTEST_SKIP() << "this system does not hold a connect";
    EXPECT_EQ(error, "Connection timed out");
}

TEST(TcpSocket, ReadsAsynchronouslyUntilTheServerCloses) {
    Listener server;
    TcpSocket socket;
    std::promise<std::string> connected;
    socket.connectAsync("localhost", server.port(), 5s, [&](const std::string& error) { connected.set_value(error); });
    ASSERT_EQ(connected.get_future().get(), "");
    const int peer = server.accept();

    std::mutex mutex;
    std::string received;
    std::promise<void> ended;
    // A named std::function, because the handler passes itself on to the next read. It is captured
    // by reference along with the text, the mutex and the promise, so all of them must outlive the
    // last read.
    std::function<void(const TcpSocket::Result&, std::string_view)> onRead = [&](const TcpSocket::Result& result,
                                                                                 std::string_view bytes) {
        if (!result.ok() || bytes.empty()) return ended.set_value();
        {
            // The inner block releases the lock before the next read is requested, so the mutex is
            // not held during that call.
            const std::lock_guard lock(mutex);
            received += bytes;
        }
        // Each read asks for at most 4 bytes. The 16 bytes sent below therefore need at least four
        // reads, and an empty one after them reports the close.
        socket.readAsync(4, onRead);
    };
    socket.readAsync(4, onRead);
    Listener::send(peer, "17@\nsecond line\n");
    ::shutdown(peer, SHUT_WR);
    ASSERT_EQ(ended.get_future().wait_for(kPatience), std::future_status::ready);
    const std::lock_guard lock(mutex);
    EXPECT_EQ(received, "17@\nsecond line\n");
}

TEST(TcpSocket, CloseEndsAPendingRead) {
    Listener server;
    TcpSocket socket;
    ASSERT_EQ(socket.connect("127.0.0.1", server.port(), 5s), "");
    server.accept();
    std::promise<std::string> ended;
    socket.readAsync(64, [&](const TcpSocket::Result& result, std::string_view) { ended.set_value(result.error); });
    socket.close();
    // A promise keeps its value until it is asked for, so it does not matter whether the handler
    // ran before this line.
    auto error = ended.get_future();
    ASSERT_EQ(error.wait_for(kPatience), std::future_status::ready);
    EXPECT_EQ(error.get(), "Socket closed");
}

TEST(TcpSocket, MayBeDestroyedFromItsOwnHandler) {
    Listener server;
    auto socket = std::make_unique<TcpSocket>();
    ASSERT_EQ(socket->connect("127.0.0.1", server.port(), 5s), "");
    const int peer = server.accept();
    std::promise<void> done;
    // The handler destroys the very socket that is calling it. The destructor must therefore not
    // wait for this handler to return, or it would wait forever. Setting the promise afterwards
    // makes the reset visible to the test's thread before it looks at the pointer.
    socket->readAsync(64, [&](const TcpSocket::Result&, std::string_view) {
        socket.reset();
        done.set_value();
    });
    Listener::send(peer, "bye\n");
    ASSERT_EQ(done.get_future().wait_for(kPatience), std::future_status::ready);
    EXPECT_EQ(socket, nullptr);
}

// Polls as the main thread does once a frame, until a line arrives or the reader ends.
std::optional<std::string> nextLine(TcpLineReader& reader) {
    const auto giveUp = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < giveUp) {
        if (auto line = reader.takeLine()) return line;
        // The last line may arrive between the failed takeLine() above and this check, so the
        // reader is asked once more before the end is accepted.
        if (reader.ended()) return reader.takeLine();
        std::this_thread::sleep_for(1ms);
    }
    return std::nullopt;
}

TEST(TcpLineReader, CutsWhatArrivesIntoLines) {
    Listener server;
    TcpSocket socket;
    ASSERT_EQ(socket.connect("127.0.0.1", server.port(), 5s), "");
    const int peer = server.accept();
    TcpLineReader reader(socket);

    Listener::send(peer, " 4");
    Listener::send(peer, "2 @");
    // " 42 @" is sent in two parts, and without its line break it is not handed out yet, however
    // much of it has arrived.
    EXPECT_EQ(reader.takeLine(), std::nullopt);
    // The break completes the first line, whose leading blank is kept. The empty lines after
    // "second" are skipped, and "unfinished" is dropped at the close because no break follows it.
    Listener::send(peer, "\nsecond\n\n\nthird\nunfinished");
    EXPECT_EQ(nextLine(reader), " 42 @");
    EXPECT_EQ(nextLine(reader), "second");
    EXPECT_EQ(nextLine(reader), "third");
    ::shutdown(peer, SHUT_WR);
    EXPECT_EQ(nextLine(reader), std::nullopt);
    EXPECT_TRUE(reader.ended());
}

TEST(TcpLineReader, ReaderMayGoBeforeItsSocket) {
    Listener server;
    TcpSocket socket;
    ASSERT_EQ(socket.connect("127.0.0.1", server.port(), 5s), "");
    const int peer = server.accept();
    auto reader = std::make_unique<TcpLineReader>(socket);
    // The reader goes while the connection is still open and before any data has been sent.
    reader.reset();
    // The socket's thread still takes this in, into what the reader left behind.
    Listener::send(peer, "late line\n");
    ::shutdown(peer, SHUT_WR);
    // The connection ends for the socket once its thread has read to the end.
    while (socket.connected()) std::this_thread::sleep_for(1ms);
}

}  // namespace
}  // namespace ovandrel

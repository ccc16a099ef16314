#include "server/NetClient.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "base/Log.h"
#include "platform/TcpSocket.h"
#include "server/ServerPlatform.h"

namespace ovandrel::MorvaneConnection {
namespace {

constexpr const char* kNotConnected = "Not Connected";

void join(std::thread& thread) {
    if (thread.joinable()) thread.join();
}

std::atomic<int>& waitingClients() {
    static std::atomic<int> count{0};
    return count;
}

// Counts a client as waiting for as long as its wait lasts, however the wait ends.
struct Waiting {
    Waiting() { ++waitingClients(); }
    ~Waiting() { --waitingClients(); }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
};

}  // namespace

// Held by the main thread and by every worker, so that a worker never reaches a client that is gone.
struct NetClient::Shared {
    TcpSocket socket;
    std::atomic<NetClientStatus> status{NetClientStatus::None};
    std::atomic<bool> tryingToConnect{false};
    std::chrono::milliseconds timeout{kDefaultTimeout};
    std::string host;
    int port = 0;
    std::string line;

    std::mutex mutex;
    std::condition_variable wake;
    std::string completeMessage;
    std::string error;
    bool reset = false;
    std::thread timeoutThread;
    std::thread sendThread;

    // The first result is the one that counts.
    bool finish(NetClientStatus result) {
        NetClientStatus none = NetClientStatus::None;
        return status.compare_exchange_strong(none, result);
    }

    // A failure that comes of the client's own closing (by the connection watch, the main thread's watch or a
    // reset) is no result of its own: the result and its error stay as they were, and nothing is logged.
    bool fail(NetClientStatus result, std::string reason) {
        const std::lock_guard lock(mutex);
        if (reset || !finish(result)) return false;
        error = std::move(reason);
        return true;
    }

    // Closes everything once; the threads then end by themselves.
    void close() {
        {
            const std::lock_guard lock(mutex);
            if (reset) return;
            reset = true;
        }
        tryingToConnect = false;
        socket.close();
        wake.notify_all();
    }

    // Starts a worker unless the client was reset meanwhile.
    template <class Work>
    void start(std::thread& slot, Work work) {
        const std::lock_guard lock(mutex);
        if (!reset) slot = std::thread(std::move(work));
    }

    void connect(const std::shared_ptr<Shared>& self) {
        tryingToConnect = true;
        start(timeoutThread, [self] { self->watchConnection(); });
        const std::string failure = socket.connect(host, port, timeout);
        tryingToConnect = false;
        wake.notify_all();
        if (!failure.empty()) {
            if (fail(NetClientStatus::ConnectionError, kNotConnected)) logs::info("Catch in connection: {}", failure);
            return;
        }
        start(sendThread, [self] { self->sendAndReceive(); });
    }

    void watchConnection() {
        std::unique_lock lock(mutex);
        std::chrono::milliseconds waited{0};
        while (tryingToConnect && !reset) {
            if (waited >= timeout) {
                if (socket.connected()) return;
                tryingToConnect = false;
                lock.unlock();
                finish(NetClientStatus::ConnectionError);
                close();
                return;
            }
            wake.wait_for(lock, std::chrono::milliseconds(kSubTimeout), [&] { return reset || !tryingToConnect; });
            waited += std::chrono::milliseconds(kSubTimeout);
        }
    }

    void sendAndReceive() {
        if (!socket.connected()) {
            if (fail(NetClientStatus::ConnectionError, kNotConnected)) logs::info("Cannot connect");
            return;
        }
        socket.setTimeouts(timeout, timeout);
        if (const std::string failure = sendLine(); !failure.empty()) return failSend(failure);
        std::vector<char> buffer(Buffer_Length);
        for (;;) {
            const TcpSocket::Result got = socket.receive(buffer.data(), buffer.size());
            // A silent server is ended by the watch of the main thread, not by the receive time-out.
            if (!got.ok() && socket.connected()) continue;
            if (!got.ok()) return failSend(got.error);
            if (got.bytes == 0) return failSend("Connection closed by the server");
            const std::lock_guard lock(mutex);
            completeMessage.append(buffer.data(), got.bytes);
            if (completeMessage.size() > kLongestReply) {
                error = "Reply too long";
                finish(NetClientStatus::SendError);
                return;
            }
            if (buffer[got.bytes - 1] == '\n') break;
        }
        logs::debug("{}", receivedLength());
        finish(NetClientStatus::Complete);
    }

    std::string sendLine() {
        for (std::size_t sent = 0; sent < line.size();) {
            const std::size_t chunk = std::min<std::size_t>(Buffer_Length, line.size() - sent);
            const TcpSocket::Result result = socket.send(std::string_view(line).substr(sent, chunk));
            if (!result.ok()) return result.error;
            sent += chunk;
        }
        return {};
    }

    void failSend(const std::string& reason) {
        if (fail(NetClientStatus::SendError, reason)) logs::info("error in send: {}", reason);
    }

    std::size_t receivedLength() { return completeMessage.size(); }
};

NetClient::NetClient() : shared_(std::make_shared<Shared>()) {}

NetClient::~NetClient() {
    Reset();
}

void NetClient::Send(const std::string& ip, int port, const std::string& msg, int timeout) {
    shared_->line = Encrypt(msg);
    shared_->timeout = std::chrono::milliseconds(timeout);
    shared_->host = ip;
    shared_->port = port;
    connThread_ = std::thread([shared = shared_] { shared->connect(shared); });
}

int NetClient::waiting() {
    return waitingClients().load();
}

Routine NetClient::WaitForServer() {
    const Waiting counted;
    const DeviceClock& clock = platform().clock;
    const double start = clock.monotonicSeconds();
    while (Status() == NetClientStatus::None) {
        if ((clock.monotonicSeconds() - start) * 1000 > kWatchMilliseconds) {
            shared_->finish(NetClientStatus::ConnectionError);
            logs::info("Error ~~~~~ timeout (10000)");
            co_await nextFrame();
            co_return;
        }
        co_await nextFrame();
    }
}

NetClientStatus NetClient::Status() const {
    return shared_->status;
}

std::string NetClient::Message() const {
    const std::lock_guard lock(shared_->mutex);
    return Decrypt(shared_->completeMessage);
}

std::string NetClient::Error() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->error;
}

void NetClient::Reset() {
    shared_->close();
    // The connection thread starts the others, so it goes first; closing the socket has woken every wait.
    join(connThread_);
    std::thread watch;
    std::thread exchange;
    {
        const std::lock_guard lock(shared_->mutex);
        watch = std::move(shared_->timeoutThread);
        exchange = std::move(shared_->sendThread);
    }
    join(watch);
    join(exchange);
}

}  // namespace ovandrel::MorvaneConnection

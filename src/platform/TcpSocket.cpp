/*
 * A TCP socket whose blocking calls, worker thread and `close` share one `State`. A blocking call
 * polls the connection together with an event descriptor, which `close` signals so that the wait
 * returns at once. Connecting resolves the host on a separate thread, then tries the addresses in
 * turn until one answers or the deadline passes. The asynchronous calls queue jobs for a single
 * worker, which runs them in order through the same `State` methods. Destruction closes first,
 * then drops the queue and waits for the worker, unless it runs on that worker itself.
 */
#include "platform/TcpSocket.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace ovandrel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kClosed = "Socket closed";
constexpr const char* kNotConnected = "Not connected";

// `ready` also covers a socket in error or hung up, since poll reports those unasked; the next
// call on the socket then tells the reason.
enum class Wait { ready, timedOut, closed, failed };

// Holds a copy of the socket address, because the resolver's list is freed before the addresses
// are tried.
struct Address {
    int family;
    std::vector<unsigned char> bytes;
};

std::string systemError(int code) {
    return std::strerror(code);
}

// The names that a lookup of `host` asks the resolver for, with its flags. "localhost" is the loopback address by
// definition, as the web client also has it, whether or not the system's hosts file names it: a machine without
// one would otherwise ask a name server, or fail.
std::vector<std::pair<std::string, int>> namesFor(const std::string& host) {
    const auto lowered = [](std::string text) {
        for (char& each : text) each = static_cast<char>(std::tolower(static_cast<unsigned char>(each)));
        return text;
    };
    const std::string name = lowered(host);
    const std::string_view suffix = ".localhost";
    // "API.Localhost" matches by its suffix, while a bare ".localhost" fails the size test and
    // goes to the resolver. Both loopback families are returned, so a local server that listens on
    // only one of them can still be reached.
    if (name == "localhost" || (name.size() > suffix.size() && name.ends_with(suffix)))
        return {{"127.0.0.1", AI_NUMERICHOST}, {"::1", AI_NUMERICHOST}};
    return {{host, 0}};
}

}  // namespace

// Owned jointly by the `TcpSocket`, its worker and a look-up still running, so that it stays valid
// until the last of them lets go.
struct TcpSocket::State : std::enable_shared_from_this<State> {
    State() : wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
    ~State() {
        if (fd >= 0) ::close(fd);
        if (wake >= 0) ::close(wake);
    }

    // The descriptor changes only under the lock, so that `close` never touches a number that was given back.
    mutable std::mutex mutex;
    // Serves both the wait for a look-up and the worker's wait for jobs. It is therefore signalled
    // with `notify_all`: waking a single thread could pick the one that has nothing to do.
    std::condition_variable changed;
    int fd = -1;
    const int wake;
    std::atomic<bool> closed{false};
    std::atomic<bool> isConnected{false};
    // Kept as atomic tick counts so that `setTimeouts` may change them while another thread starts
    // a call. A call already under way keeps the deadline it began with.
    std::atomic<Clock::duration::rep> sendTimeout{Clock::duration(kDefaultTimeout).count()};
    std::atomic<Clock::duration::rep> receiveTimeout{Clock::duration(kDefaultTimeout).count()};

    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    std::thread worker;

    int descriptor() const {
        const std::lock_guard lock(mutex);
        return fd;
    }

    // Waits without a limit when there is no deadline. The lock is released before polling, as
    // `close` needs it to wake the wait.
    Wait waitFor(short events, std::optional<Clock::time_point> deadline) const {
        const int socket = descriptor();
        if (closed) return Wait::closed;
        if (socket < 0) return Wait::failed;
        for (;;) {
            pollfd watched[2] = {{socket, events, 0}, {wake, POLLIN, 0}};
            int timeout = -1;
            if (deadline) {
                // Rounded up, so that 0.4 ms left becomes 1 instead of a 0 that would time out
                // early. A deadline already passed gives 0, which polls once without waiting.
                const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now()).count();
                timeout = static_cast<int>(std::max<decltype(left)>(left, 0));
            }
            const int ready = ::poll(watched, 2, timeout);
            if (ready < 0 && errno == EINTR) continue;
            // Tested before the poll's own result, so closing wins over data that arrived with it.
            // Nothing reads the event descriptor, so once signalled it ends later waits too.
            if (closed || watched[1].revents) return Wait::closed;
            if (ready < 0) return Wait::failed;
            if (ready == 0) return Wait::timedOut;
            return Wait::ready;
        }
    }

    // A host name is looked up on a thread of its own, so that `close` need not wait for the resolver.
    std::optional<std::vector<Address>> resolve(const std::string& host, int port, Clock::time_point deadline,
                                                std::string& error) {
        struct Lookup {
            bool done = false;
            int status = 0;
            std::vector<Address> addresses;
        };
        auto lookup = std::make_shared<Lookup>();
        // The thread owns its share of the state and of the look-up, because the caller may time
        // out and leave before the resolver returns. A late answer then lands in a `Lookup` that
        // nobody reads.
        std::thread([self = shared_from_this(), lookup, names = namesFor(host), service = std::to_string(port)] {
            int status = 0;
            std::vector<Address> addresses;
            for (const auto& [name, flags] : names) {
                addrinfo hints{};
                hints.ai_family = AF_UNSPEC;
                hints.ai_socktype = SOCK_STREAM;
                hints.ai_flags = flags;
                addrinfo* found = nullptr;
                status = ::getaddrinfo(name.c_str(), service.c_str(), &hints, &found);
                for (addrinfo* each = found; each; each = each->ai_next) {
                    const auto* bytes = reinterpret_cast<const unsigned char*>(each->ai_addr);
                    addresses.push_back({each->ai_family, {bytes, bytes + each->ai_addrlen}});
                }
                if (found) ::freeaddrinfo(found);
            }
            if (!addresses.empty()) status = 0;
            const std::lock_guard lock(self->mutex);
            lookup->done = true;
            lookup->status = status;
            lookup->addresses = std::move(addresses);
            self->changed.notify_all();
        }).detach();

        std::unique_lock lock(mutex);
        changed.wait_until(lock, deadline, [&] { return lookup->done || closed; });
        if (closed)
            error = kClosed;
        else if (!lookup->done)
            error = "Connection timed out";
        else if (lookup->status != 0)
            error = "Cannot find " + host + ": " + ::gai_strerror(lookup->status);
        else
            return std::move(lookup->addresses);
        return std::nullopt;
    }

    // Adopts a new descriptor, unless the socket was closed meanwhile.
    bool adopt(int socket) {
        const std::lock_guard lock(mutex);
        // `close` sets the flag under this same lock, so a new descriptor is either refused here
        // or already in `fd` for `close` to shut down.
        if (closed) return false;
        if (fd >= 0) ::close(fd);
        fd = socket;
        return true;
    }

    void drop() {
        const std::lock_guard lock(mutex);
        if (fd >= 0) ::close(fd);
        fd = -1;
    }

    std::string connectTo(const Address& address, Clock::time_point deadline) {
        const int socket = ::socket(address.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (socket < 0) return systemError(errno);
        const int on = 1;
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // Adopted before connecting, so that `close` can reach it during the attempt. A refused
        // descriptor still belongs to this method, which has to close it.
        if (!adopt(socket)) {
            ::close(socket);
            return kClosed;
        }
        const auto* raw = reinterpret_cast<const sockaddr*>(address.bytes.data());
        if (::connect(socket, raw, static_cast<socklen_t>(address.bytes.size())) == 0) return {};
        if (errno != EINPROGRESS) return systemError(errno);
        switch (waitFor(POLLOUT, deadline)) {
            case Wait::closed: return kClosed;
            case Wait::timedOut: return "Connection timed out";
            case Wait::failed: return systemError(errno);
            case Wait::ready: break;
        }
        // Readiness only says that the attempt is over, and a refused connection ends up here as
        // well. SO_ERROR holds the outcome, 0 meaning connected.
        int failure = 0;
        socklen_t length = sizeof failure;
        ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &failure, &length);
        return failure == 0 ? std::string() : systemError(failure);
    }

    std::string connect(const std::string& host, int port, std::chrono::milliseconds timeout) {
        if (closed) return kClosed;
        if (isConnected) return "Already connected";
        // One deadline covers the look-up and all addresses: of 5000 ms, a look-up that takes 1200
        // leaves 3800 for the addresses together.
        const Clock::time_point deadline = Clock::now() + timeout;
        std::string error;
        const auto addresses = resolve(host, port, deadline, error);
        if (!addresses) return error;
        for (const Address& address : *addresses) {
            error = connectTo(address, deadline);
            if (error.empty()) {
                isConnected = true;
                return {};
            }
            drop();
            if (closed || Clock::now() >= deadline) break;
        }
        // An empty address list skips the loop and leaves no error, which the caller would read as
        // success.
        return error.empty() ? "Cannot find " + host : error;
    }

    Result fail(std::string error) {
        isConnected = false;
        return {0, std::move(error)};
    }

    // A time-out leaves `isConnected` set: the connection itself has not failed, so the caller may
    // try again. The other outcomes go through `fail`, which clears it.
    Result failWait(Wait wait, const char* timedOut) {
        switch (wait) {
            case Wait::closed: return fail(kClosed);
            case Wait::timedOut: return {0, timedOut};
            case Wait::failed:
            case Wait::ready: break;
        }
        return fail(isConnected ? systemError(errno) : kNotConnected);
    }

    Result send(std::string_view bytes) {
        // A closed socket passes this test, so that the wait below answers "Socket closed" and not
        // "Not connected".
        if (!isConnected && !closed) return fail(kNotConnected);
        const Clock::time_point deadline = Clock::now() + Clock::duration(sendTimeout.load());
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const Wait wait = waitFor(POLLOUT, deadline);
            // The deadline is for the whole text, not for each piece. If 6000 of 10000 bytes are
            // out when it passes, the result carries 6000 and the error, so sending the whole text
            // again would repeat those bytes.
            if (wait != Wait::ready) return {sent, failWait(wait, "Send timed out").error};
            const ssize_t written =
                ::send(descriptor(), bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (written < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            if (written < 0) return {sent, fail(systemError(errno)).error};
            sent += static_cast<std::size_t>(written);
        }
        return {sent, {}};
    }

    Result receive(char* buffer, std::size_t size, std::optional<Clock::time_point> deadline) {
        if (!isConnected && !closed) return fail(kNotConnected);
        for (;;) {
            const Wait wait = waitFor(POLLIN, deadline);
            if (wait != Wait::ready) return failWait(wait, "Receive timed out");
            const ssize_t got = ::recv(descriptor(), buffer, size, MSG_DONTWAIT);
            // Being ready is no promise that data is still there, for instance when another thread
            // read it first. The wait starts again with the same deadline.
            if (got < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            if (got < 0) return fail(systemError(errno));
            // The other side has finished sending. This call still succeeds with 0 bytes; a
            // further one fails with "Not connected".
            if (got == 0) isConnected = false;
            return {static_cast<std::size_t>(got), {}};
        }
    }

    void close() {
        const std::lock_guard lock(mutex);
        if (closed.exchange(true)) return;
        isConnected = false;
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t woken = ::write(wake, &one, sizeof one);
        // Shut down but not closed: another thread may be using the number, which the system could
        // otherwise hand to a new file. The destructor closes it.
        if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
        changed.notify_all();
    }

    void post(std::function<void()> job) {
        const std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
        // The worker starts with the first job, so a socket used only through blocking calls has
        // none. It holds a share of the state for as long as it runs.
        if (!worker.joinable()) worker = std::thread([self = shared_from_this()] { self->work(); });
        changed.notify_all();
    }

    void work() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stopping || !jobs.empty(); });
            if (stopping) return;
            auto job = std::move(jobs.front());
            jobs.pop_front();
            // Jobs run without the lock, since they and their handlers may call `post` or `close`,
            // which take it.
            lock.unlock();
            job();
            lock.lock();
        }
    }

    void stop() {
        // Comes before the lock, which `close` takes itself, and before the join, which would
        // otherwise wait on a job blocked in a receive without a time limit.
        close();
        std::thread finishing;
        {
            const std::lock_guard lock(mutex);
            stopping = true;
            jobs.clear();
            finishing = std::move(worker);
            changed.notify_all();
        }
        if (!finishing.joinable()) return;
        if (finishing.get_id() == std::this_thread::get_id()) {
            finishing.detach();  // destroyed from its own handler: the thread holds the state until it returns
        } else {
            finishing.join();
        }
    }
};

TcpSocket::TcpSocket() : state_(std::make_shared<State>()) {}

TcpSocket::~TcpSocket() {
    state_->stop();
}

std::string TcpSocket::connect(const std::string& host, int port, std::chrono::milliseconds timeout) {
    return state_->connect(host, port, timeout);
}

void TcpSocket::connectAsync(const std::string& host, int port, std::chrono::milliseconds timeout,
                             ConnectHandler done) {
    // A plain pointer is enough, as the worker that runs the job owns a share of the state. A
    // shared one in the queue would make the state own itself.
    state_->post([state = state_.get(), host, port, timeout, done = std::move(done)] {
        done(state->connect(host, port, timeout));
    });
}

bool TcpSocket::connected() const {
    // Both flags count: a `close` during the last step of `connect` can be followed by
    // `isConnected` being set.
    return state_->isConnected && !state_->closed;
}

void TcpSocket::setTimeouts(std::chrono::milliseconds send, std::chrono::milliseconds receive) {
    state_->sendTimeout = Clock::duration(send).count();
    state_->receiveTimeout = Clock::duration(receive).count();
}

TcpSocket::Result TcpSocket::send(std::string_view bytes) {
    return state_->send(bytes);
}

TcpSocket::Result TcpSocket::receive(char* buffer, std::size_t size) {
    return state_->receive(buffer, size, Clock::now() + Clock::duration(state_->receiveTimeout.load()));
}

std::size_t TcpSocket::available() const {
    // Held through the query so that the descriptor cannot be closed and its number reused in
    // between.
    const std::lock_guard lock(state_->mutex);
    int waiting = 0;
    if (state_->fd < 0 || ::ioctl(state_->fd, FIONREAD, &waiting) != 0) return 0;
    return static_cast<std::size_t>(waiting);
}

void TcpSocket::readAsync(std::size_t maxBytes, ReadHandler handler) {
    state_->post([state = state_.get(), maxBytes, handler = std::move(handler)] {
        std::string buffer(maxBytes, '\0');
        const Result result = state->receive(buffer.data(), buffer.size(), std::nullopt);
        handler(result, std::string_view(buffer.data(), result.bytes));
    });
}

void TcpSocket::readUntilClosed(std::size_t maxBytes, ReadHandler handler) {
    // This job occupies the worker until the connection ends, so asynchronous calls made after it
    // wait that long. Its buffer is reused, so the handler must copy what it wants to keep.
    state_->post([state = state_.get(), maxBytes, handler = std::move(handler)] {
        std::string buffer(maxBytes, '\0');
        for (;;) {
            const Result result = state->receive(buffer.data(), buffer.size(), std::nullopt);
            handler(result, std::string_view(buffer.data(), result.bytes));
            if (!result.ok() || result.bytes == 0) return;
        }
    });
}

void TcpSocket::close() {
    state_->close();
}

}  // namespace ovandrel

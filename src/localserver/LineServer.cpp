/*
 * Serves a line protocol over TCP, with several threads running one io_context. An accepted socket
 * becomes a Connection, which reads a line, calls the handler, writes the answer and reads again.
 * Pending reads and writes own their Connection, while State lists it only weakly, so it ends once
 * nothing waits on it. Each socket has its own strand, which keeps its handlers from running at
 * the same time. Stopping closes the acceptor and the connections, joins the threads and runs what
 * is left.
 */
#include "localserver/LineServer.h"

#include <atomic>
#include <list>
#include <mutex>

#include "base/Log.h"
#include "localserver/Asio.h"

namespace ovandrel {

namespace {
class Connection;
}

struct LineServer::State {
    State(Handler h, Limits l) : handler(std::move(h)), limits(l) {}

    Handler handler;
    Limits limits;
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor{io};
    std::atomic<std::size_t> open{0};
    std::mutex mutex;
    bool stopping = false;
    // Guarded by `mutex` together with `stopping`.
    std::list<std::weak_ptr<Connection>> connections;
};

namespace {

using asio::ip::tcp;

/// One client's connection: read a line, answer it, read the next, until the client closes or goes quiet.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    // The buffer holds one byte more than the longest line, for the line feed: 65537 bytes at the
    // default of 65536. A carriage return counts as part of the line.
    Connection(std::shared_ptr<LineServer::State> state, tcp::socket socket)
        : state_(std::move(state)),
          socket_(std::move(socket)),
          timer_(socket_.get_executor()),
          buffer_(state_->limits.longestLine + 1) {
        ++state_->open;
    }
    ~Connection() { --state_->open; }

    void start() {
        {
            // One lock covers the check and the listing, so a connection either sees `stopping` or
            // is in the list when `stop` walks it. Otherwise it could slip between the two and
            // keep a thread from ending.
            std::lock_guard lock{state_->mutex};
            if (state_->stopping) {
                close();
                return;
            }
            std::erase_if(state_->connections, [](const auto& each) { return each.expired(); });
            state_->connections.push_back(weak_from_this());
        }
        readLine();
    }

    /// Safe from any thread.
    void closeSoon() {
        asio::post(socket_.get_executor(), [self = shared_from_this()] { self->close(); });
    }

private:
    void readLine() {
        armTimer();
        asio::async_read_until(socket_, buffer_, '\n',
                               [self = shared_from_this()](const asio::error_code& error, std::size_t length) {
                                   self->onLine(error, length);
                               });
    }

    // Setting a new expiry cancels the earlier wait, whose handler then gets an error and returns.
    // The deadline is set once per line, so sending single bytes does not extend it, and it also
    // covers the writing of the answer. The weak pointer lets a connection end before its timer
    // does.
    void armTimer() {
        timer_.expires_after(state_->limits.idle);
        timer_.async_wait([weak = weak_from_this()](const asio::error_code& error) {
            if (error) return;
            if (auto self = weak.lock()) self->close();
        });
    }

    void onLine(const asio::error_code& error, std::size_t length) {
        if (error) {
            if (error == asio::error::not_found) logs::warning("A client sent a line too long; closing it");
            close();
            return;
        }
        // `length` counts the line feed: for "abc" and a line feed it is 4, and the line gets 3
        // bytes. Bytes beyond it belong to the next line and stay in the buffer.
        std::string line(asio::buffers_begin(buffer_.data()), asio::buffers_begin(buffer_.data()) + length - 1);
        buffer_.consume(length);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::optional<std::string> answer;
        // An exception that left this handler would leave `io.run` and end the process. Caught
        // here, it costs only this connection, since `answer` stays empty.
        try {
            answer = state_->handler(line);
        } catch (const std::exception& fault) {
            logs::error("A line could not be served: {}", fault.what());
        }
        if (!answer) {
            close();
            return;
        }
        // Kept in a member because the buffer must live until the write completes.
        reply_ = std::move(*answer) + '\n';
        asio::async_write(socket_, asio::buffer(reply_),
                          [self = shared_from_this()](const asio::error_code& e, std::size_t) {
                              if (e) {
                                  self->close();
                                  return;
                              }
                              self->readLine();
                          });
    }

    // Closing the socket ends a pending read or write with an error, and its handler then lets go
    // of the connection. That handler may call this again, so socket errors are ignored.
    void close() {
        asio::error_code ignored;
        timer_.cancel();
        socket_.shutdown(tcp::socket::shutdown_both, ignored);
        socket_.close(ignored);
    }

    std::shared_ptr<LineServer::State> state_;
    tcp::socket socket_;
    asio::steady_timer timer_;
    asio::streambuf buffer_;
    std::string reply_;
};

void accept(const std::shared_ptr<LineServer::State>& state) {
    state->acceptor.async_accept(asio::make_strand(state->io),
                                 [state](const asio::error_code& error, tcp::socket socket) {
                                     if (error == asio::error::operation_aborted || !state->acceptor.is_open()) return;
                                     if (!error) {
                                         // `open` falls only in the destructor, so a closed
                                         // connection counts until its last handler is gone.
                                         if (state->open.load() >= state->limits.connections) {
                                             asio::error_code ignored;
                                             socket.close(ignored);
                                         } else {
                                             asio::error_code ignored;
                                             socket.set_option(tcp::no_delay(true), ignored);
                                             std::make_shared<Connection>(state, std::move(socket))->start();
                                         }
                                     }
                                     accept(state);
                                 });
}

}  // namespace

LineServer::LineServer(Handler handler, Limits limits) : state_(std::make_shared<State>(std::move(handler), limits)) {}

// Stopping fails only when the threads cannot be joined, and a server whose threads cannot end has no sound way on.
LineServer::~LineServer() {  // NOLINT(bugprone-exception-escape)
    stop();
}

void LineServer::start(const std::string& address, std::uint16_t port) {
    const tcp::endpoint endpoint{asio::ip::make_address(address), port};
    state_->acceptor.open(endpoint.protocol());
    state_->acceptor.set_option(tcp::acceptor::reuse_address(true));
    state_->acceptor.bind(endpoint);
    state_->acceptor.listen();
    port_ = state_->acceptor.local_endpoint().port();
    // Queued before the threads start, because `run` returns at once when there is no work.
    accept(state_);
    for (int i = 0; i < std::max(1, state_->limits.threads); ++i)
        threads_.emplace_back([state = state_] { state->io.run(); });
}

void LineServer::stop() {
    if (threads_.empty()) return;
    asio::post(state_->io, [state = state_] {
        asio::error_code ignored;
        state->acceptor.close(ignored);
    });
    {
        std::lock_guard lock{state_->mutex};
        state_->stopping = true;
        for (const auto& each : state_->connections)
            if (auto connection = each.lock()) connection->closeSoon();
        state_->connections.clear();
    }
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
    // A connection that was ending while it was told to close may have posted that after the threads ran out of
    // work; run what is left, so that nothing holds the connection.
    state_->io.restart();
    state_->io.run();
}

}  // namespace ovandrel

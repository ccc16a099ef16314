// Saving and asking: `SaveData::save` to the disk beside writing, syncing and renaming a file of the same kind, and a
// request to the local server beside a bare loopback round trip.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "Benchmarks.h"
#include "Farms.h"
#include "Figures.h"
#include "app/Game.h"
#include "engine/Engine.h"
#include "server/GameServer.h"
#include "state/SaveData.h"

namespace ovandrel::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kBetweenSaves = 0.2;
constexpr std::size_t kSaveBytes = 16 * 1024;
// Bounds the polling in Request, so that a request without an answer ends the benchmark instead of
// hanging it.
constexpr int kAnswerSpins = 1000000;
constexpr std::size_t kLineBytes = 128;

// A socket call that failed leaves no round trip to measure.
void must(int result, const char* call) {
    if (result < 0) throw std::runtime_error(std::string(call) + ": " + std::strerror(errno));
}

double millisecondsSince(Clock::time_point begun) {
    return std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
}

// Writes `bytes` beside `target`, syncs them, renames them over it and syncs the folder: a durable replacement.
void replaceDurably(const std::filesystem::path& target, const std::string& bytes) {
    // The new file lies in the target's own folder, which keeps the rename within one file system,
    // where it replaces the target in a single step.
    const std::filesystem::path aside = target.string() + ".new";
    const int file = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file < 0) return;
    if (::write(file, bytes.data(), bytes.size()) < 0) std::perror("write");
    ::fsync(file);
    ::close(file);
    ::rename(aside.c_str(), target.c_str());
    // The rename changes the folder and not the file, so the folder needs a sync of its own before
    // the new name is sure to outlast a power cut.
    const int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

// A bare server that answers every line with the line, on a loopback port of its own.
class Echo {
public:
    // The port is left at 0, which lets the system pick a free one, and getsockname reads back
    // which it was. Listening begins before the thread starts, so a client can connect as soon as
    // the constructor returns, even if accept has not run yet.
    Echo() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        must(listener_, "socket");
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        must(::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)), "bind");
        must(::listen(listener_, 1), "listen");
        socklen_t length = sizeof(address);
        must(::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length), "getsockname");
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    // The join waits until serve has seen its one client close the connection. A client must
    // therefore connect, and close its socket, before the Echo is destroyed; otherwise the
    // destructor blocks.
    ~Echo() {
        thread_.join();
        ::close(listener_);
    }
    int port() const { return port_; }

private:
    void serve() const {
        const int peer = ::accept(listener_, nullptr, nullptr);
        char buffer[kLineBytes];
        for (;;) {
            const ssize_t got = ::recv(peer, buffer, sizeof(buffer), 0);
            // 0 means that the client has closed its end, which is the normal way out of the loop;
            // a negative result is an error.
            if (got <= 0) break;
            // Sends back whatever piece has arrived, a full line or not; the client counts bytes,
            // so the pieces need not match its lines.
            if (::send(peer, buffer, static_cast<std::size_t>(got), 0) < 0) break;
        }
        ::close(peer);
    }

    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace

void Save(benchmark::State& state) {
    BenchFarm& farm = Farms::full();
    Samples saves;
    for (auto _ : state) {
        const auto begun = Clock::now();
        SaveData::save();
        saves.add(millisecondsSince(begun));
        // The sample is already taken, and pausing keeps the wait between saves out of the time
        // that the benchmark library reports as well.
        state.PauseTiming();
        farm.wait(kBetweenSaves);
        state.ResumeTiming();
    }
    Figures::instance().note("save.median", saves.median());
    Figures::instance().note("save.bytes", static_cast<double>(SaveData::saveText().size()));
    state.counters["median_ms"] = saves.median();
}

void DurableWrite(benchmark::State& state) {
    const std::filesystem::path target = Farms::full().folder() / "bench-write";
    const std::string bytes(kSaveBytes, 's');
    Samples writes;
    for (auto _ : state) {
        const auto begun = Clock::now();
        // From the second round on, the rename replaces the file that the round before left.
        replaceDurably(target, bytes);
        writes.add(millisecondsSince(begun));
    }
    Figures::instance().note("write.median", writes.median());
    state.counters["median_ms"] = writes.median();
}

// From the request's sending to its answer's handler, the game polling as fast as it can.
void Request(benchmark::State& state) {
    BenchFarm& farm = Farms::full();
    Engine& engine = farm.player().game().engine();
    Samples requests;
    for (auto _ : state) {
        bool answered = false;
        const auto begun = Clock::now();
        MorVaneLogin::GameServer::petQuery(MorVaneLogin::PetQuery(MorVaneLogin::PetAction::list),
                                           [&answered](auto, auto) { answered = true; });
        // The flag is looked at between frames, so a sample runs to the end of the frame in which
        // the handler was called.
        for (int spin = 0; spin < kAnswerSpins && !answered; ++spin) engine.runFrame(0);
        requests.add(millisecondsSince(begun));
        // Leaves before any figure is noted, so the sample just added for a request that ran out
        // of spins never reaches the median.
        if (!answered) return state.SkipWithError("the server did not answer");
    }
    Figures::instance().note("request.median", requests.median());
    state.counters["median_ms"] = requests.median();
}

void LoopbackRoundTrip(benchmark::State& state) {
    Echo echo;
    const int client = ::socket(AF_INET, SOCK_STREAM, 0);
    must(client, "socket");
    // Without this, TCP may hold a small segment back until earlier data is acknowledged, and the
    // trip would include that delay.
    const int noDelay = 1;
    ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(echo.port()));
    must(::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof(address)), "connect");
    // 127 letters, and the newline added at the send makes the 128 bytes that the reply is counted
    // against.
    const std::string line(kLineBytes - 1, 'q');
    char reply[kLineBytes];
    Samples trips;
    for (auto _ : state) {
        const auto begun = Clock::now();
        ::send(client, (line + "\n").data(), kLineBytes, 0);
        std::size_t got = 0;
        // TCP keeps no message borders, so the reply may come in parts: 100 bytes and then 28
        // bring got to 128 and end the loop.
        while (got < kLineBytes) {
            const ssize_t part = ::recv(client, reply + got, kLineBytes - got, 0);
            if (part <= 0) break;
            got += static_cast<std::size_t>(part);
        }
        trips.add(millisecondsSince(begun));
    }
    ::close(client);
    // Noted after the client has closed, which lets the echo thread finish and the destructor's
    // join return at the end of the function.
    Figures::instance().note("loopback.median", trips.median());
    state.counters["median_ms"] = trips.median();
}

}  // namespace ovandrel::bench

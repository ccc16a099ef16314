#include "platform/desktop/StopSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <mutex>

#include "base/Log.h"

namespace ovandrel {
namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

std::atomic<bool> stopRequested{false};
// The signal handler may only write to a pipe: the read end wakes whoever waits for input.
int wakePipe[2] = {-1, -1};

void noteStop(int /*signal*/) {
    stopRequested.store(true);
    if (wakePipe[1] >= 0) {
        const char byte = 1;
        // A full pipe already wakes the reader.
        [[maybe_unused]] const ssize_t written = ::write(wakePipe[1], &byte, 1);
    }
}

void makePipe() {
    if (::pipe(wakePipe) != 0) {
        logs::warning("no pipe for the stop signals; a program that waits for input hears them only with its input");
        wakePipe[0] = wakePipe[1] = -1;
        return;
    }
    for (const int end : wakePipe) {
        ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
    }
}

}  // namespace

void StopSignals::install() {
    static std::once_flag once;
    std::call_once(once, [] {
        makePipe();
        struct sigaction action {};
        action.sa_handler = noteStop;
        sigemptyset(&action.sa_mask);
        // The other threads' calls go on as if nothing came; a reader of input wakes through the pipe.
        action.sa_flags = SA_RESTART;
        for (const int signal : kStopSignals) ::sigaction(signal, &action, nullptr);
    });
}

bool StopSignals::requested() {
    return stopRequested.load();
}

int StopSignals::wakeHandle() {
    return wakePipe[0];
}

}  // namespace ovandrel

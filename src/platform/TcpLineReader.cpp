/*
 * Turns the byte stream of a socket into a queue of lines. The socket's thread appends and cuts,
 * the main thread takes from the front, and one mutex in the shared `Lines` guards both sides.
 */
#include "platform/TcpLineReader.h"

#include <deque>
#include <mutex>

namespace ovandrel {

// Shared with the socket's thread, which may outlive the reader.
struct TcpLineReader::Lines {
    mutable std::mutex mutex;
    std::deque<std::string> complete;
    std::string partial;
    bool ended = false;

    void take(std::string_view bytes) {
        const std::lock_guard lock(mutex);
        // With "ab" held over, the bytes "c\n\nde" queue "abc", skip the empty line and leave "de"
        // for the next call.
        partial += bytes;
        std::size_t start = 0;
        for (std::size_t feed = partial.find('\n'); feed != std::string::npos; feed = partial.find('\n', start)) {
            if (feed > start) complete.push_back(partial.substr(start, feed - start));
            start = feed + 1;
        }
        partial.erase(0, start);
    }
};

TcpLineReader::TcpLineReader(TcpSocket& socket) : lines_(std::make_shared<Lines>()) {
    socket.readUntilClosed(kReadSize, [lines = lines_](const TcpSocket::Result& result, std::string_view bytes) {
        // The callback holds its own share of `Lines`, never the reader. An unfinished line is not
        // queued when the connection ends.
        if (result.ok() && !bytes.empty()) return lines->take(bytes);
        const std::lock_guard lock(lines->mutex);
        lines->ended = true;
    });
}

std::optional<std::string> TcpLineReader::takeLine() {
    const std::lock_guard lock(lines_->mutex);
    if (lines_->complete.empty()) return std::nullopt;
    std::string line = std::move(lines_->complete.front());
    lines_->complete.pop_front();
    return line;
}

bool TcpLineReader::ended() const {
    const std::lock_guard lock(lines_->mutex);
    return lines_->ended;
}

void TcpLineReader::dropPartial() {
    const std::lock_guard lock(lines_->mutex);
    lines_->partial.clear();
}

}  // namespace ovandrel

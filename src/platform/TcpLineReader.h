#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/TcpSocket.h"

namespace ovandrel {

/// Reads a connected socket in the background and cuts what arrives into lines at each line feed, for the main
/// thread to take one at a time. Empty lines are skipped; a line is kept only once its line feed has arrived.
class TcpLineReader {
public:
    static constexpr std::size_t kReadSize = 65536;

    /// Starts reading at once, until the connection ends.
    explicit TcpLineReader(TcpSocket& socket);

    /// The oldest complete line, without its line feed; nothing when none waits.
    std::optional<std::string> takeLine();
    /// The other side closed the connection, or reading failed. Lines already complete may still be taken.
    bool ended() const;
    /// Forgets the unfinished line that waits for its line feed.
    void dropPartial();

private:
    struct Lines;
    std::shared_ptr<Lines> lines_;
};

}  // namespace ovandrel

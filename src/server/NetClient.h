#pragma once

#include <memory>
#include <string>
#include <thread>

#include "engine/Routine.h"

namespace ovandrel::MorvaneConnection {

enum class NetClientStatus {
    None = 0,
    ConnectionError = 1,
    SendError = 2,
    ReceiveError = 3,
    Complete = 4,
    UnknownError = 5
};

/// One request over one short TCP connection: connect, write one line, read until the received text ends with a
/// line feed. Worker threads do the waiting on the socket; the main thread polls `Status` once a frame through
/// `WaitForServer` and never blocks.
class NetClient {
public:
    static constexpr int Buffer_Length = 2000;
    /// A reply longer than this is no reply of the game server.
    static constexpr std::size_t kLongestReply = 16 * 1024 * 1024;
    static constexpr int kDefaultTimeout = 30000;
    static constexpr int kSubTimeout = 3000;
    /// Milliseconds of device time that `WaitForServer` gives a request.
    static constexpr double kWatchMilliseconds = 10000;

    NetClient();
    virtual ~NetClient();
    NetClient(const NetClient&) = delete;
    NetClient& operator=(const NetClient&) = delete;

    /// Starts connecting and returns at once; `timeout` (milliseconds) bounds the connection and each send.
    void Send(const std::string& ip, int port, const std::string& msg, int timeout);
    /// Ends once `Status` has left `None`, or marks a connection error after ten seconds of device time.
    Routine WaitForServer();
    /// How many clients are in `WaitForServer` now.
    static int waiting();

    NetClientStatus Status() const;
    /// Everything received, in order.
    std::string Message() const;
    /// "Not Connected", or what ended the request.
    std::string Error() const;

    /// Closes the connection and ends the worker threads; later calls do nothing. No thread touches the client after
    /// it has returned.
    void Reset();

    static int SearchBufferForNewline(const std::string&, int, int) { return -1; }

protected:
    // Hooks through which a subclass could cipher the text at this layer.
    virtual std::string Encrypt(std::string msg) const { return msg; }
    virtual std::string Decrypt(std::string msg) const { return msg; }

private:
    struct Shared;

    std::shared_ptr<Shared> shared_;
    std::thread connThread_;
};

/// The client of every try of the request pipeline.
class NetClient_S final : public NetClient {};

}  // namespace ovandrel::MorvaneConnection

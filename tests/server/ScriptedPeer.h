#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/Json.h"

namespace ovandrel {

/// A game server on a free loopback port that speaks as the test tells it: each connection reads one request line
/// and then does what the next script says (answers, stays silent, cuts the connection, sends other bytes). It
/// deciphers the requests with the session key that the test shares with it, and keeps them for the test to read.
class ScriptedPeer {
public:
    struct Request {
        /// The text before the "@" of the key index, or nothing when the line had none.
        std::string keyIndex;
        bool hadKeyIndex = false;
        Json envelope;
        std::size_t lineBytes = 0;
        /// The line as it came, without its line feed.
        std::string line;
    };

    /// `key` and `iv` are the base64 texts of the session key.
    ScriptedPeer(const std::string& key, const std::string& iv);
    ~ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    int port() const { return port_; }

    // Scripts for the next connections, in order; a connection without one stays silent.
    void answer(const Json& reply);
    void answerRaw(std::string bytes);
    /// The reply line a few bytes at a time, with pauses.
    void dribble(const Json& reply);
    void silent();
    void cut();
    /// Every connection from now on answers this, once the scripts have run out.
    void answerAlways(const Json& reply);

    /// The line that carries `reply`, as the server writes it.
    std::string lineOf(const Json& reply) const;

    std::vector<Request> requests() const;
    /// Waits for that many requests; false when they did not come within a generous limit.
    bool awaitRequests(std::size_t count) const;
    int connections() const;

private:
    enum class Kind { answer, raw, dribble, silent, cut };
    struct Script {
        Kind kind = Kind::silent;
        std::string bytes;
    };

    void acceptLoop();
    void serve(int peer);
    bool readLine(int peer, std::string& line) const;
    void waitForClose(int peer) const;
    Script nextScript();
    void record(const std::string& line);

    std::string key_;
    std::string iv_;
    int listener_ = -1;
    int wake_ = -1;
    int port_ = 0;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::deque<Script> scripts_;
    std::optional<Script> always_;
    std::vector<Request> requests_;
    int connections_ = 0;
    std::vector<std::thread> handlers_;
    std::vector<int> peers_;
    std::thread acceptor_;
};

}  // namespace ovandrel

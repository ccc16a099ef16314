#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Json.h"
#include "engine/Component.h"
#include "server/TcpForm.h"
#include "server/TcpQuery.h"

namespace ovandrel {
class TcpSocket;
class TcpLineReader;
}  // namespace ovandrel

namespace ovandrel::MorvaneConnection {

/// The persistent connection to the game server: the session-key exchange at boot, whose key index prefixes every
/// request line from then on, and a request path of its own matched by "idx", with resends and time-outs. Its pump
/// takes at most one received line a frame. Opening the connection never holds up a frame.
class TcpNetwork final : public Component {
public:
    static constexpr const char* TokenErr = "Invalid Token";
    static constexpr std::size_t ReadBufferSize = 65536;
    static constexpr int kLastIdx = 999;
    /// Seconds of unscaled time that the request path waits for each key exchange, and how many it starts.
    static constexpr float kKeyWait = 3;
    static constexpr int kKeyExchanges = 2;

    /// The server's key index followed by "@"; none until the first exchange was answered.
    static inline std::optional<std::string> keyIndex;

    TcpNetwork();
    ~TcpNetwork() override;

    static TcpNetwork& instance();
    static bool exists();

    /// Fresh failure objects: {"error":"Time out"}, {"error":"Disconnected"}, {"error":"Null"}.
    static Json TIMEOUT();
    static Json DC();
    static Json NULL_();

    std::string Host;
    int Port;
    float TimeOutLimit = 12;
    float RetryInterval = 4.8f;
    float KeepAlive = 4;
    int idx = 1;

    /// Starts a key exchange with a new session key.
    void setkey();

    static void RegisterErrorEvent(const std::string& error, Callback<> callback);
    static void UnregisterErrorEvent(const std::string& error);

    bool isResponeReady(int _idx) const;
    /// Takes the stored reply and calls the handler of its error text; null when none is stored.
    Json fetchResponse(int _idx);

    /// Sends a request on the persistent connection; the reply goes to `callback`, or is kept under its idx.
    std::shared_ptr<TcpQuery> Query(std::string url, TcpForm form, GenericCallback<const Json&> callback);

    bool socketReady() const { return socketReady_; }
    bool keyDone() const { return keyDone_; }
    bool keyLoading() const { return keyLoading_; }
    /// A key exchange or a request has been sent and not yet answered.
    bool awaitingReply() const { return keyLoading_ || !queryDict.empty(); }

protected:
    void update() override;

private:
    struct Opening;

    void setupSocket(bool sendKey);
    void opened();
    void closeSocket();
    void writeSocket(const std::string& theLine);
    void writeKey();
    std::optional<std::string> takeLine();
    void readKey();
    std::optional<Json> readSocket();
    void answer(int queryIdx, Json reply);
    void pumpQueries();
    void failAll(const Json& reply);
    double now() const;
    int nextIdx();
    Routine keySetting(std::shared_ptr<TcpQuery> query, TcpForm form);

    static std::map<std::string, Callback<>>& eventDict();

    bool socketReady_ = false;
    bool keyDone_ = false;
    bool keyLoading_ = false;
    double aliveTimer = 0;
    std::unique_ptr<TcpSocket> socket_;
    std::unique_ptr<TcpLineReader> reader_;
    std::shared_ptr<Opening> opening_;
    /// Lines taken from a connection that has since closed, oldest first.
    std::deque<std::string> resBuffer;
    std::map<int, std::shared_ptr<TcpQuery>> queryDict;
    std::map<int, Json> responseDict;
};

}  // namespace ovandrel::MorvaneConnection

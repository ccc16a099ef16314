#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Json.h"
#include "engine/Component.h"
#include "server/NetClient.h"
#include "server/SNotification.h"
#include "server/TcpForm.h"

namespace ovandrel::MorvaneConnection {

/// Carries every game-server request: each try on a fresh short connection, up to three tries, and one call back
/// with the reply object or {"error":"Time out"}. Lives on an object of its own kept across scene loads, and also
/// holds a small notification bus of 100 listener slots.
class NetworkManager final : public Component {
public:
    // The underscored names are the ones the game's network design gives these; no library header defines them.
    static constexpr int _SIZE_ = 100;  // NOLINT(bugprone-reserved-identifier)
    static constexpr int kTries = 3;
    static constexpr int kLastIdx = 999;
    /// Seconds of game time that a clear request waits before it is done.
    static constexpr float kClearWait = 15;

    NetworkManager();

    /// Made on first use, or again after it was destroyed.
    static NetworkManager& instance();
    static bool exists();
    /// A request is on its way or waiting for its reply.
    bool busy() const { return hasRoutines(); }

    /// The failure reply handed to callers: a fresh {"error":"Time out"} each time.
    static Json TIMEOUT();

    int port;
    std::string ip_addr;
    /// Socket time-out of each short connection, in milliseconds.
    int timeout = 5000;
    /// The "idx" of the next try: 1 to 999, then 1 again.
    int idx = 1;

    /// Sends `form` (unfinished, the caller's members only) as action `url` and calls `callback` once with the reply.
    void Query(std::string url, TcpForm form, GenericCallback<const Json&> callback);
    /// Sends the form once as it stands and reads no reply.
    void TcpClear(TcpForm form);

    template <class T>
    static T NewType() {
        return T{};
    }

    /// Takes the first empty slot (slot 0 when none is empty) and returns its number.
    int addListener(OnSNotificationDelegate newListenerDelegate);
    void removeListener(int slot_index);
    void removeAllListener();
    void postNotification(const SNotification& note);
    void postDeleteNotification(int slot, std::any param);
    void postWithoutDeleteNotification(int slot, std::any param);

private:
    struct TryResult {
        NetClientStatus status = NetClientStatus::None;
        std::string text;
    };

    // NOLINTNEXTLINE(bugprone-reserved-identifier)
    Routine _Query(std::string url, TcpForm form, GenericCallback<const Json&> callback);
    Routine processRetrySend(std::string url, TcpForm form, TryResult* result);
    Routine _TcpClear(TcpForm form);  // NOLINT(bugprone-reserved-identifier)
    int nextIdx();

    std::array<std::optional<std::vector<OnSNotificationDelegate>>, _SIZE_> listeners;
};

}  // namespace ovandrel::MorvaneConnection

#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Signal.h"

namespace ovandrel {

/// A note that the system shows the player later, even when the game is closed.
struct Reminder {
    int id = 0;
    std::string title;
    std::string body;
    double delaySeconds = 0;
};

/// A message pushed by the game's servers; `notification` holds the text meant for the player, when it has one.
struct PushMessage {
    std::optional<std::string> notification;
};

/// Reminders scheduled by the game, and messages pushed to it.
class Notifications {
public:
    /// Whether the player allows notifications, and why not.
    using Authorisation = Callback<bool, const std::string&>;
    /// Empty on success, else what went wrong.
    using Done = Callback<const std::string&>;

    virtual ~Notifications() = default;

    virtual void requestAuthorisation(Authorisation answer) = 0;
    /// Takes back every reminder, shown or still to come.
    virtual void cancelAll() = 0;
    /// Schedules a reminder; one with the same id replaces the earlier.
    virtual void schedule(const Reminder& reminder, Done done) = 0;
    /// Starts receiving pushed messages; `onToken` gets the address by which the servers reach this installation.
    virtual void startPush(Callback<const std::string&> onToken) = 0;

    /// Each message pushed to the game, on the main thread.
    Signal<const PushMessage&> pushReceived;
};

}  // namespace ovandrel

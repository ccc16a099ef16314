#pragma once

#include "platform/desktop/ReminderLog.h"

namespace ovandrel {

/// Notifications that a test drives: it can refuse them, hand out a push token and push messages.
class ScriptedNotifications final : public ReminderLog {
public:
    void startPush(Callback<const std::string&> onToken) override { onToken_ = std::move(onToken); }

    void refuseAuthorisation() { authorised_ = false; }
    /// As when the servers give this installation its address; nothing happens before `startPush`.
    void deliverToken(const std::string& token) const { onToken_(token); }
    void push(const PushMessage& message) const { pushReceived.emit(message); }

private:
    Callback<const std::string&> onToken_;
};

}  // namespace ovandrel

#pragma once

#include <vector>

#include "platform/Notifications.h"

namespace ovandrel {

/// Notifications on a desktop: reminders are recorded and logged, as the desktop has nowhere to show them once the
/// game is closed; no message is ever pushed, so there is no token; the player allows everything.
class ReminderLog : public Notifications {
public:
    void requestAuthorisation(Authorisation answer) override;
    void cancelAll() override;
    void schedule(const Reminder& reminder, Done done) override;
    void startPush(Callback<const std::string&>) override {}

    /// The reminders to come, in the order they were scheduled.
    const std::vector<Reminder>& scheduled() const { return scheduled_; }

protected:
    bool authorised_ = true;

private:
    std::vector<Reminder> scheduled_;
};

}  // namespace ovandrel

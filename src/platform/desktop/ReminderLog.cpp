/*
 * Keeps the reminders in a list with at most one for each id, and answers every request before the
 * call returns.
 */
#include "platform/desktop/ReminderLog.h"

#include <algorithm>

#include "base/Log.h"

namespace ovandrel {

void ReminderLog::requestAuthorisation(Authorisation answer) {
    answer(authorised_, authorised_ ? "" : "Notifications are not allowed");
}

void ReminderLog::cancelAll() {
    scheduled_.clear();
}

void ReminderLog::schedule(const Reminder& reminder, Done done) {
    // An id scheduled again replaces its earlier reminder and moves to the end: 1, 2 and then 1
    // leaves 2, 1.
    std::erase_if(scheduled_, [&](const Reminder& each) { return each.id == reminder.id; });
    scheduled_.push_back(reminder);
    logs::info("Reminder {} in {:.0f} s: {}", reminder.id, reminder.delaySeconds, reminder.title);
    done("");
}

}  // namespace ovandrel

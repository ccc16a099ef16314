#pragma once

#include <string_view>

#include "base/DateTime.h"

namespace ovandrel {

class Label;

/// The countdown of a timed task in a building, a workshop's order or a breeding: a status label shows the time left
/// until the task's finish on the server's clock, written again about once a second, and the finished text once the
/// time has run, which also ends the countdown. The building's panel owns one and ticks it each frame.
class TaskCountdown {
public:
    static constexpr float kRefreshSeconds = 1;

    /// `finishedKey` names the text shown once the task is done.
    explicit TaskCountdown(std::string_view finishedKey) : finishedKey_(finishedKey) {}

    /// Starts counting towards `finish` and shows the time left at once.
    void start(Label* status, const DateTime& finish);
    /// Forgets a running countdown without touching the label.
    void stop();
    /// One frame of `delta` seconds: the label is written again once a second has gathered.
    void tick(float delta, Label* status, const DateTime& finish);

    bool running() const { return running_; }

private:
    void show(Label* status, const DateTime& finish);

    std::string_view finishedKey_;
    bool running_ = false;
    float gathered_ = 0;
};

}  // namespace ovandrel

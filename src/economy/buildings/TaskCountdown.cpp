/*
 * Writes the time left until `finish` to a label, measured against the server's clock. `start`
 * shows it at once, and `tick` must then be called regularly with the time passed; label and
 * finish come with each call and are not kept.
 */
#include "economy/buildings/TaskCountdown.h"

#include <string>

#include "server/GameServer.h"
#include "state/Language.h"
#include "ui/Label.h"

namespace ovandrel {

using MorVaneLogin::GameServer;
using TextLocalization::Language;

void TaskCountdown::start(Label* status, const DateTime& finish) {
    running_ = true;
    show(status, finish);
}

void TaskCountdown::stop() {
    running_ = false;
    gathered_ = 0;
}

void TaskCountdown::tick(float delta, Label* status, const DateTime& finish) {
    if (!running_) return;
    // The tick that fills the interval only adds its share; the next one redraws.
    if (gathered_ < kRefreshSeconds) {
        gathered_ += delta;
        return;
    }
    show(status, finish);
}

void TaskCountdown::show(Label* status, const DateTime& finish) {
    const double remaining = finish.secondsSince(GameServer::ServerTime());
    std::string text;
    if (remaining <= 0) {
        // Ends the countdown, so later ticks return early and the finished text stays.
        running_ = false;
        text = Language::text(finishedKey_);
    } else {
        text = Language::text("timeLeft") + "\n " + Language::timer(static_cast<int>(remaining));
    }
    if (status) status->setText(std::move(text));
    gathered_ = 0;
}

}  // namespace ovandrel

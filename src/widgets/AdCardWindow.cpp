/*
 * Shows an ad card with a countdown and reports its closing through the card's callback. `awake`
 * registers the window as the presenter, `present` takes over a card, and `update` refreshes the
 * label while one is waiting. Button, disabling and destruction all end in `close`, where
 * `waiting_` lets the callback run once per card.
 */
#include "widgets/AdCardWindow.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "platform/Platform.h"
#include "platform/desktop/AdCards.h"
#include "state/Language.h"
#include "ui/Label.h"

namespace ovandrel {

using TextLocalization::Language;

void AdCardWindow::setCountdown(Label& countdown) {
    countdown_ = countdown;
}

void AdCardWindow::awake() {
    auto* cards = dynamic_cast<AdCards*>(&Platform::current().ads);
    if (!cards) return;
    // The presenter may outlive the window, so it holds a handle; with the window gone, the card
    // is closed at once instead of waiting for a viewer.
    cards->setPresenter([window = Handle<AdCardWindow>(*this)](const AdCard& card) {
        if (AdCardWindow* shown = window.get())
            shown->present(card);
        else
            card.close();
    });
}

void AdCardWindow::present(const AdCard& card) {
    if (waiting_) close();
    closeCard_ = card.close;
    rewarded_ = card.kind == AdCard::Kind::rewarded;
    // Unscaled time keeps the countdown running while game time is paused or slowed.
    endsAt_ = time().unscaledNow() + card.countdownSeconds;
    waiting_ = true;
    gameObject().setActive(true);
    showCountdown();
}

void AdCardWindow::update() {
    if (waiting_) showCountdown();
}

void AdCardWindow::showCountdown() {
    Label* label = countdown_.get();
    if (!label) return;
    // Rounded up, so 4.2 seconds left reads 5 and the line changes only when the time is really
    // over. At zero an interstitial's line is empty.
    const int left = static_cast<int>(std::ceil(endsAt_ - time().unscaledNow()));
    std::string line;
    if (left > 0) {
        line = Language::filled(Language::text(rewarded_ ? "adCountdown" : "adInterstitialEnds"), "NN",
                                std::to_string(left));
    } else if (rewarded_) {
        line = Language::text("adRewardReady");
    }
    label->setText(line);
}

// The window goes before the network hears of it, since the close may show the next ad at once.
void AdCardWindow::close() {
    if (!waiting_) return;
    // Cleared before the window is hidden, because hiding it can bring `onDisable` back into this
    // method.
    waiting_ = false;
    const Callback<> done = std::move(closeCard_);
    // Emptied before `done` runs, since that call may present another card and store its callback
    // here.
    closeCard_ = {};
    gameObject().setActive(false);
    done();
}

void AdCardWindow::onDisable() {
    close();
}

void AdCardWindow::onDestroy() {
    close();
}

}  // namespace ovandrel

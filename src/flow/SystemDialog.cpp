/*
 * Shows the desktop's alerts in a game window and returns the player's yes or no through a stored
 * callback. install hands over a presenter, present fills and opens the window, and each way of
 * closing it goes through answer, which does nothing unless an alert is waiting.
 */
#include "flow/SystemDialog.h"

#include "engine/GameObject.h"
#include "platform/Platform.h"
#include "platform/desktop/WindowAlerts.h"
#include "ui/Label.h"

namespace ovandrel {

void SystemDialog::setParts(const Parts& parts) {
    title = parts.title;
    message = parts.message;
    acceptLabel = parts.accept;
    declineLabel = parts.decline;
}

void SystemDialog::install() {
    // Without an installed platform there is no current one to ask for its alerts.
    if (!Platform::installed()) return;
    auto* desktop = dynamic_cast<WindowAlerts*>(&Platform::current().alerts);
    if (!desktop) return;
    desktop->setPresenter([dialog = Handle<SystemDialog>(*this)](const Alert& alert, Callback<bool> answer) {
        if (SystemDialog* shown = dialog.get())
            shown->present(alert, std::move(answer));
        else
            answer(false);
    });
}

void SystemDialog::present(const Alert& alert, Callback<bool> answer) {
    // An alert still open is declined before the new one takes its place, so that its caller is
    // not left waiting.
    if (waiting_) this->answer(false);
    pending = std::move(answer);
    waiting_ = true;
    gameObject().setActive(true);
    if (Label* heading = title.get()) heading->setText(alert.title);
    if (Label* body = message.get()) body->setText(alert.message);
    if (Label* yes = acceptLabel.get()) yes->setText(alert.accept);
    if (Label* no = declineLabel.get()) no->setText(alert.decline);
}

void SystemDialog::onDisable() {
    if (waiting_) answer(false);
}

void SystemDialog::onDestroy() {
    if (waiting_) answer(false);
}

// The window goes before the answer is given, since the answer may ask again at once.
void SystemDialog::answer(bool accepted) {
    if (!waiting_) return;
    // Lowered before setActive, since onDisable calls answer again while the flag is up.
    waiting_ = false;
    const Callback<bool> done = std::move(pending);
    // Emptied before done runs, not after: a callback that opens another alert stores its own
    // answer here, and a later reset would wipe it.
    pending = {};
    gameObject().setActive(false);
    done(accepted);
}

}  // namespace ovandrel

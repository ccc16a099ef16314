/*
 * Both `Create` forms lead to `ask`, which fills the labels, shows the window and stores the
 * callback; `Confirm` hides the window and calls it. The static calls go through `_instance`,
 * which `awake` sets. Without an instance a question is dropped and its callback is not called.
 */
#include "widgets/ConfirmationWindow.h"

#include "engine/GameObject.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace ovandrel {

void ConfirmationWindow::setParts(const Parts& parts) {
    window = parts.window;
    description = parts.description;
    halfDes = parts.halfDes;
    priceLabel = parts.priceLabel;
    gem = parts.gem;
    coin = parts.coin;
    parts.window.setActive(false);
}

void ConfirmationWindow::awake() {
    _instance = *this;
}

void ConfirmationWindow::onDestroy() {
    if (_instance.get() == this) _instance = {};
}

bool ConfirmationWindow::open() const {
    return window && window->activeSelf();
}

void ConfirmationWindow::ask(const std::string& plain, const std::string& priced, const std::string& price,
                             bool showCoin, bool showGem, GenericCallback<bool> callback) {
    // Every label is written, even with empty text, so nothing of the previous question stays.
    if (description) description->setText(plain);
    if (halfDes) halfDes->setText(priced);
    if (priceLabel) priceLabel->setText(price);
    if (coin) coin->gameObject().setActive(showCoin);
    if (gem) gem->gameObject().setActive(showGem);
    if (window) window->setActive(true);
    cb = std::move(callback);
}

void ConfirmationWindow::Create(const std::string& text, GenericCallback<bool> callback) {
    if (ConfirmationWindow* asking = instance()) asking->ask(text, "", "", false, false, std::move(callback));
}

void ConfirmationWindow::Create(const std::string& text, ItemCost cost, GenericCallback<bool> callback,
                                std::optional<std::string> costOverrideDescription) {
    ConfirmationWindow* asking = instance();
    if (!asking) return;
    // The override replaces only the number: a cost of 50 gems with "Free" shows that word beside
    // the gem.
    const std::string price = costOverrideDescription ? *costOverrideDescription : std::to_string(cost.amount);
    asking->ask("", text, price, cost.currency == InGameCurrency::coin, cost.currency == InGameCurrency::gem,
                std::move(callback));
}

void ConfirmationWindow::Confirm(bool confirm) {
    ConfirmationWindow* asking = instance();
    // One answer to a question: a second tap while the window closes must not buy twice.
    if (!asking || !asking->open()) return;
    // Hidden before the answer goes out, since a callback that asks again reopens the window and
    // hiding it afterwards would close the new question.
    asking->window->setActive(false);
    // The callback is kept: it may ask again, and that replaces it.
    const GenericCallback<bool> answer = asking->cb;
    if (answer) answer(confirm);
}

}  // namespace ovandrel

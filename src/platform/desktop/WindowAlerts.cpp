/*
 * Hands each alert over together with its callback; from then on the answer is up to the
 * presenter, as no open dialog is recorded here.
 */
#include "platform/desktop/WindowAlerts.h"

#include "base/Log.h"

namespace ovandrel {

void WindowAlerts::show(const Alert& alert, Callback<bool> answer) {
    if (!presenter_) {
        logs::warning("No window can show the dialog \"{}\"; it counts as declined", alert.title);
        answer(false);
        return;
    }
    presenter_(alert, std::move(answer));
}

}  // namespace ovandrel

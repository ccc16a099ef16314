/*
 * Turns the back key into a quit question and quits on a yes. `SetActive` creates the single
 * handler on first use, `awake` connects it to the input events, and `onInput` and `onAnswer` pass
 * `_showing` between them so that only one dialog is open at a time.
 */
#include "widgets/AndroidQuitDialog.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/Alerts.h"
#include "state/Language.h"
#include "widgets/WidgetServices.h"

namespace ovandrel {

using TextLocalization::Language;

void AndroidQuitDialog::SetActive(bool on) {
    if (!_instance) {
        GameObject& object = GameObject::create("Android ESC");
        engine().scenes().keepAcrossLoads(object);
        _instance = object.addComponent<AndroidQuitDialog>();
    }
    // Turning it off leaves the object and its input connection in place; `onInput` just ignores
    // the key.
    _instance->_activated = on;
}

void AndroidQuitDialog::awake() {
    engine().input().events.connect(bound(&AndroidQuitDialog::onInput));
}

void AndroidQuitDialog::onInput(const InputEvent& event) {
    if (event.kind != InputEvent::Kind::back || !_activated || _showing || !isActiveAndEnabled()) return;
    Alerts* alerts = WidgetServices::alerts();
    if (!alerts) return;
    // Set before `show`, so that an answer arriving during that call is not overwritten and the
    // key left blocked.
    _showing = true;
    alerts->show(
        {Language::text("quitTitle"), Language::text("quitMsg"), Language::text("quitYes"), Language::text("quitNo")},
        bound(&AndroidQuitDialog::onAnswer));
}

void AndroidQuitDialog::onAnswer(bool quit) {
    _showing = false;
    if (quit) WidgetServices::quit();
}

}  // namespace ovandrel

/*
 * Takes the player's line, hands it to the controller for sending and writes it into the log. The
 * controller switches the box on and off through `setActive`.
 */
#include "flow/support/BugReportInput.h"

#include "engine/GameObject.h"
#include "flow/support/BugReportController.h"
#include "state/SaveData.h"
#include "ui/TextInput.h"
#include "ui/TextList.h"
#include "ui/TouchArea.h"
#include "ui/text/MarkedText.h"

namespace ovandrel {

void BugReportInput::awake() {
    // An input assigned beforehand is kept; otherwise the one on this object is used.
    if (!mInput) mInput = gameObject().getComponent<TextInput>();
    if (TextInput* input = mInput.get()) {
        input->setMultiline(false);
        input->setLimit(kLongestLine);
        input->submitted.connect(bindTo(*this, [this](const std::string&) { OnSubmit(); }));
    }
}

void BugReportInput::setActive(bool on) {
    activated = on;
    if (auto* area = gameObject().getComponent<TouchArea>()) area->setEnabled(on);
    // Switching off also drops the focus, so that typing doesn't go on in a locked box.
    if (!on && mInput) mInput->setFocused(false);
}

void BugReportInput::OnSubmit() {
    if (!activated || !textList || !mInput) return;
    const std::string text = MarkedText::plain(mInput->text());
    // Tested after the conversion, since that is the text that would be sent.
    if (text.empty()) return;
    if (BugReportController* controller = myController.get()) controller->sendQnA(text);
    textList->add(MarkedText::plain(SaveData::instance().playerName) + ": " + text);
    mInput->setText("");
    mInput->setFocused(false);
}

}  // namespace ovandrel

/*
 * Holds the two recovery inputs and offers their text through a shared instance, which
 * OvandarLogin reads on release. Each change of the id runs through keepDigits; the password is
 * left as typed.
 */
#include "flow/RecoverPanel.h"

#include <algorithm>

#include "ui/TextInput.h"

namespace ovandrel {

void RecoverPanel::awake() {
    _instance = *this;
}

void RecoverPanel::onDestroy() {
    // Clears the instance only if it is still this panel, so a newer one stays registered.
    if (_instance.get() == this) _instance = {};
}

void RecoverPanel::setInputs(TextInput& idInput, TextInput& passInput) {
    id = idInput;
    pass = passInput;
    idInput.changed.connect(bound(&RecoverPanel::keepDigits));
}

std::string RecoverPanel::digitsOf(std::string_view text) {
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    return digits;
}

void RecoverPanel::keepDigits(const std::string& text) {
    TextInput* input = id.get();
    const std::string digits = digitsOf(text);
    // Writes back only on a difference: "12.3" becomes "123", and a change raised by that write
    // stops here.
    if (input && digits != text) input->setText(digits);
}

std::string RecoverPanel::idText() const {
    const TextInput* input = id.get();
    // A missing input reads as empty text, which recoveryReady() turns down.
    return input ? input->text() : std::string();
}

std::string RecoverPanel::passText() const {
    const TextInput* input = pass.get();
    return input ? input->text() : std::string();
}

}  // namespace ovandrel

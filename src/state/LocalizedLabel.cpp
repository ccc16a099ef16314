/*
 * Looks its key up afresh at each refresh and writes the result to the label on the same object,
 * if there is one.
 */
#include "state/LocalizedLabel.h"

#include "engine/GameObject.h"
#include "state/Language.h"
#include "ui/Label.h"

namespace ovandrel::TextLocalization {

void LocalizedLabel::UpdateLocalized() {
    if (Label* label = gameObject().getComponent<Label>()) label->setText(Language::text(Text));
}

void LocalizedLabel::changeText(std::string text) {
    Text = std::move(text);
    UpdateLocalized();
}

}  // namespace ovandrel::TextLocalization

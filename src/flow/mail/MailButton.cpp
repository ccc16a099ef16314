/*
 * Shows one mail's line and tells a tap from a drag. onPress starts a press, onDrag adds up the
 * movement and calls the press off past the tap limit, and the release opens the mail through the
 * panel only if the press still stands.
 */
#include "flow/mail/MailButton.h"

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "flow/OthersText.h"
#include "flow/mail/MailPanel.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"
#include "widgets/PressTint.h"
#include "widgets/WidgetSound.h"

namespace ovandrel {

void MailButton::start() {
    // A sprite assigned beforehand is kept.
    if (!mySprite) mySprite = gameObject().getComponent<UiSprite>();
}

void MailButton::setup(const std::string& subject, bool read, int index) {
    if (Label* label = subjectLabel.get())
        label->setText(OthersText::shortened(subject, kLongestSubject, kSubjectKept));
    if (GameObject* mark = readLabel.get()) mark->setActive(!read);
    mailIndex = index;
    gameObject().setActive(true);
}

void MailButton::onPress(bool pressed) {
    if (pressed) {
        if (UiSprite* sprite = mySprite.get()) sprite->setColor(Button::kPressedTint);
        ispressing = true;
        travelled_ = 0;
        return;
    }
    if (UiSprite* sprite = mySprite.get()) sprite->setColor(kWhite);
    if (ispressing) {
        WidgetSound::play(PressTint::kClick);
        // Hidden at once, without waiting for another setup of this line.
        if (GameObject* mark = readLabel.get()) mark->setActive(false);
        if (MailPanel* pane = mailPanel.get()) pane->setup(mailIndex);
    }
    ispressing = false;
}

void MailButton::onDrag(Vec2 step) {
    if (!ispressing) return;
    // The finger's own tremble is not a drag.
    travelled_ += glm::length(step);
    // The length of the path counts, not the distance from the start: 6 to the right and 6 back
    // add up to 12.
    if (travelled_ <= Button::kTapSlop) return;
    if (UiSprite* sprite = mySprite.get()) sprite->setColor(kWhite);
    // With the flag down, the later release only restores the colour and opens nothing.
    ispressing = false;
}

}  // namespace ovandrel

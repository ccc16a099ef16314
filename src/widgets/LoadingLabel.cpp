/*
 * Writes the word plus a number of dots that advances with game time, and rewrites the label
 * whenever either changes.
 */
#include "widgets/LoadingLabel.h"

#include "engine/GameObject.h"
#include "ui/Label.h"

namespace ovandrel {

void LoadingLabel::awake() {
    if (Label* label = gameObject().getComponent<Label>()) _myLabel = *label;
    show();
}

void LoadingLabel::onEnable() {
    show();
}

void LoadingLabel::setWord(std::string word) {
    _word = std::move(word);
    show();
}

void LoadingLabel::update() {
    _timer += time().delta() * speed;
    if (_timer < 1) return;
    // Runs 0, 1, 2, 3 and back to 0, as (3 + 1) % 4 is 0.
    _count = (_count + 1) % (kMostDots + 1);
    _timer = 0;
    show();
}

void LoadingLabel::show() {
    if (Label* label = _myLabel.get()) label->setText(_word + std::string(static_cast<std::size_t>(_count), '.'));
}

}  // namespace ovandrel

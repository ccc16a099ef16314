#include "ui/TextList.h"

#include "engine/GameObject.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/text/MarkedText.h"

namespace ovandrel {

void TextList::setLabel(Label& label) {
    label_ = label;
    label.setOverflow(Overflow::resizeHeight);
    label.setAlignment(TextAlign::left);
    label.setPivot({0.5f, 1});
    show(true);
}

void TextList::add(std::string paragraph) {
    auto* scroll = gameObject().getComponent<ScrollView>();
    const bool atEnd = !scroll || scroll->atEnd() || paragraphs_.empty();
    paragraphs_.push_back(std::move(paragraph));
    while (paragraphs_.size() > kMostParagraphs) paragraphs_.pop_front();
    show(atEnd);
}

void TextList::clear() {
    paragraphs_.clear();
    show(true);
}

void TextList::show(bool followEnd) {
    Label* label = label_.get();
    if (!label) return;
    std::string text;
    for (const std::string& paragraph : paragraphs_) {
        if (!text.empty()) text += '\n';
        text += paragraph;
        // A colour left open in one paragraph ends with it.
        for (int open = MarkedText::openColors(paragraph); open > 0; --open) text += "[-]";
    }
    label->setText(std::move(text));
    auto* scroll = gameObject().getComponent<ScrollView>();
    if (!scroll) return;
    if (followEnd) {
        scroll->scrollToEnd();
    }
}

}  // namespace ovandrel

#pragma once

#include <deque>
#include <string>

#include "base/Handle.h"
#include "engine/Component.h"

namespace ovandrel {

class Label;

/// A scrolling log of paragraphs, such as a chat: each new paragraph goes at the bottom and the log follows it when
/// the player was reading the end. It writes into a label beneath the scroll view on its object; the oldest
/// paragraphs go past the limit.
class TextList : public Component {
public:
    static constexpr std::size_t kMostParagraphs = 100;

    void setLabel(Label& label);
    void add(std::string paragraph);
    void clear();
    const std::deque<std::string>& paragraphs() const { return paragraphs_; }

private:
    void show(bool followEnd);

    Handle<Label> label_;
    std::deque<std::string> paragraphs_;
};

}  // namespace ovandrel

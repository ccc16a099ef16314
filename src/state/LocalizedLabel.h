#pragma once

#include <string>
#include <utility>

#include "engine/Component.h"

namespace ovandrel::TextLocalization {

/// Keeps the label on its object showing the text of one key in the current language: whenever it is shown, and
/// when the "UpdateLocalized" message reaches it after a change of language.
class LocalizedLabel : public Component {
public:
    explicit LocalizedLabel(std::string key = {}) : Text(std::move(key)) {}

    /// The key whose text the label shows.
    std::string Text;

    /// The message that a change of language broadcasts; `GameObject::broadcast(&LocalizedLabel::UpdateLocalized)`.
    void UpdateLocalized();
    void changeText(std::string text);

protected:
    void onEnable() override { UpdateLocalized(); }
};

}  // namespace ovandrel::TextLocalization

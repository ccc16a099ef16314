#pragma once

#include <string>

#include "engine/Component.h"

namespace ovandrel {

/// Offers a web page, after asking the player whether to open it.
class PromoButton : public Component {
public:
    /// The text key of the question.
    std::string msg;
    std::string url;

    void onPress(bool pressed) override;
    void OnConfirm(bool result);
};

}  // namespace ovandrel

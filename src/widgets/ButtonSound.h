#pragma once

#include "engine/Component.h"

namespace ovandrel {

/// Only the click of a tap, for buttons whose work lies elsewhere.
class ButtonSound : public Component {
public:
    void onPress(bool pressed) override;
};

}  // namespace ovandrel

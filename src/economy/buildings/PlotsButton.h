#pragma once

#include "engine/Component.h"

namespace ovandrel {

/// The farm display's build button: it takes the view up to the plots, where building happens.
class PlotsButton : public Component {
public:
    void onPress(bool pressed) override;
};

}  // namespace ovandrel

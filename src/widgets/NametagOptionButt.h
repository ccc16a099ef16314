#pragma once

#include <string>

#include "widgets/PressTint.h"

namespace ovandrel {

/// Chooses whether sheep show their name tags, on the settings panel that holds the button.
class NametagOptionButt : public PressTint {
public:
    /// 0 hides the name tags, 1 shows them.
    int on = 1;

protected:
    void released() override;
};

}  // namespace ovandrel

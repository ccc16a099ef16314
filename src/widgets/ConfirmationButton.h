#pragma once

#include "widgets/PressTint.h"

namespace ovandrel {

/// The yes or the no button of the confirmation window.
class ConfirmationButton : public PressTint {
public:
    /// The answer this button gives.
    bool confirm = false;

protected:
    void released() override;
};

}  // namespace ovandrel

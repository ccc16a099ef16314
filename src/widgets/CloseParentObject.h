#pragma once

#include "widgets/PressTint.h"

namespace ovandrel {

/// A close button: a tap hides the object that holds the button, most often the panel it sits on.
class CloseParentObject : public PressTint {
protected:
    void released() override;
};

}  // namespace ovandrel

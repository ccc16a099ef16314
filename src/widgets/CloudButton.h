#pragma once

#include "widgets/PressTint.h"

namespace ovandrel {

/// The cloud-save button of the settings panel: it answers a tap, and the panel does the rest.
class CloudButton : public PressTint {
public:
    bool on = true;

protected:
    void released() override;
};

}  // namespace ovandrel

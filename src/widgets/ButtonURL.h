#pragma once

#include <string>

#include "widgets/PressTint.h"

namespace ovandrel {

/// Opens a web page in the player's browser.
class ButtonURL : public PressTint {
public:
    std::string URL;

protected:
    void released() override;
};

}  // namespace ovandrel

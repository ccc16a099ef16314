#pragma once

#include <string>

#include "engine/Component.h"

namespace ovandrel {

/// A terms label whose scene text is the Japanese one, with the English and Traditional Chinese texts beside it.
class AlternativeTerms : public Component {
public:
    std::string Chinese;
    std::string English;

protected:
    void start() override;
};

}  // namespace ovandrel

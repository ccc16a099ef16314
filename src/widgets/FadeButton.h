#pragma once

#include "base/Handle.h"
#include "widgets/PressTint.h"

namespace ovandrel {

class FadeInOut;

/// Shows or hides a bar that fades and flies, such as a drawer of tools.
class FadeButton : public PressTint {
public:
    void setBar(FadeInOut& bar) { fadeBar = bar; }

protected:
    void released() override;

private:
    Handle<FadeInOut> fadeBar;
};

}  // namespace ovandrel

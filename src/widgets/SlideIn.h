#pragma once

#include "widgets/FlyIn.h"

namespace ovandrel {

/// Slides in each time it shows; `Dismiss` slides every shown one out. Its dismissal is apart from `FadeIn`'s.
class SlideIn : public FlyIn {
public:
    SlideIn() : FlyIn(false) {}

    static void Dismiss() { kind().emit(); }

protected:
    Signal<>& trigger() override { return kind(); }

private:
    static Signal<>& kind() {
        static Signal<> dismissed;
        return dismissed;
    }
};

}  // namespace ovandrel

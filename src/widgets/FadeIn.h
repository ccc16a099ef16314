#pragma once

#include "widgets/FlyIn.h"

namespace ovandrel {

/// Fades in as it flies in each time it shows; `Dismiss` sends every shown one out the same way.
class FadeIn : public FlyIn {
public:
    FadeIn() : FlyIn(true) {}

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

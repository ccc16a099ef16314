#pragma once

#include "widgets/FlyIn.h"

namespace ovandrel {

/// Fades in as it flies in each time it shows; `Dismiss` sends every shown one out the same way.
class FadeIn : public FlyInKind<true> {};

}  // namespace ovandrel

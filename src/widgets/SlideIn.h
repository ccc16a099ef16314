#pragma once

#include "widgets/FlyIn.h"

namespace ovandrel {

/// Slides in each time it shows; `Dismiss` slides every shown one out. Its dismissal is apart from `FadeIn`'s.
class SlideIn : public FlyInKind<false> {};

}  // namespace ovandrel

#pragma once

#include "base/Math.h"
#include "economy/sheep/StarFade.h"
#include "scenes/Theme.h"

namespace ovandrel {

class Label;
class SheepSprite;
class Transform;

/// What the sheep panels share: the sheep's name across the banner, its portrait standing on a meadow, and the
/// breed's stars lighting up over their empty places.
class SheepPanelParts {
public:
    /// The banner's title becomes the sheep's name, which carries its own colours.
    static Label& nameOnBanner(Theme::PanelParts& panel);
    /// A meadow of `size` at `at` with the portrait widget standing on it.
    static SheepSprite& portrait(Transform& parent, Vec2 at, Vec2 size);
    /// Five empty stars at `at` and, over them, the five lit ones that fade in.
    static StarFade::Stars stars(Transform& parent, Vec2 at);
};

}  // namespace ovandrel

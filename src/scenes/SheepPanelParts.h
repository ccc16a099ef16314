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
    /// Where the top of a sheep panel stands, from the top of its content down.
    struct HeaderRows {
        float portrait;
        Vec2 meadow;
        float breed;
        float stars;
    };
    /// The sheep's name, portrait, breed and stars at the top of a sheep panel.
    struct Header {
        Label& name;
        SheepSprite& portrait;
        Label& breed;
        StarFade::Stars stars;
    };

    /// A sheep panel's content width, inside its frame's padding.
    static constexpr float innerWidth(float panelWidth) { return panelWidth - 2 * Theme::kPadding - 40; }

    /// The name on the banner, the portrait on its meadow, the breed's name across the content and the stars.
    static Header header(Theme::PanelParts& panel, const HeaderRows& rows);
    /// The banner's title becomes the sheep's name, which carries its own colours.
    static Label& nameOnBanner(Theme::PanelParts& panel);
    /// A meadow of `size` at `at` with the portrait widget standing on it.
    static SheepSprite& portrait(Transform& parent, Vec2 at, Vec2 size);
    /// Five empty stars at `at` and, over them, the five lit ones that fade in.
    static StarFade::Stars stars(Transform& parent, Vec2 at);
};

}  // namespace ovandrel

#pragma once

#include <string>

#include "base/Math.h"

namespace ovandrel {

class GameObject;
class OpenPanelButton;
class Panel;
class ScrollView;
class Transform;

/// The pieces that the farm's collection and social panels share: clipped lists that scroll, and
/// the round buttons that open the panels.
class SocialLayout {
public:
    struct List {
        GameObject& object;
        Panel& panel;
        ScrollView& scroll;
    };
    /// A list of `size` at `at` that clips its content to its region and scrolls vertically. Content placed at
    /// (0, `size.y` / 2) touches the region's top.
    static List scrollList(Transform& parent, std::string name, Vec2 size, Vec2 at);

    /// A round cream button with the icon `Art/Icons/<icon>.svg`, which opens `panel`.
    static OpenPanelButton& roundButton(Transform& parent, std::string name, const std::string& icon, float size,
                                        Vec2 at, GameObject& panel);
};

}  // namespace ovandrel

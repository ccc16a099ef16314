#pragma once

#include <functional>
#include <string_view>

#include "base/Math.h"

namespace ovandrel {

/// Plays the shared widgets' sounds by name on the game's sound device. A listener hears each name as well, as a
/// scripted run or a test does.
class WidgetSound {
public:
    static void play(std::string_view name);
    /// Plays the sound as heard from `position` in the world by the main camera; the listener hears its name.
    static void playAt(std::string_view name, Vec3 position);
    static void setListener(std::function<void(std::string_view)> listener);
    /// Hears the name and the world position of each sound played at a place.
    static void setPlaceListener(std::function<void(std::string_view, Vec3)> listener);
};

}  // namespace ovandrel

#pragma once

#include <functional>
#include <string_view>

namespace ovandrel {

/// Plays the shared widgets' sounds by name on the game's sound device. A listener hears each name as well, as a
/// scripted run or a test does.
class WidgetSound {
public:
    static void play(std::string_view name);
    static void setListener(std::function<void(std::string_view)> listener);
};

}  // namespace ovandrel

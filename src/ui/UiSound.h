#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ovandrel {

/// Plays the interface's sounds by name. The game connects it to its audio; without that, the interface is silent.
class UiSound {
public:
    static void setPlayer(std::function<void(std::string_view)> player);
    static void play(std::string_view name);
};

}  // namespace ovandrel

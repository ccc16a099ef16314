#pragma once

#include <functional>
#include <string>

namespace ovandrel {

/// Hands one line of what happened on the farm, in the player's language, to the farm log.
using FarmLine = std::function<void(const std::string& text)>;

}  // namespace ovandrel

#pragma once

namespace ovandrel {

/// The events that can strike the farm while the player is away, numbered as the save counts them.
enum class FarmEventEnum { none = 0, famine = 1, rain = 2, hygene = 3, snow = 4, wolf = 5 };

}  // namespace ovandrel

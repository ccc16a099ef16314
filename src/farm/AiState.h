#pragma once

namespace ovandrel {

/// What a walking creature of the farm is doing: standing, walking to its destination, asleep or eating.
enum class AiState { idle = 0, walk = 1, sleep = 2, feed = 3 };

}  // namespace ovandrel

#pragma once

namespace ovandrel {

/// The views of a leaderboard: the player's friends, the player's neighbourhood in the ranking, the top of it.
enum class leaderboardType { friend_ = 0, me = 1, top = 2 };

}  // namespace ovandrel

#pragma once

#include "flow/leaderboards/LeaderBoardTab.h"
#include "flow/leaderboards/LeaderboardType.h"

namespace ovandrel {

/// A view tab of the leaderboard: the player's neighbourhood, the top, or the friends.
class LeaderBoardBoardButton : public LeaderBoardTab {
public:
    leaderboardType type = leaderboardType::me;

protected:
    void choose(LeaderBoardController& panel) override;
};

}  // namespace ovandrel

#pragma once

#include <string>

#include "flow/leaderboards/LeaderBoardTab.h"

namespace ovandrel {

/// A score tab of the leaderboard: which ranking the panel shows.
class LeaderBoardKeyButton : public LeaderBoardTab {
public:
    std::string key;

protected:
    void choose(LeaderBoardController& panel) override;
};

}  // namespace ovandrel

#pragma once

#include <string>

#include "base/Color.h"
#include "base/Handle.h"
#include "engine/Component.h"

namespace ovandrel {

class Label;

/// One line of a leaderboard: the place, the player's name and the score, in red for the player's own line.
class LeaderBoardRow : public Component {
public:
    /// A deep red, which reads at better than 4.5:1 on the list's white card where a pure red would not.
    static constexpr Color kMine = Color::rgb(0xC8281E);
    static constexpr Color kOthers{0, 0, 0, 1};
    /// Longer names are cut to fit the line.
    static constexpr std::size_t kLongestName = 16;

    Handle<Label> rank;
    Handle<Label> playerName;
    Handle<Label> score;

    void setup(const std::string& _rank, const std::string& _name, const std::string& _score, bool isMe);
    void disable();
};

}  // namespace ovandrel

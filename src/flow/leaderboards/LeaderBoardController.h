#pragma once

#include <string>
#include <vector>

#include "base/Handle.h"
#include "engine/Component.h"
#include "flow/leaderboards/LeaderboardType.h"

namespace ovandrel {

class GameObject;
class Label;
class LeaderBoardRow;
class ScrollView;

/// The leaderboard panel: the server's ranking for one score key in one view, read from what the game-server
/// client fetched when the farm started. It sends no request of its own.
class LeaderBoardController : public Component {
public:
    static constexpr std::size_t kRows = 100;
    /// The player's own line is scrolled to the third place from the top once it would lie this far down.
    static constexpr std::size_t kScrollFromRow = 12;
    static constexpr std::size_t kRowsAboveMine = 2;

    Handle<Label> boardName;
    Handle<Label> myRank;
    Handle<Label> myScore;
    /// The first row; the others are made from the object template `rowTemplatePath` beside it.
    Handle<GameObject> rowTemplate;
    std::string rowTemplatePath;
    Handle<ScrollView> scrollView;
    float rowHeight = 30;
    std::string scoreKey = "playerLvl";
    leaderboardType boardType = leaderboardType::me;
    std::vector<Handle<LeaderBoardRow>> rows;
    bool rowInited = false;

    void showBoard(const std::string& key, leaderboardType type);
    void showBoard(leaderboardType type);
    void showBoard(const std::string& key);

protected:
    void onEnable() override;

private:
    void makeRows();
    void scrollToRow(std::size_t index);
};

}  // namespace ovandrel

/*
 * Stores the tab's view on the panel and redraws it with the current key.
 */
#include "flow/leaderboards/LeaderBoardBoardButton.h"

#include "flow/leaderboards/LeaderBoardController.h"

namespace ovandrel {

void LeaderBoardBoardButton::choose(LeaderBoardController& panel) {
    panel.boardType = type;
    panel.showBoard(panel.scoreKey, type);
}

}  // namespace ovandrel

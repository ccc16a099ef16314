/*
 * Stores the tab's key on the panel and redraws it in the current view.
 */
#include "flow/leaderboards/LeaderBoardKeyButton.h"

#include "flow/leaderboards/LeaderBoardController.h"

namespace ovandrel {

void LeaderBoardKeyButton::choose(LeaderBoardController& panel) {
    panel.scoreKey = key;
    panel.showBoard(key, panel.boardType);
}

}  // namespace ovandrel

/*
 * Handles a press on a leaderboard tab: tints it, clears its neighbours, then lets the subclass
 * choose what the panel shows.
 */
#include "flow/leaderboards/LeaderBoardTab.h"

#include "flow/leaderboards/LeaderBoardController.h"
#include "ui/UiSprite.h"
#include "widgets/PressTint.h"
#include "widgets/WidgetSound.h"

namespace ovandrel {

void LeaderBoardTab::start() {
    // Sets only the tint; the panel's first board comes from its own scoreKey and boardType.
    if (defaultButton && mySprite) mySprite->setColor(brown);
}

void LeaderBoardTab::onPress(bool pressed) {
    // The tab acts on the press itself and ignores the release.
    if (!pressed) return;
    WidgetSound::play(PressTint::kClick);
    select();
}

void LeaderBoardTab::select() {
    if (UiSprite* sprite = mySprite.get()) sprite->setColor(brown);
    for (Handle<LeaderBoardTab>& other : neigbor) {
        if (LeaderBoardTab* each = other.get()) each->deselect();
    }
    if (LeaderBoardController* panel = boardController.get()) choose(*panel);
}

void LeaderBoardTab::deselect() {
    if (UiSprite* sprite = mySprite.get()) sprite->setColor(kWhite);
}

}  // namespace ovandrel

/*
 * Writes one entry into three labels and shows or hides the line; the colour is set on each setup,
 * since a reused row may still carry that of an earlier board.
 */
#include "flow/leaderboards/LeaderBoardRow.h"

#include "engine/GameObject.h"
#include "flow/OthersText.h"
#include "ui/Label.h"

namespace ovandrel {

void LeaderBoardRow::setup(const std::string& _rank, const std::string& _name, const std::string& _score, bool isMe) {
    const Color colour = isMe ? kMine : kOthers;
    const std::string texts[] = {_rank, OthersText::cut(_name, kLongestName), _score};
    // Kept in the order of texts, so that one index pairs a label with its text.
    Label* labels[] = {rank.get(), playerName.get(), score.get()};
    for (int i = 0; i < 3; ++i) {
        if (!labels[i]) continue;
        labels[i]->setText(texts[i]);
        labels[i]->setColor(colour);
    }
    gameObject().setActive(true);
}

void LeaderBoardRow::disable() {
    gameObject().setActive(false);
}

}  // namespace ovandrel

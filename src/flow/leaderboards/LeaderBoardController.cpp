/*
 * Fills a pool of row objects from the rankings that GameServer already holds. onEnable builds the
 * pool once and draws the board last chosen. The tabs and the short showBoard overloads change
 * scoreKey or boardType, then draw through the two-argument showBoard, which also scrolls down to
 * the player's own line.
 */
#include "flow/leaderboards/LeaderBoardController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "flow/leaderboards/LeaderBoardRow.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using MorVaneLogin::Ranking;
using TextLocalization::Language;

constexpr const char* kNone = "- -";
constexpr const char* kPlace = "No.";
constexpr const char* kLevelKey = "playerLvl";
constexpr const char* kLevel = "Lv";

// The result may be null, which showBoard draws as an empty board.
const std::vector<Ranking>* boardOf(const std::string& key, leaderboardType type) {
    switch (type) {
        case leaderboardType::friend_: return GameServer::readLeaderboardFriends(key);
        case leaderboardType::me: return GameServer::readLeaderboard(key);
        case leaderboardType::top: return GameServer::readLeaderboardTop(key);
    }
    return nullptr;
}

}  // namespace

void LeaderBoardController::onEnable() {
    if (!rowInited) makeRows();
    showBoard(scoreKey, boardType);
}

void LeaderBoardController::makeRows() {
    rowInited = true;
    rows.clear();
    if (!rowTemplate) return;
    // The template itself serves as row 0, so the loop below starts at 1.
    rows.emplace_back(rowTemplate->getComponent<LeaderBoardRow>());
    Transform* parent = rowTemplate->transform().parent();
    const Vec3 first = rowTemplate->transform().localPosition();
    for (std::size_t i = 1; i < kRows; ++i) {
        GameObject* made = Templates::instantiate(rowTemplatePath, Vec3(0), parent);
        // A failed copy ends the pool early; showBoard goes by rows.size() and not by kRows, so a
        // shorter list still works.
        if (!made) break;
        made->setName(rowTemplate->name() + std::to_string(i));
        // Rows go downwards from the template: with a rowHeight of 30 and the template at y 0, row
        // 3 lies at y -90.
        made->transform().setLocalPosition(first - Vec3(0, rowHeight * static_cast<float>(i), 0));
        made->transform().setLocalScale(Vec3(1));
        rows.emplace_back(made->getComponent<LeaderBoardRow>());
    }
}

void LeaderBoardController::showBoard(leaderboardType type) {
    boardType = type;
    showBoard(scoreKey, type);
}

void LeaderBoardController::showBoard(const std::string& key) {
    scoreKey = key;
    showBoard(key, boardType);
}

// Stores neither argument; callers set scoreKey and boardType themselves, so that the next
// onEnable shows the same board.
void LeaderBoardController::showBoard(const std::string& key, leaderboardType type) {
    if (Label* name = boardName.get()) name->setText(Language::text({key, "ldrboard"}));
    const int score = GameServer::readMyScore(key);
    // A score of 0 is shown as dashes; 12 reads "Lv12" under the level key and "12" under another.
    if (Label* mine = myScore.get())
        mine->setText(score == 0 ? kNone : (key == kLevelKey ? kLevel : "") + std::to_string(score));
    const int place = GameServer::readMyRank(key);
    if (Label* mine = myRank.get()) mine->setText(place == 0 ? kNone : kPlace + std::to_string(place));

    const std::vector<Ranking>* board = boardOf(key, type);
    // A missing board counts as empty, and one longer than the pool is cut: 150 entries on 100
    // rows show the first 100.
    const std::size_t shown = board ? std::min(board->size(), rows.size()) : 0;
    std::size_t own = 0;
    for (std::size_t i = 0; i < shown; ++i) {
        const Ranking& entry = (*board)[i];
        // The top view marks no line as the player's own, even where the entry is flagged.
        const bool isMe = type != leaderboardType::top && entry.isMe;
        if (isMe) own = i;
        if (LeaderBoardRow* row = rows[i].get())
            row->setup(kPlace + std::to_string(entry.rank), entry.nick, std::to_string(entry.score), isMe);
    }
    // Rows past the new board may still hold lines of a longer one, so they are hidden.
    for (std::size_t i = shown; i < rows.size(); ++i) {
        if (LeaderBoardRow* row = rows[i].get()) row->disable();
    }
    // Must come before scrollToRow, which adds its distance to the current position.
    if (ScrollView* list = scrollView.get()) list->resetPosition();
    if (shown > 0 && type != leaderboardType::top && own >= kScrollFromRow) scrollToRow(own);
}

// Moves the view up and its clip window down by the same distance, so the window stays in place
// while the rows pass under it. For index 12 and a rowHeight of 30 the distance is (12 - 2) * 30 =
// 300. The index must be at least kRowsAboveMine, as the subtraction is unsigned.
void LeaderBoardController::scrollToRow(std::size_t index) {
    ScrollView* list = scrollView.get();
    Panel* clip = list ? list->gameObject().getComponent<Panel>() : nullptr;
    if (!clip) return;
    const float distance = rowHeight * static_cast<float>(index - kRowsAboveMine);
    Transform& view = list->transform();
    view.setLocalPosition(view.localPosition() + Vec3(0, distance, 0));
    clip->setClipOffset({0, -distance});
}

}  // namespace ovandrel

/*
 * Fills the server with farmers of known levels and checks which rows, scores and names the
 * ranking panel shows for each board and view. Board and view are two separate choices, and the
 * single test walks through their combinations in order, each step relying on what the one before
 * left chosen. Helpers read the live rows of the panel, so counts are always those of the moment
 * they are called.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "flow/leaderboards/LeaderBoardController.h"
#include "flow/leaderboards/LeaderBoardRow.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "support/NewFarm.h"
#include "support/ServerOperator.h"
#include "ui/Label.h"
#include "ui/UiRoot.h"
#include "ui/UiSprite.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using TextLocalization::Language;

// The other farmers take this id and the four after it.
constexpr std::int64_t kFirstFarmer = 900000001;
// The frame's brown and orange border, which nothing of the panel's content should cover.
constexpr float kFrameBorder = 24;

/// A new farmer at level 1 among five farmers of levels 2 to 6, one of them with a very long name.
class LeaderboardTest : public testing::NewFarm {
protected:
    LeaderboardTest() {
        // The farmers have to be on the server before the boards are requested below, or the
        // answers would come without them.
        testing::ServerOperator server(data.path());
        for (int i = 0; i < 5; ++i) {
            const std::string nick = i == 0 ? "Shepherdess of the Seven Green Hills" : "Farmer" + std::to_string(i);
            // Levels run from 2 for the long name to 6 for Farmer4, so the long name stands fifth
            // and the player, at level 1, sixth.
            server.addFarmer(kFirstFarmer + i, nick, "playerLvl", 2 + i);
        }
        // The answers are ignored here; the tests look only at what the panel shows.
        for (const char* key : {"playerLvl", "dailyRevenue", "sheepUnlocked"})
            GameServer::retreiveLeaderboard(key, [](auto, auto) {});
        player.wait(1);
    }

    static LeaderBoardController& board() {
        return *GameObject::find("leaderboardPanel")->getComponent<LeaderBoardController>();
    }
    static int shownRows() {
        int shown = 0;
        // Row slots may be null, and rows not in use are inactive, so both are passed over.
        for (const auto& row : board().rows) shown += row && row->gameObject().activeSelf() ? 1 : 0;
        return shown;
    }
    static int redRows() {
        int red = 0;
        for (const auto& row : board().rows) {
            // The player's own row is known only by the colour of its rank label, compared for
            // equality with kMine.
            if (row && row->gameObject().activeSelf() && row->rank->color() == LeaderBoardRow::kMine) ++red;
        }
        return red;
    }
    /// The box of a piece of the panel on the screen, in interface units.
    static Rect boxOf(const GameObject& piece) {
        const UiSprite& sprite = *piece.getComponent<UiSprite>();
        // Corners are mapped into one common space, so boxes of pieces with different parents can
        // be compared.
        const Affine map = UiRoot::toInterface(piece);
        return {map(sprite.localRect().min), map(sprite.localRect().max)};
    }
    static Rect boxOf(const char* name) { return boxOf(*GameObject::find(name)); }
    static std::string nickOnRow(int place) {
        for (const auto& row : board().rows) {
            // Looks for the rank as written on the row, not the row's index, because a view may
            // begin at a place other than the first. An empty string means that no active row has
            // that place.
            if (row && row->gameObject().activeSelf() && row->rank->text() == "No." + std::to_string(place))
                return row->playerName->text();
        }
        return {};
    }
};

TEST_F(LeaderboardTest, ThreeBoardsShowInThreeViewsAndEachTabKeepsTheOtherChoice) {
    play("tap rankings");
    const Rect list = boxOf("boardWell");
    EXPECT_FALSE(list.overlaps(boxOf("myPlace")));
    EXPECT_FALSE(list.overlaps(boxOf("lbAround")));
    // Both sides are lower y limits, so the tabs must begin more than 24 units inside the frame's
    // own limit.
    EXPECT_GT(boxOf("lbAround").min.y,
              boxOf(board().gameObject().transform().find("frame")->gameObject()).min.y + kFrameBorder)
        << "the view tabs stand inside the frame";
    EXPECT_EQ(textOf("boardName"), Language::text("playerLvl") + Language::text("ldrboard"));
    EXPECT_EQ(textOf("myScore"), "Lv1");
    EXPECT_EQ(textOf("myRank"), "No.6");
    // With the player at place 6, the rows are places 4, 5 and 6.
    EXPECT_EQ(shownRows(), 3) << "the neighbourhood: two places above the player's own";
    EXPECT_EQ(redRows(), 1);

    play("tap lbTop");
    EXPECT_EQ(board().scoreKey, "playerLvl");
    // Five added farmers and the player.
    EXPECT_EQ(shownRows(), 6);
    EXPECT_EQ(redRows(), 0) << "the top board marks nobody";
    // Thirteen characters of the name remain, followed by the dots.
    EXPECT_EQ(nickOnRow(5), "Shepherdess o...") << "a long name is cut to fit";

    play("tap lbRevenue");
    // Only the board was changed by the last tap, so the view must still be the top one.
    EXPECT_EQ(board().boardType, leaderboardType::top);
    EXPECT_EQ(textOf("boardName"), Language::text("dailyRevenue") + Language::text("ldrboard"));
    EXPECT_EQ(textOf("myScore"), "- -") << "no earnings yet";

    play("tap lbFriends");
    EXPECT_EQ(shownRows(), 0) << "a farmer without friends";
    play("tap close");
    play("tap rankings");
    EXPECT_EQ(board().boardType, leaderboardType::friend_) << "the panel opens on the last choice";
    EXPECT_EQ(board().scoreKey, "dailyRevenue");
}

}  // namespace
}  // namespace ovandrel

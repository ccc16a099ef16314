/*
 * Plays the trophy panel through taps and drags, and compares its rows with the server's trophy
 * list. The panel has a fixed set of rows laid over that list: row i shows the trophy at start +
 * i, and dragging shifts start. The tests follow a trophy from reached to collected, run the list
 * to both ends, and shorten it below the number of rows.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/trophies/TrophyButt.h"
#include "economy/trophies/TrophyPanel.h"
#include "engine/GameObject.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "support/NewFarm.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using TextLocalization::Language;

// Past the tutorial, the farm announces trophies.
constexpr int kAfterTutorial = 12;
// The experience at which level 5 begins.
constexpr int kLevelFive = 440;

class TrophyPanelTest : public testing::NewFarm {
protected:
    // Dereferences what it finds unchecked, so the panel has to be findable by then; the tests tap
    // trophies or wait for the alert first.
    static TrophyPanel& panel() { return *GameObject::find("trophyPanel")->getComponent<TrophyPanel>(); }
    static TrophyButt& row(int i) { return *panel().buttons[static_cast<std::size_t>(i)]; }
    static bool shown(const GameObject& object) { return object.activeInHierarchy(); }

    /// Drags the list by a finger's travel up the screen, and lets it come to rest.
    void scroll(int up) {
        // The drag is centred on height 600: scroll(600) goes from 300 to 900 and moves towards
        // the end of the list, scroll(-600) goes back from 900 to 300.
        play("drag 360," + std::to_string(600 - up / 2) + " 360," + std::to_string(600 + up / 2));
        player.wait(2);
    }
};

TEST_F(TrophyPanelTest, TheAlertShowsTheReachedTrophyCollectableAndItsRewardIsBooked) {
    SaveData::instance().tutorialStage = kAfterTutorial;
    // Opening the panel before the level is reached fills the rows with the old state, so the
    // later check shows that they are refreshed.
    play("tap trophies");
    EXPECT_FALSE(shown(row(0).collectButton->gameObject())) << "level 5 is not reached yet";
    play("tap close");

    SaveData::earnXp(kLevelFive);
    player.wait(1);
    EXPECT_TRUE(TrophyPanel::alerted);
    player.wait(2);
    ASSERT_TRUE(shown(panel().gameObject())) << "the alert opens the trophies";
    // Pins down which trophy row 0 holds, since the 500 coins expected below are that trophy's
    // reward.
    ASSERT_EQ(GameServer::Trophy()[0].TrophyName, "trophyLv5");
    ASSERT_TRUE(shown(row(0).collectButton->gameObject())) << "the rows show what was reached since they were filled";
    EXPECT_TRUE(row(0).collectButton->interactable());

    const int coins = SaveData::instance().coin;
    // The inner quotes make the script tap what carries this text, in the language being played.
    play("tap \"" + Language::text("collect") + "\"");
    player.wait(1);
    EXPECT_EQ(SaveData::instance().coin, coins + 500);
    EXPECT_FALSE(TrophyPanel::alerted) << "the next trophy may be announced";
    EXPECT_EQ(row(0).collectLabel->text(), Language::text("collected"));
    EXPECT_FALSE(row(0).collectButton->interactable());
    EXPECT_TRUE(GameServer::Trophy()[0].collected);
}

TEST_F(TrophyPanelTest, SevenRowsShowTheWholeListAndStopAtEitherEnd) {
    const int count = static_cast<int>(GameServer::Trophy().size());
    ASSERT_GT(count, TrophyPanel::kRows);
    play("tap trophies");
    // The bound of twice the list's length turns a list that stops moving into a failed
    // expectation instead of an endless loop.
    for (int i = 0; i < 2 * count && panel().start < count - TrophyPanel::kRows; ++i) scroll(600);
    // Three more drags push against the end. With 20 trophies and seven rows, start must stay at
    // 13, leaving the last trophy in the last row.
    for (int i = 0; i < 3; ++i) scroll(600);
    EXPECT_EQ(panel().start, count - TrophyPanel::kRows) << "the last row shows the last trophy and no further";
    for (int i = 0; i < TrophyPanel::kRows; ++i) {
        EXPECT_EQ(row(i).desLabel->text(), Language::text(GameServer::Trophy()[panel().start + i].TrophyName));
    }
    for (int i = 0; i < 2 * count && panel().start > 0; ++i) scroll(-600);
    scroll(-600);
    EXPECT_EQ(panel().start, 0);
    EXPECT_EQ(row(0).desLabel->text(), Language::text(GameServer::Trophy()[0].TrophyName));
}

TEST_F(TrophyPanelTest, AShortListHidesTheSpareRowsAndEveryRewardSaysWhatItIs) {
    // Held by reference, so the changes reach the server's own list, and made before the panel
    // opens and fills its rows.
    auto& trophies = GameServer::Trophy();
    trophies.resize(3);
    // One reward of goods and one of currency, beside the coins the first trophy already gives:
    // goods read as a name and "x5", currency as a name and the bare amount.
    trophies[1].reward = MorVaneLogin::Reward(1, std::string("W001A"), 5);
    trophies[2].reward = MorVaneLogin::Reward(0, 1, 10);
    play("tap trophies");
    for (int i = 0; i < TrophyPanel::kRows; ++i) EXPECT_EQ(shown(row(i).gameObject()), i < 3) << "row " << i;
    EXPECT_EQ(row(0).rewardLabel->text(), Language::text("reward") + Language::text("coin") + " 500");
    EXPECT_EQ(row(1).rewardLabel->text(), Language::text("reward") + Language::text("W001A") + " x5");
    EXPECT_EQ(row(2).rewardLabel->text(), Language::text("reward") + Language::text("credit") + " 10");
    scroll(600);
    // Three trophies less seven rows would give -4 as the furthest start, so it has to be held at
    // 0.
    EXPECT_EQ(panel().start, 0) << "a short list has nothing to shift";
}

}  // namespace
}  // namespace ovandrel

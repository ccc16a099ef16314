/*
 * Checks how missions are drawn, counted, completed and paid, and how the missions panel shows
 * them. News of sales, growth and breeding goes in through the mission functions and events; the
 * results are read from the save and from the dialog lines left waiting. The random source is
 * scripted before any step that draws a mission, because a completion draws the next one at once.
 * Rewards are paid only as their lines are read, so tests compare the balances before and after
 * reading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Random.h"
#include "economy/missions/OvanderMission.h"
#include "engine/GameObject.h"
#include "farm/SheepEvents.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "support/NewFarm.h"
#include "widgets/DialogWindow.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using TextLocalization::Language;
using enum OvanderMissionEnum;

// The number of slots that a draw is divided into; the scripted die is wrong if this differs from
// the number of missions that can be drawn.
constexpr int kMissionCount = 17;

// Copies the texts in the order they will show and leaves them waiting, so a later read still
// plays them and pays their rewards.
std::vector<std::string> waitingLines() {
    std::vector<std::string> lines;
    for (const Dialog& line : DialogWindow::instance()->dialogs()) lines.push_back(line.content);
    return lines;
}

std::string line(const char* id) {
    return Language::dialog(id, nullptr).content;
}

std::string reward(int xp, int coins) {
    return Language::dialog("A062", std::to_string(xp), std::to_string(coins), nullptr).content;
}

// A newly drawn mission is announced in two lines, its category and then the mission itself.
std::vector<std::string> announcement(const char* category, const char* mission) {
    return {Language::dialog("A059", Language::text(category), nullptr).content,
            Language::dialog("A060", Language::text(mission), nullptr).content};
}

/// The die that makes the next draw fall on `mission`.
float drawing(OvanderMissionEnum mission) {
    // Aims at the middle of the mission's slot, so rounding cannot tip it into a neighbour. Value
    // 1 gives 0.5 / 17, about 0.029, and value 17 gives 16.5 / 17, about 0.971.
    return (static_cast<float>(mission) - 0.5f) / kMissionCount;
}

/// A greeted new farm on the local server whose tutorial is over, with a mission of the test's choosing.
class MissionTest : public testing::NewFarm {
protected:
    // Writes the mission straight into the save, without a draw or an announcement. Progress is
    // reset, so one test can start several missions in turn.
    static void start(OvanderMissionEnum mission) {
        SaveData& save = SaveData::instance();
        save.tutorialStage = 12;
        save.currentMission = mission;
        save.missionProgress = 0;
    }
    static const SaveData& save() { return SaveData::instance(); }
};

TEST_F(MissionTest, ALargeSaleCompletesACoinMissionAndTheRewardIsPaidAsItsLineShows) {
    start(coin1k);
    const int coins = save().coin;
    const int xp = save().xp;
    Random::game().script({drawing(grow5)});

    // The target is 1,000, so this overshoots it by 500, and that surplus must not show up in the
    // next mission's progress.
    OvanderMission::AddCoinEarned(1500);
    EXPECT_EQ(save().currentMission, grow5) << "the next mission is drawn at once";
    EXPECT_EQ(save().missionProgress, 0) << "what went over the target is not carried over";
    // The expected order is completion, reward, then the two lines announcing the next mission.
    std::vector<std::string> expected{line("A061"), reward(10, 50)};
    for (const std::string& each : announcement("growMission", "grow5")) expected.push_back(each);
    EXPECT_EQ(waitingLines(), expected);
    EXPECT_EQ(save().coin, coins) << "not before the reward line shows";

    play("read");
    EXPECT_EQ(save().coin, coins + 50);
    EXPECT_EQ(save().xp, xp + 10) << "as the server counts it";
}

TEST_F(MissionTest, TwoMissionsCompletedInOneSaleEachPayTheRewardTheirLineNames) {
    start(coin1k);
    const int coins = save().coin;
    const int xp = save().xp;
    // The draws are used in order: the coins complete the first mission and bring sellAny20, then
    // the goods complete that one and bring coin2k.
    Random::game().script({drawing(sellAny20), drawing(coin2k)});

    // A warehouse sale counts its revenue first, then its goods for the mission that the revenue brought.
    OvanderMission::AddCoinEarned(1000);
    // Exactly the target of 20, so reaching it is enough. This second completion happens while the
    // first reward is still unread, and the two rewards must stay apart.
    OvanderMission::AddProductSold("W001A", 20);
    EXPECT_EQ(save().currentMission, coin2k);
    std::vector<std::string> expected{line("A061"), reward(10, 50)};
    for (const std::string& each : announcement("productMission", "sellAny20")) expected.push_back(each);
    expected.insert(expected.end(), {line("A061"), reward(20, 250)});
    for (const std::string& each : announcement("coinMission", "coin2k")) expected.push_back(each);
    EXPECT_EQ(waitingLines(), expected);

    play("read");
    // Both rewards arrive in one reading, each with its own amounts: 50 and 250 coins, 10 and 20
    // experience.
    EXPECT_EQ(save().coin, coins + 50 + 250);
    EXPECT_EQ(save().xp, xp + 10 + 20);
}

TEST_F(MissionTest, EachMissionCountsOnlyItsOwnKindOfNews) {
    struct Row {
        OvanderMissionEnum mission;
        int progress;
    };
    // One round of every kind of news, in amounts too small to complete the missions in the table.
    // The five goods sold are 3 of milk (P101) and 2 of wool (W001).
    const auto news = [] {
        OvanderMission::AddCoinEarned(7);
        OvanderMission::AddProductSold("P101B", 3);
        OvanderMission::AddProductSold("W001C", 2);
        SheepEvents::lambGrown.emit();
        SheepEvents::sheepEvolved.emit();
        OvanderMission::AddBreed();
    };
    // Each figure is the part of the round that the mission may count: sellAny20 takes 3 + 2 = 5,
    // sellWool10 only the 2 and sellMilk10 only the 3.
    const std::vector<Row> rows{
        {coin5k, 7}, {grow20, 1}, {evolve15, 1}, {sellAny20, 5}, {sellWool10, 2}, {sellMilk10, 3}, {breed5, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(OvanderMission::info(row.mission)->name);
        start(row.mission);
        news();
        EXPECT_EQ(save().currentMission, row.mission);
        EXPECT_EQ(save().missionProgress, row.progress);
    }
    start(none);
    news();
    EXPECT_EQ(save().currentMission, none) << "no mission is drawn by the news itself";
    // The lines are not read between rows, so this also shows that none of the missions above
    // queued anything.
    EXPECT_TRUE(waitingLines().empty());
}

TEST_F(MissionTest, WoolGoodsOfAnyGradeCompleteTheWoolMission) {
    start(sellWool10);
    // Twelve milk goods would pass the target of 10 if they counted, so an unchanged mission shows
    // that they do not.
    OvanderMission::AddProductSold("P101A", 12);
    EXPECT_EQ(save().currentMission, sellWool10);
    Random::game().script({drawing(coin1k)});
    OvanderMission::AddProductSold("W001C", 12);
    EXPECT_EQ(save().currentMission, coin1k);
    // Index 0 is the completion line and index 1 the reward.
    EXPECT_EQ(waitingLines().at(1), reward(30, 300));
    play("read");
}

TEST_F(MissionTest, AMissionWhoseBuildingIsMissingIsDrawnAgain) {
    ASSERT_FALSE(OvanderMission::HasBuilding("BD10"));
    // Three rolls for one mission: breed1 needs the missing BD10 and is thrown away, sellCheese5
    // is thrown away too, and evolve3 stands.
    Random::game().script({drawing(breed1), drawing(sellCheese5), drawing(evolve3)});
    EXPECT_EQ(OvanderMission::Generate(), evolve3);

    MorVaneLogin::Build cottage;
    cottage.type = "BD10";
    // Once the building is in the server's list, a breeding mission is accepted on the first roll.
    GameServer::BuildList().push_back(cottage);
    Random::game().script({drawing(breed3)});
    EXPECT_EQ(OvanderMission::Generate(), breed3);
    // Only the two missions that stood are announced; the rejected rolls leave no line behind.
    std::vector<std::string> expected = announcement("growMission", "evolve3");
    for (const std::string& each : announcement("breedMission", "breed3")) expected.push_back(each);
    EXPECT_EQ(waitingLines(), expected) << "each draw is announced";
    play("read");
}

/// The missions panel, opened from the display's button as the player opens it.
class MissionTabTest : public MissionTest {
protected:
    // The panel writes its text when it opens, so one already open is closed and opened again to
    // get fresh text.
    std::string shownText() {
        if (shown("missionPanel")) play("tap close");
        play("tap mission");
        return textOf("missionText");
    }
    static bool shown(const std::string& name) { return GameObject::find(name) != nullptr; }
};

TEST_F(MissionTabTest, TheMissionShowsWithItsProgressAndIsRedrawnOnlyWhenTheTabOpensAgain) {
    start(coin2k);
    SaveData::instance().missionProgress = 1500;
    EXPECT_EQ(shownText(),
              "[000000]【" + Language::text("coinMission") + "】\n" + Language::text("coin2k") + "\n(1,500/2,000)");
    EXPECT_TRUE(shown("replayMission"));
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(shown("replay" + std::to_string(i))) << i;

    SaveData::instance().missionProgress = 1600;
    // Read directly and not through shownText, which would reopen the panel and refresh the
    // number.
    EXPECT_NE(textOf("missionText").find("1,500/"), std::string::npos) << "not while it is open";
    EXPECT_NE(shownText().find("1,600/"), std::string::npos);
}

TEST_F(MissionTabTest, BeforeTheFirstMissionTheTabHintsAtTheStageAndOffersTheReplaysReached) {
    struct Row {
        int stage;
        std::vector<const char*> hint;
        int replays;
    };
    // Each row gives a tutorial stage, the dialog lines that make up its hint and how many replay
    // buttons are on offer. Stages 0 and 12 have no hint, and the panel's text is then empty.
    const std::vector<Row> rows{
        {0, {}, 1},
        {1, {"B023"}, 1},
        {2, {"B027"}, 2},
        {4, {"B035", "B036"}, 3},
        {6, {"B042", "B043"}, 3},
        {7, {"B045"}, 4},
        {9, {"B049"}, 5},
        {11, {"B068"}, 5},
        {12, {}, 6},
    };
    // Cuts the colour code off the front of a line. A hint carries that code once at its start, so
    // a second line is joined after a line break without its own.
    const auto plain = [](const char* id) { return line(id).substr(std::string_view(Dialog::kSpeakerColour).size()); };
    for (const Row& row : rows) {
        SCOPED_TRACE("stage " + std::to_string(row.stage));
        SaveData::instance().tutorialStage = row.stage;
        std::string hint;
        if (!row.hint.empty()) hint = Dialog::kSpeakerColour + plain(row.hint[0]);
        if (row.hint.size() > 1) hint += "\n" + plain(row.hint[1]);
        EXPECT_EQ(shownText(), hint);
        // The buttons appear in order without gaps: a row with 3 replays must show 1 to 3 and must
        // not show 4 to 6.
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(shown("replay" + std::to_string(i)), i <= row.replays) << i;
        EXPECT_FALSE(shown("replayMission"));
    }
}

}  // namespace
}  // namespace ovandrel

/*
 * Plays building steps through the screen and checks that the player's save, the plot records and
 * the map agree afterwards. A typical test gives coins or gems, starts a step, taps through the
 * confirmation and waits half a second for the server's answer before it looks at the result. Some
 * tests write the server's plot records directly to reach a state quickly, then open the plot so
 * the panel reads them. Tests that turn on a refusal also check that nothing was paid or started.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "PlotFarm.h"
#include "economy/buildings/BuildTable.h"
#include "economy/buildings/GenericBuildingPanel.h"
#include "engine/GameObject.h"
#include "farm/Sheep.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "ui/UiRoot.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/OpenPanelButton.h"

namespace ovandrel {
namespace {

using testing::PlotFarm;

class BuildStepsTest : public PlotFarm {
protected:
    static std::string offeredPrice() { return textOf("priceLabel"); }
    // An object counts as shown only if it exists and is active together with its parents; a
    // missing one gives false, not a failure, so the same check serves for hidden buttons.
    static bool shows(const char* name) {
        const GameObject* object = GameObject::find(name);
        return object && object->activeInHierarchy();
    }
    static SaveData& save() { return SaveData::instance(); }
    static GenericBuildingPanel& panel() { return *controller().genericBuilding->getComponent<GenericBuildingPanel>(); }

    // The largest gap, in screen points, allowed between the lowest button and the frame's bottom
    // edge.
    static constexpr float kMostBelowTheButtons = 60;
    static constexpr const char* kButtons[] = {"upgrade", "demolish", "speedUp", "stopWork",
                                               "enter",   "toBarn",   "breed"};

    // Screen points, from the bottom.
    static float bottomOf(const GameObject& object) {
        // Only items on screen have a box to measure. For anything else the test is marked as
        // failed and 0 is returned, so the remaining checks still run.
        for (const UiRoot::ShownItem& item : UiRoot::shownItems())
            if (item.object == &object) return item.box.min.y;
        ADD_FAILURE() << object.name() << " is not shown";
        return 0;
    }
    static float frameBottom() {
        return bottomOf(controller().genericBuilding->transform().find("frame")->gameObject());
    }
    static float lowestButton() {
        // Starting from the largest float means that a panel with no button shown gives a huge gap
        // and fails the upper bound, where a start of 0 could hide the problem.
        float lowest = std::numeric_limits<float>::max();
        for (const char* name : kButtons)
            if (shows(name)) lowest = std::min(lowest, bottomOf(*GameObject::find(name)));
        return lowest;
    }
};

// The price is the time left divided by 600 seconds, rounded up: 601 seconds cost 2 gems, 600 cost
// 1, and 30 still cost 1.
TEST_F(BuildStepsTest, ATapOnASiteOffersOneGemPerTenMinutesBegun) {
    startBuilding(1, "BD02");
    const struct {
        double left;
        const char* gems;
    } cases[] = {{601, "2"}, {600, "1"}, {30, "1"}};
    for (const auto& each : cases) {
        // The finish time is moved on the server's clock, so the price can be tested at chosen
        // times without waiting. The offer is declined after each case to leave the building site
        // unchanged for the next.
        GameServer::BuildList()[1].upgradeFinish = GameServer::ServerTime().addSeconds(each.left);
        play("tap plot1");
        EXPECT_EQ(offeredPrice(), each.gems) << each.left;
        play("tap no");
    }
}

TEST_F(BuildStepsTest, HurryingPaysTheGemsOfTheTimeLeftWhenConfirmed) {
    startBuilding(1, "BD02");
    play("tap plot1");
    play("tap yes");
    // Without gems the refusal comes at once: no loading overlay goes up, and the record still
    // says empty land, as it does until a first building is finished.
    EXPECT_EQ(redTexts(), std::vector<std::string>{"Not enough gems!"});
    EXPECT_FALSE(loadingShows());
    EXPECT_EQ(record(1).type, BuildTable::kEmptyLand);

    // With 5 gems the same two taps go through. The short time left costs 1, which leaves 4.
    earn(0, 5);
    play("tap plot1");
    play("tap yes");
    player.wait(0.5);
    EXPECT_EQ(save().gem, 4);
    EXPECT_EQ(record(1).type, "BD02");
    EXPECT_EQ(markerOf(1), Marker::none);
    EXPECT_TRUE(countdowns().empty());
}

TEST_F(BuildStepsTest, HurryingConfirmedAfterTheEndCostsNothing) {
    earn(0, 5);
    startBuilding(1, "BD02");
    play("tap plot1");
    // The question stays open while the building finishes by itself, so the price it offered is
    // out of date when the answer is given. Both the save and the server's own count must still
    // hold 5 gems.
    player.wait(12);
    play("tap yes");
    player.wait(0.5);
    EXPECT_EQ(save().gem, 5);
    EXPECT_EQ(record(1).type, "BD02");
    EXPECT_EQ(GameServer::playerStats()["gem"].asInt(), 5);
}

TEST_F(BuildStepsTest, ARefusedStepLowersTheOverlayAndLeavesEverythingAsItWas) {
    earn(1000);
    // The player's level here is ahead of the server's, which refuses the barn.
    save().level = 10;
    save().tutorialStage = 2;
    play("tap plot1");
    play("tap BD03");
    play("tap buyBuilding");
    play("tap yes");
    player.wait(0.5);
    EXPECT_FALSE(loadingShows());
    // The 1000 coins just earned came on top of 1000, so 2000 means that nothing was taken.
    EXPECT_EQ(save().coin, 2000);
    EXPECT_EQ(OpenPanelButton::activePanel(), GameObject::find("buildPanel"));
    EXPECT_EQ(standingOn(1), "");
    EXPECT_EQ(markerOf(1), Marker::none);
    EXPECT_EQ(record(1).upgrade, 0);
}

TEST_F(BuildStepsTest, TheCatalogueRefusesWhatCannotBeBuiltInItsOrder) {
    save().tutorialStage = 2;
    save().level = 10;
    // With BD04 and BD06 already standing, both would break the one-only rule. BD04 is tried with
    // too few coins and must report the coins first; BD06 is tried with enough, so its refusal can
    // only come from the later check.
    GameServer::BuildList()[3].type = "BD04";
    GameServer::BuildList()[4].type = "BD06";
    const struct {
        const char* type;
        int coins;
        const char* refusal;
    } cases[] = {
        {"BD04", 1000, "Not enough coins!"},  // affordability before the one-only rule
        {"BD06", 5000, "You can only build one of these!"},
        {"BD09", 5000, "Not ready yet: check what it needs!"},  // it needs a warehouse of rank 2
    };
    for (const auto& each : cases) {
        save().coin = each.coins;
        play("tap plot1");
        play(std::string("tap ") + each.type);
        play("tap buyBuilding");
        EXPECT_EQ(redTexts().back(), each.refusal) << each.type;
        EXPECT_FALSE(ConfirmationWindow::instance()->open());
        play("tap close");
    }
    // The coins are still 5000 from the last case, so only the tutorial stage is new here. It
    // holds back BD08 but not BD02.
    save().tutorialStage = 1;
    play("tap plot1");
    play("tap BD08");
    play("tap buyBuilding");
    EXPECT_EQ(redTexts().back(), "Not ready yet: check what it needs!") << "before the tutorial lets it";
    play("tap BD02");
    play("tap buyBuilding");
    EXPECT_TRUE(ConfirmationWindow::instance()->open());
}

TEST_F(BuildStepsTest, TheBuildingPanelShowsWhatFitsTheBuilding) {
    const struct {
        const char* type;
        int rank;
        int status;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    } cases[] = {
        {"BD02", 1, 1, {"upgrade", "demolish", "enter"}, {"speedUp", "stopWork", "toBarn", "breed", "countdown"}},
        {"BD03", 1, 1, {"toBarn"}, {"enter", "breed"}},
        {"BD10", 1, 1, {"breed"}, {"enter", "toBarn"}},
        {"BD05", 10, 1, {"demolish"}, {"upgrade", "enter"}},
        {"BD05", 10, 2, {"speedUp", "stopWork", "countdown"}, {"upgrade", "demolish"}},
    };
    for (const auto& each : cases) {
        // One plot is reused for each case. Status 1 is a building at rest and goes with upgrade
        // 0; status 2 is one at work, with an hour left.
        Build& plot = GameServer::BuildList()[2];
        plot.type = each.type;
        plot.rank = each.rank;
        plot.status = each.status;
        plot.upgrade = each.status == 1 ? 0 : 1;
        plot.upgradeFinish = GameServer::ServerTime().addSeconds(3600);
        controller().Open(2);
        controller().OpenGeneric();
        player.wait(0.1);
        for (const char* name : each.shown) EXPECT_TRUE(shows(name)) << each.type << " shows " << name;
        for (const char* name : each.hidden) EXPECT_FALSE(shows(name)) << each.type << " hides " << name;
        // The frame ends a padding below its lowest row of buttons, with no empty band under them.
        const float gap = lowestButton() - frameBottom();
        EXPECT_GT(gap, 0) << each.type;
        EXPECT_LT(gap, kMostBelowTheButtons) << each.type;
        // The message key is the type followed directly by the rank, so BD05 at rank 10 looks up
        // "BD0510".
        EXPECT_EQ(panel().message->text(), TextLocalization::Language::text(each.type + std::to_string(each.rank)));
    }
    // The panel still shows the last case, BD05 at rank 10 with 3600 seconds left, which is why
    // there is no next price or time but there is a countdown.
    EXPECT_EQ(panel().priceLabel->text(), "--") << "no rank above 10";
    EXPECT_EQ(panel().timeLabel->text(), "--");
    EXPECT_EQ(panel().countdownLabel->text(), "01:00:00");

    // Status 1 brings the demolish button back, so the refusal comes from pressing it while a task
    // is set.
    GameServer::BuildList()[2].status = 1;
    GameServer::BuildList()[2].task = 4;
    controller().Open(2);
    controller().OpenGeneric();
    play("tap demolish");
    EXPECT_EQ(redTexts().back(), "This building can't be demolished now!") << "while its task runs";
}

TEST_F(BuildStepsTest, AHomeUpgradeUnlocksPlotsAndABarnIsUpgradedStoppedAndDemolished) {
    advance(2, 3);
    earn(20000, 10);
    // The home's own panel asks first; here the steps are taken as it takes them.
    controller().Open(0);
    OpenPanelButton::Open(nullptr);
    panel().Demolish();
    EXPECT_EQ(redTexts().back(), "This building can't be demolished now!") << "the home stays";
    controller().UpgradeBuilding();
    player.wait(0.5);
    EXPECT_EQ(markerOf(0), Marker::hammer);
    // Starting the upgrade is not enough to open land: plot 5 stays locked until the home reaches
    // rank 2, which unlocks six plots, indexes 0 to 5.
    EXPECT_EQ(groundOf(5), "Art/Buildings/Land/locked.svg");
    controller().GemSpeed();
    player.wait(0.5);
    EXPECT_EQ(record(0).rank, 2);
    EXPECT_EQ(standingOn(0), "Art/Buildings/BD01_low.svg");
    EXPECT_EQ(groundOf(5), "Art/Buildings/Land/landNew.svg") << "the sixth plot is unlocked";
    EXPECT_EQ(markerOf(5), Marker::coinPost);

    startBuilding(1, "BD03");
    // Tapping a plot that is being built asks about hurrying, so this yes spends gems and
    // completes the barn.
    play("tap plot1");
    play("tap yes");
    player.wait(0.5);
    EXPECT_EQ(record(1).type, "BD03");
    EXPECT_EQ(Sheep::BarnLimit(), 1);
    // Taken before the upgrade is paid, so the later checks can show 4550 leaving and the same
    // amount coming back.
    const int coins = save().coin;

    play("tap plot1");
    play("tap upgrade");
    play("tap yes");
    player.wait(0.5);
    EXPECT_EQ(save().coin, coins - 4550);
    EXPECT_EQ(markerOf(1), Marker::hammer);
    EXPECT_EQ(standingOn(1), "Art/Buildings/BD03_low.svg") << "the barn stands while it is upgraded";

    play("tap plot1");
    play("tap stopWork");
    play("tap yes");
    player.wait(0.5);
    EXPECT_EQ(save().coin, coins) << "the server refunds what was paid";
    EXPECT_EQ(markerOf(1), Marker::none);
    EXPECT_TRUE(countdowns().empty());
    EXPECT_EQ(record(1).rank, 1);

    play("tap plot1");
    play("tap demolish");
    play("tap yes");
    player.wait(0.5);
    EXPECT_EQ(save().coin, coins) << "a demolition costs nothing";
    // The plot is tapped once more after the confirmed demolition before its record is expected to
    // be empty land again.
    play("tap plot1");
    player.wait(0.5);
    EXPECT_EQ(record(1).type, BuildTable::kEmptyLand);
    EXPECT_EQ(standingOn(1), "");
    EXPECT_EQ(Sheep::BarnLimit(), 0);
}

TEST_F(BuildStepsTest, ACompletedStepMovesTheTutorialOnFromItsBuildingStageOnly) {
    // Starting exactly at the building stage lets the test tell the steps apart: buying land must
    // leave it alone, and the first finished building must move it on.
    advance(BuildController::kBuildStage, 1);
    earn(1000);
    buyLand(2);
    EXPECT_EQ(save().tutorialStage, BuildController::kBuildStage) << "buying land is no building step";
    startBuilding(1, "BD02");
    finish(1);
    EXPECT_GT(save().tutorialStage, BuildController::kBuildStage);
    play("read");
    // Read after the first building has had its effect, so the second one is compared with the
    // stage already reached.
    const int reached = save().tutorialStage;
    startBuilding(2, "BD02");
    finish(2);
    EXPECT_EQ(save().tutorialStage, reached);
}

}  // namespace
}  // namespace ovandrel

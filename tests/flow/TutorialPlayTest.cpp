#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "app/ScriptPlayer.h"
#include "base/DateTime.h"
#include "economy/missions/OvanderMission.h"
#include "engine/GameObject.h"
#include "flow/tutorial/OvanderTutorial.h"
#include "platform/TempFolder.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "ui/Label.h"
#include "ui/UiRoot.h"
#include "ui/UiSprite.h"
#include "ui/Widget.h"
#include "widgets/DialogWindow.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using TextLocalization::Language;

const DateTime kFirstVisit = *DateTime::from(2026, 3, 1, 8, 0, 0);
// Long enough for the stand-in video's countdown and for a ten-second building to stand.
constexpr double kAdSeconds = 3.5;
constexpr double kWarehouseSeconds = 11;
constexpr double kMealSeconds = 8;
constexpr double kShearSeconds = 8;
constexpr double kPress = 1.5;

bool within(const GameObject& object, const std::string& name) {
    for (const Transform* at = &object.transform(); at; at = at->parent())
        if (at->gameObject().name() == name) return true;
    return false;
}

bool shown(const std::string& name) {
    const GameObject* object = GameObject::find(name);
    return object && object->activeInHierarchy();
}

/// A new player on the real local server who does only what the tutorial's lines say, by touch: taps the button
/// that blinks, drags the feed to the lamb, holds a sheep to shear it. The game may be closed between steps and
/// started again on the same data folder, later by the clock.
class TutorialPlayTest : public ::testing::Test {
protected:
    void start(double hours) {
        player.reset();
        player = std::make_unique<ScriptPlayer>(ScriptPlayer::Options{
            .dataFolder = data.path().string(), .language = "en", .at = kFirstVisit.addHours(hours)});
    }

    std::string play(const std::string& line) { return player->run(line); }
    void wait(double seconds) { player->wait(seconds); }
    static int stage() { return SaveData::instance().tutorialStage; }

    static std::string sheepOf(int pet) { return "sheep" + std::to_string(pet); }

    /// Taps `name` after checking that it is the button the tutorial blinks.
    void tapBlinking(const std::string& name) {
        const OvanderTutorial* tutorial = OvanderTutorial::instance();
        ASSERT_NE(tutorial, nullptr);
        ASSERT_TRUE(tutorial->isBlinking()) << "nothing blinks where " << name << " should";
        ASSERT_NE(tutorial->blinkingSprite(), nullptr);
        EXPECT_TRUE(within(tutorial->blinkingSprite()->gameObject(), name))
            << tutorial->blinkingSprite()->gameObject().name() << " blinks, not " << name;
        play("tap " + name);
    }

    void newFarm() {
        start(0);
        play("until loginRegister");
        play("tap loginRegister");
        play("until passClose");
        play("tap passClose");
        play("until dialogLabel");
        read();
    }

    /// Reads the dialogue to its end, as "read" does, checking all along that the control the line on show points
    /// at stands clear of the speaker's window.
    void read() {
        constexpr int kMostTaps = 80;
        const DialogWindow& dialogs = *DialogWindow::instance();
        for (int taps = 0; dialogs.running(); ++taps) {
            ASSERT_LT(taps, kMostTaps) << "the dialogue still runs";
            const Widget* control = dialogs.inView();
            if (control && control->gameObject().activeInHierarchy()) {
                const Rect target = boxOf(*control);
                for (const char* part : {"windowSprite", "speakerSprite"}) {
                    EXPECT_FALSE(boxOf(*GameObject::find(part)->getComponent<Widget>()).overlaps(target))
                        << control->gameObject().name() << " is under the " << part << " while the line reads "
                        << GameObject::find("dialogLabel")->getComponent<Label>()->text();
                }
            }
            play("tap 360,640");
            wait(0.3);
        }
    }
    static Rect boxOf(const Widget& widget) { return UiRoot::toInterface(widget.gameObject())(widget.localRect()); }

    /// Leaves the game and comes back `hours` after the first visit, through the login and the day's news.
    void comeBack(double hours) {
        start(hours);
        play("until loginNormal");
        play("tap loginNormal");
        play("until nameLabel");
        wait(1);
        read();
    }

    /// The stand-in video that a sale may bring is closed once it lets the player.
    void closeAnyAd() {
        if (!shown("adClose")) return;
        wait(kAdSeconds);
        play("tap adClose");
    }

    /// A tap on the lamb opens its panel once the press is known to be no hold.
    void inspect() {
        play("tap " + sheepOf(lamb));
        wait(1);
    }

    void confirmLambDraw() {
        play("tap yes");
        wait(1);
        lamb = GameServer::LastPet().id;
    }

    /// Sells the sheep whose panel is open; a lesson taken up again after a return blinks nothing.
    void sellTheGrownLamb(bool taughtNow = true) {
        if (taughtNow) {
            tapBlinking("sellSheep");
        } else {
            play("tap sellSheep");
        }
        play("tap yes");
        wait(1);
        closeAnyAd();
        read();
        play("tap soldOk");
    }

    void feedTheLamb() {
        play("tap feed1");
        play("tap yes");
        wait(1);
        play("tap feedBarClose");
        play("drag feed1 " + sheepOf(lamb));
        wait(kMealSeconds);
    }

    void buildTheWarehouse() {
        const auto& plots = GameServer::BuildList();
        const auto empty =
            std::find_if(plots.begin(), plots.end(), [](const auto& plot) { return plot.type == "landEmpt"; });
        ASSERT_NE(empty, plots.end());
        warehouse = "plot" + std::to_string(std::distance(plots.begin(), empty));
        tapBlinking("buyBuilding");
        play("tap yes");
        wait(1);
    }

    void collectTheWarehouse() {
        play("tap " + warehouse);
        wait(1);
    }

    void shear() {
        play("hold " + sheepOf(lamb) + " " + std::to_string(kPress));
        wait(kShearSeconds);
    }

    void sellTheWool() {
        play("tap pallet0");
        play("tap sell");
        play("tap yes");
        wait(1);
    }

    testing::TempFolder data;
    std::unique_ptr<ScriptPlayer> player;
    int lamb = 0;
    std::string warehouse;
};

TEST_F(TutorialPlayTest, ANewPlayerFollowsTheLinesByTouchFromTheOpeningToTheFirstMission) {
    newFarm();
    ASSERT_EQ(stage(), 0);
    tapBlinking("drawCoin");
    confirmLambDraw();
    ASSERT_EQ(stage(), 1) << "the first lamb is drawn";

    read();
    inspect();
    ASSERT_EQ(stage(), 2) << "and looked at";
    read();
    sellTheGrownLamb();
    ASSERT_EQ(stage(), 3) << "and sold";

    tapBlinking("shop");
    ASSERT_EQ(stage(), 4);
    tapBlinking("drawCoin");
    confirmLambDraw();
    ASSERT_EQ(stage(), 5) << "a lamb to keep is drawn";
    play("tap close");
    tapBlinking("feed");
    feedTheLamb();
    ASSERT_EQ(stage(), 6) << "and fed";

    read();
    tapBlinking("zoneUp");
    wait(2);
    ASSERT_EQ(stage(), 7) << "the plots are shown";
    read();
    buildTheWarehouse();
    wait(kWarehouseSeconds);
    collectTheWarehouse();
    ASSERT_EQ(stage(), 9) << "the warehouse stands, and the lamb is grown for its wool";

    read();
    wait(2);
    EXPECT_TRUE(shown("zoneUp")) << "the lines about shearing take the view down among the sheep";
    shear();
    ASSERT_EQ(stage(), 10) << "the sheep is shorn";
    read();
    play("tap zoneUp");
    wait(2);
    play("tap " + warehouse);
    wait(1);
    ASSERT_EQ(stage(), 11) << "the warehouse is open";
    read();
    sellTheWool();
    ASSERT_EQ(stage(), OvanderTutorial::kFinished) << "and the wool sold";
    read();

    const OvanderMissionEnum mission = SaveData::instance().currentMission;
    ASSERT_NE(mission, OvanderMissionEnum::none);
    EXPECT_FALSE(DialogWindow::instance()->running());
    play("tap close");
    play("tap mission");
    const std::string card = GameObject::find("missionText")->getComponent<Label>()->text();
    EXPECT_NE(card.find(Language::text(OvanderMission::info(mission)->name)), std::string::npos) << card;

    // Kept over a restart.
    comeBack(1);
    EXPECT_EQ(stage(), OvanderTutorial::kFinished);
    EXPECT_EQ(SaveData::instance().currentMission, mission);
}

TEST_F(TutorialPlayTest, APlayerWhoLeavesAtAnyStageCanStillFinishTheTutorialOnComingBack) {
    newFarm();
    tapBlinking("drawCoin");
    confirmLambDraw();
    play("read");
    inspect();

    // Gone before the lamb was grown for the lesson: by the next morning it has grown by itself.
    comeBack(24);
    ASSERT_EQ(stage(), 2);
    inspect();
    sellTheGrownLamb(false);
    ASSERT_EQ(stage(), 3);

    play("tap shop");
    play("tap drawCoin");
    confirmLambDraw();
    ASSERT_EQ(stage(), 5);

    // Gone before the feeding: the lamb that has gone hungry meanwhile eats what it is brought.
    comeBack(30);
    ASSERT_EQ(stage(), 5);
    play("tap feed");
    feedTheLamb();
    ASSERT_EQ(stage(), 6);
    play("read");
    play("tap zoneUp");
    wait(2);
    ASSERT_EQ(stage(), 7);
    play("read");
    buildTheWarehouse();

    // Gone while the warehouse was being built: it has stood ready since, and a tap on it finishes the lesson.
    comeBack(31);
    ASSERT_EQ(stage(), 7);
    play("tap zoneUp");
    wait(2);
    collectTheWarehouse();
    ASSERT_GE(stage(), 8);
    play("read");
    if (stage() == 8) {
        // The lesson's lamb grew up while the player was away, and the line asks for another.
        play("tap shop");
        play("tap drawCoin");
        confirmLambDraw();
        ASSERT_EQ(stage(), 9);
        play("read");
        while (shown("close")) play("tap close");
    }
    wait(2);
    EXPECT_TRUE(shown("zoneUp")) << "the lines about shearing take the view down among the sheep";
    shear();
    ASSERT_EQ(stage(), 10);

    // Gone with the wool in the warehouse: it is still there to be sold.
    comeBack(32);
    ASSERT_EQ(stage(), 10);
    play("tap zoneUp");
    wait(2);
    play("tap " + warehouse);
    wait(1);
    ASSERT_EQ(stage(), 11);
    play("read");
    sellTheWool();
    EXPECT_EQ(stage(), OvanderTutorial::kFinished);
    play("read");
    EXPECT_NE(SaveData::instance().currentMission, OvanderMissionEnum::none);
}

}  // namespace
}  // namespace ovandrel

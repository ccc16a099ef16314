#include <gtest/gtest.h>

#include "app/ScriptPlayer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "flow/FarmController.h"
#include "flow/SceneNumbers.h"
#include "flow/SysSettingPanel.h"
#include "platform/Platform.h"
#include "platform/TempFolder.h"
#include "platform/desktop/ReminderLog.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "state/SettingData.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "widgets/ConfirmationWindow.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using SystemSettings::SettingData;
using TextLocalization::Language;

/// A new player who has made a farm and come through the first-run story to the farm, on the real local server.
class FarmControllerTest : public ::testing::Test {
protected:
    FarmControllerTest() {
        play("until loginRegister");
        play("tap loginRegister");
        play("until passClose");
        play("tap passClose");
        // The tutorial greets a new farm first.
        play("until dialogLabel");
        play("read");
        play("until nameLabel");
        player.wait(1);
    }

    void play(const std::string& line) { player.run(line); }

    static FarmController& farm() { return *FarmController::instance(); }
    static std::string textOf(const char* name) {
        const GameObject* object = GameObject::find(name);
        const Label* label = object ? object->getComponent<Label>() : nullptr;
        if (!label) ADD_FAILURE() << name << " shows no text";
        return label ? label->text() : std::string();
    }
    static float tagAlpha() { return GameObject::find("nameTags")->getComponent<Panel>()->alpha(); }
    static int activeScene() { return Engine::instance().scenes().active().buildIndex(); }

    static void focus(bool on) { Engine::instance().input().push({.kind = InputEvent::Kind::focus, .on = on}); }

    testing::TempFolder data;
    ScriptPlayer player{{.dataFolder = data.path().string(), .language = "en"}};
};

TEST_F(FarmControllerTest, TheDisplayShowsThePlayerAndGroupsTheBalances) {
    const SaveData& save = SaveData::instance();
    EXPECT_EQ(textOf("nameLabel"), save.playerName);
    EXPECT_EQ(textOf("lvlLabel"), "Lv " + std::to_string(save.level));
    SaveData::earnCurrency(InGameCurrency::coin, 12480 - save.coin);
    EXPECT_EQ(textOf("coinLabel"), "12,480") << "a change of balance reaches the display at once";
    EXPECT_TRUE(textOf("caption").ends_with("%"));
}

TEST_F(FarmControllerTest, ALanguageIsKeptOnlyOnConfirmingAndThenShowsAtOnce) {
    play("tap settings");
    play("tap \"日本語\"");
    play("tap close");
    EXPECT_EQ(SettingData::instance().language, "en");

    play("tap settings");
    auto* panel = GameObject::find("settingsPanel")->getComponent<SysSettingPanel>();
    EXPECT_EQ(panel->language(), "en") << "the panel opens on the stored choice";
    play("tap \"日本語\"");
    play("tap settingsConfirm");
    player.wait(1);
    EXPECT_EQ(SettingData::instance().language, "jp");
    EXPECT_EQ(GameObject::find("shop")->transform().child(1).gameObject().getComponent<Label>()->text(),
              Language::text("shop"));
    EXPECT_EQ(Language::text("shop"), "ショップ");
    EXPECT_NE(SaveData::saveText().find("\"jp\""), std::string::npos) << "the save carries the new setting";
}

TEST_F(FarmControllerTest, ANewNameTagChoiceTakesOverAFadeStillRunning) {
    ASSERT_EQ(SettingData::instance().nametag, 1);
    EXPECT_TRUE(farm().showNametag());
    EXPECT_EQ(tagAlpha(), 1) << "the tags faded in at the start";

    farm().SetNameTagDisplay(false);
    player.wait(0.25);
    const float halfway = tagAlpha();
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 0.8f);
    farm().SetNameTagDisplay(true);
    player.wait(0.1);
    EXPECT_GT(tagAlpha(), halfway) << "the later choice wins at once";
    player.wait(0.5);
    EXPECT_EQ(tagAlpha(), 1);
}

TEST_F(FarmControllerTest, AMailboxWithUnreadMailIsNotAskedAgain) {
    farm().mailrefresh();
    player.wait(2 * FarmController::kMailRetryDelay);
    ASSERT_FALSE(GameServer::Mail().empty()) << "a new farm gets its welcome";
    EXPECT_EQ(farm().mailRetry(), 0);
}

TEST_F(FarmControllerTest, AFarmBoundToNoAccountWarnsBeforeLoggingOutAndThenForgetsTheQuickLogin) {
    play("tap settings");
    play("tap logout");
    EXPECT_EQ(textOf("description"), Language::text("confirmLogout2"));
    ConfirmationWindow::Confirm(true);
    player.wait(1);
    EXPECT_EQ(activeScene(), kBootScene);
    EXPECT_FALSE(Platform::current().preferences.has("log"));
    EXPECT_EQ(FarmController::instance(), nullptr);
    play("until loginRegister");
}

TEST_F(FarmControllerTest, ComingBackAfterMoreThanAQuarterOfAnHourStartsOver) {
    const DateTime now = Platform::current().clock.now();
    SaveData::instance().saveTime = now.addMinutes(-15).addSeconds(1);
    focus(false);
    focus(true);
    player.wait(0.2);
    EXPECT_EQ(activeScene(), kFarmScene) << "fifteen minutes is not yet long enough";

    SaveData::instance().saveTime = now.addMinutes(-15).addSeconds(-1);
    focus(true);
    player.wait(0.2);
    EXPECT_EQ(activeScene(), kBootScene);
}

TEST_F(FarmControllerTest, RemindersCallThePlayerBackAfterThreeAndSevenDays) {
    farm().UpdateLocalNotifications();
    const auto& reminders = dynamic_cast<ReminderLog&>(Platform::current().notifications).scheduled();
    ASSERT_GE(reminders.size(), 2u);
    EXPECT_EQ(reminders[0].id, 1);
    EXPECT_EQ(reminders[0].delaySeconds, 259200);
    EXPECT_EQ(reminders[1].id, 2);
    EXPECT_EQ(reminders[1].delaySeconds, 604800);
    EXPECT_EQ(reminders[0].title, Language::text("gameName"));
}

}  // namespace
}  // namespace ovandrel

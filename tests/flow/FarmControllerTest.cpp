/*
 * Drives the running farm with scripted taps and checks what the player then sees against the
 * save, the settings and the local server. The fixture plays a new farm up to the farm scene in
 * its own temporary folder before each test body runs. Tests act either through script lines or by
 * calling the farm's singletons directly, and let time pass with player.wait where fades, scene
 * loads or server answers have to finish before the result is read. Objects are found by name, so
 * renaming one in a scene breaks the tests that look it up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ScriptPlayer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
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
#include "state/SoundSettings.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/TextInput.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/DialogWindow.h"
#include "widgets/OpenPanelButton.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using SystemSettings::SettingData;
using TextLocalization::Language;

/// A new player who has made a farm and come through the first-run story to the farm, on the real local server.
class FarmControllerTest : public ::testing::Test {
protected:
    // Each tap follows an "until" on the same control, so the script does not tap before the
    // control is there. GoogleTest builds a new fixture for each test, so this whole walk is
    // repeated every time.
    FarmControllerTest() {
        play("until loginRegister");
        play("tap loginRegister");
        play("until passClose");
        play("tap passClose");
        // The tutorial greets a new farm first, and then opens the shop for its first lamb.
        play("until dialogLabel");
        play("read");
        OpenPanelButton::Open(nullptr);
        play("until nameLabel");
        player.wait(1);
    }

    void play(const std::string& line) { player.run(line); }

    static FarmController& farm() { return *FarmController::instance(); }
    static std::string textOf(const char* name) {
        const GameObject* object = GameObject::find(name);
        const Label* label = object ? object->getComponent<Label>() : nullptr;
        // A missing object or label records a failure but does not stop the test, and the empty
        // string returned below keeps the caller from following a null pointer.
        if (!label) ADD_FAILURE() << name << " shows no text";
        return label ? label->text() : std::string();
    }
    /// The text of a label as the player reads it, without its mark-up.
    static std::string shownText(const char* name) {
        // Unlike textOf, this returns an empty string for a missing label without recording a
        // failure, so a caller has to compare the text to notice it.
        const GameObject* object = GameObject::find(name);
        const Label* label = object ? object->getComponent<Label>() : nullptr;
        return label ? label->plainText() : std::string();
    }
    static bool showsNow(const char* name) {
        // An absent object and an inactive one both give false, so a false result does not tell
        // whether the object exists.
        const GameObject* object = GameObject::find(name);
        return object && object->activeInHierarchy();
    }
    // Neither the object nor its panel is checked for null, so this may be called only while the
    // farm scene with its name tags is loaded.
    static float tagAlpha() { return GameObject::find("nameTags")->getComponent<Panel>()->alpha(); }
    static int activeScene() { return Engine::instance().scenes().active().buildIndex(); }

    static void focus(bool on) { Engine::instance().input().push({.kind = InputEvent::Kind::focus, .on = on}); }

    // Must stay declared before player: members are built in declaration order and player takes
    // its path from here. They are destroyed in reverse, so the folder also outlives the player
    // that uses it.
    testing::TempFolder data;
    ScriptPlayer player{{.dataFolder = data.path().string(), .language = "en"}};
};

TEST_F(FarmControllerTest, TheDisplayShowsThePlayerAndGroupsTheBalances) {
    const SaveData& save = SaveData::instance();
    EXPECT_EQ(textOf("nameLabel"), save.playerName);
    EXPECT_EQ(textOf("lvlLabel"), "Lv " + std::to_string(save.level));
    // Earning the difference brings the balance to exactly 12480 whatever the farm began with:
    // from 100 coins it earns 12380. No time passes before the label is read, so the display has
    // to follow within the call.
    SaveData::earnCurrency(InGameCurrency::coin, 12480 - save.coin);
    EXPECT_EQ(textOf("coinLabel"), "12,480") << "a change of balance reaches the display at once";
    EXPECT_TRUE(textOf("caption").ends_with("%"));
}

TEST_F(FarmControllerTest, ALanguageIsKeptOnlyOnConfirmingAndThenShowsAtOnce) {
    play("tap settings");
    play("tap \"日本語\"");
    // Leaving by close instead of settingsConfirm must drop the choice, so the stored language is
    // still "en".
    play("tap close");
    EXPECT_EQ(SettingData::instance().language, "en");

    play("tap settings");
    auto* panel = GameObject::find("settingsPanel")->getComponent<SysSettingPanel>();
    EXPECT_EQ(panel->language(), "en") << "the panel opens on the stored choice";
    play("tap \"日本語\"");
    play("tap settingsConfirm");
    player.wait(1);
    EXPECT_EQ(SettingData::instance().language, "jp");
    // The label is reached by its position under the shop button, not by name, so reordering those
    // children changes what is read here.
    EXPECT_EQ(GameObject::find("shop")->transform().child(1).gameObject().getComponent<Label>()->text(),
              Language::text("shop"));
    // Pins the Japanese word itself. The comparison above would also hold if the label and the
    // lookup had both stayed in English.
    EXPECT_EQ(Language::text("shop"), "ショップ");
    EXPECT_NE(SaveData::saveText().find("\"jp\""), std::string::npos) << "the save carries the new setting";
}

TEST_F(FarmControllerTest, ANewNameTagChoiceTakesOverAFadeStillRunning) {
    ASSERT_EQ(SettingData::instance().nametag, 1);
    EXPECT_TRUE(farm().showNametag());
    EXPECT_EQ(tagAlpha(), 1) << "the tags faded in at the start";

    farm().SetNameTagDisplay(false);
    // A quarter of a second in, the fade must have begun and not ended. The band from 0.2 to 0.8
    // proves that without fixing the exact value, which depends on the frame steps.
    player.wait(0.25);
    const float halfway = tagAlpha();
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 0.8f);
    farm().SetNameTagDisplay(true);
    player.wait(0.1);
    // Had the first fade gone on, the tags would by now be fainter than halfway, not stronger.
    EXPECT_GT(tagAlpha(), halfway) << "the later choice wins at once";
    player.wait(0.5);
    // Reaching exactly 1 shows that no rest of the old fade pulls the tags down again afterwards.
    EXPECT_EQ(tagAlpha(), 1);
}

TEST_F(FarmControllerTest, AFarmPastItsFirstStepsIsPaidTheDaysCheckInAsItsLineShows) {
    EXPECT_EQ(activeScene(), kFarmScene);
    ASSERT_TRUE(GameServer::playerInfo().canCheckin) << "a new farm has not checked in today, nor been offered it";
    // Read before the scene is loaded again, because the check-in pays its coins while the farm
    // starts.
    const int coins = SaveData::instance().coin;
    SaveData::SetTutorialStage(2);
    // The farm scene is already active; loading it again makes it start afresh, now with the stage
    // set above.
    Engine::instance().scenes().load(kFarmScene);
    play("until dialogLabel");
    player.wait(4);
    const int reward = GameServer::playerInfo().checkinRewardO;
    ASSERT_GT(reward, 0);
    std::string line = Language::text("checkinSalary");
    // The text holds NN where the amount goes: a reward of 200 turns "NN" into "200". A text
    // without NN would make find return npos and replace throw std::out_of_range, which fails the
    // test.
    line.replace(line.find("NN"), 2, std::to_string(reward));
    EXPECT_EQ(shownText("dialogLabel"), line);
    EXPECT_EQ(SaveData::instance().coin, coins + reward);
    EXPECT_FALSE(GameServer::playerInfo().canCheckin);
}

TEST_F(FarmControllerTest, AfterTheTutorialUnreadMailIsAnnouncedOnceAsTheFarmStarts) {
    SaveData::SetTutorialStage(12);
    // A farm past the tutorial has its mission; one without would be given one, announced first.
    SaveData::instance().currentMission = OvanderMissionEnum::coin1k;
    Engine::instance().scenes().load(kFarmScene);
    play("until dialogLabel");
    // The farm's own lines of the time away share the speaker's window.
    std::vector<std::string> shown;
    // Each round lets a line come out, records it and taps on to the next. The limit of ten keeps
    // a window that never closes from hanging the test; the check after the loop then fails
    // instead.
    for (int line = 0; line < 10 && showsNow("dialogLabel"); ++line) {
        player.wait(4);
        shown.push_back(shownText("dialogLabel"));
        play("tap windowSprite");
        player.wait(1);
    }
    EXPECT_FALSE(showsNow("dialogLabel"));
    // Counting catches both errors: 0 means the mail was never announced, 2 or more that it was
    // announced again. The order among the other lines is left open.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), Language::text("newMail")), 1)
        << "one line, however many mails wait";
}

TEST_F(FarmControllerTest, AMailboxWithUnreadMailIsNotAskedAgain) {
    farm().mailrefresh();
    // Twice the retry delay is long enough for a pending retry to have come round, so a count
    // still at 0 means none was made.
    player.wait(2 * FarmController::kMailRetryDelay);
    ASSERT_FALSE(GameServer::Mail().empty()) << "a new farm gets its welcome";
    EXPECT_EQ(farm().mailRetry(), 0);
}

TEST_F(FarmControllerTest, AFarmBoundToNoAccountWarnsBeforeLoggingOutAndThenForgetsTheQuickLogin) {
    play("tap settings");
    play("tap logout");
    EXPECT_EQ(textOf("description"), Language::text("confirmLogout2"));
    // Answers the window directly instead of tapping its button. The text has to be checked before
    // this, while the question is still open.
    ConfirmationWindow::Confirm(true);
    player.wait(1);
    EXPECT_EQ(activeScene(), kBootScene);
    // Quick login depends on this preference, so with it gone the title offers loginRegister
    // again, as the last step checks.
    EXPECT_FALSE(Platform::current().preferences.has("log"));
    // The farm's controller goes with its scene, so farm() must not be called from here on.
    EXPECT_EQ(FarmController::instance(), nullptr);
    play("until loginRegister");
}

TEST_F(FarmControllerTest, TheMusicPlaysOnTheFarmAndGoesOnUnbrokenThroughALogout) {
    using SystemSettings::SoundSettings;
    // The address is kept to compare after the logout: a sound object that had been replaced would
    // show as a different pointer.
    SoundSettings* sound = SoundSettings::instance();
    ASSERT_NE(sound, nullptr) << "the title's sound stays for the farm";
    EXPECT_EQ(sound->playList->playing(), "Music/Meadow");

    SoundSettings::updateVolume(1, 0.25f);
    player.wait(1);
    EXPECT_FLOAT_EQ(sound->playList->volume(), 0.25f) << "the settings' preview reaches the music";

    play("tap settings");
    play("tap logout");
    ConfirmationWindow::Confirm(true);
    play("until loginRegister");
    EXPECT_EQ(SoundSettings::instance(), sound) << "the boot's new copy of the sound removed itself";
    const Scene& kept = Engine::instance().scenes().kept();
    int copies = 0;
    // Adds 1 for each root of that name. A second copy would not show through instance(), which
    // gives only one, so the scene of kept objects is searched too.
    for (std::size_t i = 0; i < kept.rootCount(); ++i) copies += kept.root(i).name() == "Sound";
    EXPECT_EQ(copies, 1);
}

TEST_F(FarmControllerTest, TappingTheNamePlateRenamesTheFarmOnTheServerAfterAYes) {
    const std::string before = SaveData::instance().playerName;
    auto typeOver = [](const char* name) {
        // setText replaces the whole content, so the old name that the box opens with does not end
        // up in front of the new one.
        GameObject::find("renameInput")->getComponentInChildren<TextInput>(true)->setText(name);
    };
    play("tap playerCard");
    // The pointer is kept so that the panel can still be asked for its state after it has closed,
    // without a new search by name.
    GameObject* window = GameObject::find("renamePanel");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GameObject::find("renameInput")->getComponentInChildren<TextInput>(true)->text(), before);
    typeOver("Clover Hill");
    play("tap renameConfirm");
    // The first round answers no and must leave the name alone; the second repeats the same steps
    // with a yes, so only the answer differs.
    ConfirmationWindow::Confirm(false);
    player.wait(0.5);
    EXPECT_FALSE(window->activeSelf()) << "a no closes the window";
    EXPECT_EQ(textOf("nameLabel"), before);

    play("tap playerCard");
    typeOver("Clover Hill");
    play("tap renameConfirm");
    ConfirmationWindow::Confirm(true);
    player.wait(1);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(SaveData::instance().playerName, "Clover Hill");
    EXPECT_EQ(textOf("nameLabel"), "Clover Hill") << "the plate shows the new name at once";
}

TEST_F(FarmControllerTest, ComingBackAfterMoreThanAQuarterOfAnHourStartsOver) {
    const DateTime now = Platform::current().clock.now();
    // Both save times count from the one moment read above. This one lies 899 seconds back, just
    // inside the 900 of a quarter of an hour; the later one lies 901 seconds back, just outside.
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
    // The cast is to a reference, so notifications of another type throw std::bad_cast here
    // instead of giving a null pointer.
    const auto& reminders = dynamic_cast<ReminderLog&>(Platform::current().notifications).scheduled();
    // An ASSERT, because the lines below index the first two entries.
    ASSERT_GE(reminders.size(), 2u);
    EXPECT_EQ(reminders[0].id, 1);
    // Three days of 86400 seconds make 259200; seven make the 604800 below.
    EXPECT_EQ(reminders[0].delaySeconds, 259200);
    EXPECT_EQ(reminders[1].id, 2);
    EXPECT_EQ(reminders[1].delaySeconds, 604800);
    EXPECT_EQ(reminders[0].title, Language::text("gameName"));
}

}  // namespace
}  // namespace ovandrel

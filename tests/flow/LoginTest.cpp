/*
 * Plays the title screen through each way in: a new farm, quick login, recovery by id and
 * password, a cancelled outside sign-in and an entry by name. Runs follow each other on one data
 * folder, so a test can make a farm in one run and come back to it in the next. The "log"
 * preference carries the quick login between runs, and several tests turn on whether it is
 * present. Success is seen by reaching the first-run scene, failure by staying on the boot scene
 * with the right controls showing.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "BootFixture.h"
#include "engine/GameObject.h"
#include "flow/OvandarLogin.h"
#include "flow/RecoverPanel.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "ui/Label.h"
#include "ui/TextInput.h"
#include "widgets/Loading.h"
#include "widgets/TextEffect.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;

class LoginTest : public BootFixture {
protected:
    /// Makes a new farm and comes to the first-run scene; returns the id and password the pass showed.
    std::pair<std::string, std::string> newFarm() {
        // EXPECT is used throughout because GoogleTest's ASSERT can return only from a void
        // function. A failed step is therefore recorded, and the pair is returned all the same.
        start();
        play("tap loginRegister");
        EXPECT_TRUE(shown("passClose"));
        // Read before the pass is closed, since the texts are on show only until then.
        std::pair<std::string, std::string> pass{textOf("passId"), textOf("passWord")};
        play("tap passClose");
        EXPECT_TRUE(reaches(kIntroScene));
        return pass;
    }

    /// A run on the same folder that has forgotten which account it played, so that it offers every login.
    void startForgotten() {
        start(false);
        // Removed before the choices are awaited, so the title decides what to offer without it.
        preferences().remove("log");
        waitForChoices();
        EXPECT_TRUE(showsNow("loginRegister"));
    }

    void typeInto(const std::string& input, const std::string& text) {
        play("tap " + input);
        play("type " + text);
    }
};

TEST_F(LoginTest, ANewFarmShowsItsPassBeforeTheFirstRunSceneAndIsOfferedQuickLoginNextTime) {
    start();
    EXPECT_TRUE(showsNow("loginRegister"));
    EXPECT_FALSE(showsNow("loginNormal"));
    EXPECT_EQ(textOf("idLabel"), "");
    play("tap loginRegister");
    ASSERT_TRUE(shown("passClose"));
    const std::string id = textOf("passId");
    EXPECT_EQ(id, GameServer::playerInfo().pid);
    // Nine digits and two dots, in the form 123.456.789.
    EXPECT_EQ(id.size(), 11u) << id;
    EXPECT_FALSE(textOf("passWord").empty());
    EXPECT_EQ(SaveData::instance().playerID, id);
    // rfind with position 0 can match only at the very start, so a result of 0 means "begins
    // with". The rest of the name is left open.
    EXPECT_EQ(SaveData::instance().playerName.rfind(OvandarLogin::kDefaultName, 0), 0u);
    play("tap passShot");
    const auto pictures = folder / "home/Pictures";
    ASSERT_TRUE(std::filesystem::is_directory(pictures));
    // Takes the first entry of the folder, which is enough because this run saves just one
    // picture.
    const auto picture = std::filesystem::directory_iterator(pictures)->path().filename().string();
    EXPECT_EQ(picture.rfind("Ovandrel2(", 0), 0u) << picture;
    // The time varies, so only the length is compared: 10 characters up to the bracket, 19 for the
    // time and 5 for the end make 34.
    EXPECT_EQ(picture.size(), std::string("Ovandrel2(yyyy-MM-dd_HH:mm:ss).png").size()) << picture;
    // The boot waits on the pass for as long as the player reads it.
    player->wait(5);
    // Five seconds is far longer than the boot would need, so still being here shows that it waits
    // for the tap.
    EXPECT_EQ(activeScene(), kBootScene);
    play("tap passClose");
    EXPECT_TRUE(reaches(kIntroScene));

    // A second run on the same folder: the farm just made is now offered by its id, without
    // registering.
    start();
    EXPECT_TRUE(showsNow("loginNormal"));
    EXPECT_FALSE(showsNow("loginRegister"));
    EXPECT_EQ(textOf("idLabel"), "ID " + id);
    play("tap loginNormal");
    EXPECT_TRUE(reaches(kIntroScene));
    EXPECT_EQ(SaveData::instance().playerID, id);
}

TEST_F(LoginTest, RecoveryTakesTheIdAsShownAndBringsBackTheFarmWithoutAPass) {
    const auto [id, password] = newFarm();
    startForgotten();
    play("tap openRecover");
    ASSERT_TRUE(shown("loginRecover"));

    // Too short an id sends nothing and says nothing.
    typeInto("recoverId", id.substr(0, 9));
    // The nine characters cut from the id hold two dots: 123.456.7 leaves the seven digits
    // 1234567.
    EXPECT_EQ(RecoverPanel::instance()->idText().size(), 7u);
    typeInto("recoverPass", password);
    play("tap loginRecover");
    // No loading sign means no request went out, and the panel stays open for the player to go on
    // typing.
    EXPECT_FALSE(Loading::instance()->showing());
    EXPECT_TRUE(showsNow("recoverPanel"));

    // The id with its dots keeps its nine digits; a wrong password brings the panel back.
    input("recoverId").setText("");
    // The field was emptied first so that the whole id does not mix with the short one.
    typeInto("recoverId", id);
    EXPECT_EQ(RecoverPanel::instance()->idText(), RecoverPanel::digitsOf(id));
    typeInto("recoverPass", "x");
    play("tap loginRecover");
    EXPECT_TRUE(shown("recoverPanel"));
    EXPECT_FALSE(Loading::instance()->showing());
    EXPECT_EQ(activeScene(), kBootScene);

    // Sets the text outright, replacing whatever the wrong attempt left in the field. The id is
    // not entered again, so the panel must have kept it.
    input("recoverPass").setText(password);
    play("tap loginRecover");
    EXPECT_TRUE(reaches(kIntroScene));
    EXPECT_FALSE(showsNow("passClose"));
    EXPECT_EQ(SaveData::instance().playerID, id);
}

TEST_F(LoginTest, AFarmOfAnotherDeviceWithdrawsQuickLoginWithANotice) {
    newFarm();
    // Ends the first run before the device id is rewritten, so the next start reads the new one.
    player.reset();
    folder.write("data/device-id", "0123456789abcdef0123456789abcdef");
    start();
    play("tap loginNormal");
    ASSERT_TRUE(shown("loginRegister"));
    EXPECT_FALSE(showsNow("loginNormal"));
    EXPECT_FALSE(Loading::instance()->showing());
    EXPECT_EQ(TextEffect::instance()->noticeLabel()->plainText(), TextLocalization::Language::text("deviceErr"));
    // Only the offer is withdrawn; the stored account is kept.
    EXPECT_TRUE(preferences().has("log"));
    EXPECT_EQ(activeScene(), kBootScene);
}

TEST_F(LoginTest, ACancelledSignInIsTriedOnceMoreThenOffersARestartThatWorks) {
    start();
    play("tap loginFB");
    ASSERT_TRUE(shown("signInCancel"));
    // Gives the lower and upper edge of a label from its centre: y 100 with height 40 becomes 80
    // and 120. Local positions can be compared like this only while both labels share a parent.
    const auto heightOf = [](const char* name) {
        const Label& label = *GameObject::find(name)->getComponent<Label>();
        const float y = label.transform().localPosition().y;
        return std::pair{y - label.size().y / 2, y + label.size().y / 2};
    };
    EXPECT_GE(heightOf("standInNote").first, heightOf("signInCaption").second)
        << "the note stands clear of the caption";
    // The first cancel opens the sign-in again without any alert; only the second leads to the
    // restart.
    play("tap signInCancel");
    ASSERT_TRUE(shown("signInCancel"));
    EXPECT_FALSE(showsNow("offlineAlert"));
    play("tap signInCancel");
    ASSERT_TRUE(shown("restart"));
    EXPECT_FALSE(Loading::instance()->showing());
    EXPECT_FALSE(showsNow("newAccount"));

    play("tap restart");
    EXPECT_TRUE(shown("loginGoogle"));
    EXPECT_FALSE(showsNow("offlineAlert"));
    // The restart made the notices anew, on the camera they had.
    const Scene& kept = Engine::instance().scenes().kept();
    // Counts by name among the objects kept between scenes, where a restart that made a second
    // camera would leave two.
    int noticeCameras = 0;
    for (std::size_t i = 0; i < kept.rootCount(); ++i) noticeCameras += kept.root(i).name() == "Notice Camera";
    EXPECT_EQ(noticeCameras, 1);
    ASSERT_NE(TextEffect::instance(), nullptr);
    play("tap loginGoogle");
    ASSERT_TRUE(shown("signInName"));
    // The sign-in is carried through to the end to show that the restarted title really works, not
    // only that it is drawn.
    typeInto("signInName", "Wren");
    play("tap signInOk");
    ASSERT_TRUE(shown("passClose"));
    EXPECT_FALSE(SaveData::instance().googleID.empty());
    play("tap passClose");
    EXPECT_TRUE(reaches(kIntroScene));
}

TEST_F(LoginTest, TheNameEntrySignsInWithTheNameOnOneLineAndNeedsAName) {
    start();
    play("tap openName");
    ASSERT_TRUE(shown("nameStart"));
    // With the box still empty this tap must start nothing, so no loading sign appears.
    play("tap nameStart");
    EXPECT_FALSE(Loading::instance()->showing());
    // The line break in the middle becomes the space of "Bo b", and the one at the end leaves
    // nothing behind.
    input("nameInput").setText("Bo\nb\r");
    play("tap nameStart");
    EXPECT_TRUE(reaches(kIntroScene));
    // The box keeps to one line: a pasted line break turns into a space.
    EXPECT_EQ(SaveData::instance().playerName, "Bo b");
    EXPECT_FALSE(showsNow("passClose"));
}

}  // namespace
}  // namespace ovandrel

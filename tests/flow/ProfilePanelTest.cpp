/*
 * Opens the farmhouse's profile panel by touch and compares its texts and buttons with state that
 * the tests plant in the save data and in the local server's lists. The base fixture supplies the
 * farm and the walk to the panel. One derived fixture adds account linking and checks the result
 * in the server's own database file, and another repeats the layout on a small screen in three
 * languages. State is mostly planted before the panel opens; the tests that change it afterwards
 * wait for the panel to catch up.
 */
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <fstream>

#include "flow/OvanderProfile.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "support/NewFarm.h"
#include "support/ServerOperator.h"
#include "ui/Label.h"
#include "ui/text/TextLayout.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/TextEffect.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using TextLocalization::Language;

class ProfilePanelTest : public testing::NewFarm {
protected:
    ProfilePanelTest() = default;
    ProfilePanelTest(const std::string& language, Vec2 pixels) : NewFarm(language, Arrival::greeted, pixels) {}

    // The farmhouse is the first entry of the server's building list. The reference leads into
    // that list, so a rank or status set through it is what the panel goes on to read.
    MorVaneLogin::Build& home() { return GameServer::BuildList().front(); }
    // Starts from the lower view, because it taps the arrow up and gives the view 1.5 seconds to
    // travel before it taps the plot. A test that opens the panel twice has to close it and go
    // back down in between.
    void openHome() {
        play("tap zoneUp");
        player.wait(1.5);
        play("tap plot0");
        player.wait(0.5);
    }
    static bool shows(const char* name) {
        const GameObject* object = GameObject::find(name);
        return object && object->activeInHierarchy();
    }
    // Looks through the floating texts for one that is on show with exactly this wording. Entries
    // can be empty or inactive, so both are ruled out before the text is compared.
    static bool floats(const std::string& text) {
        for (const auto& label : TextEffect::instance()->labels()) {
            if (label && label->gameObject().activeInHierarchy() && label->plainText() == text) return true;
        }
        return false;
    }
};

TEST_F(ProfilePanelTest, TheFavouriteIsTheBreedSoldMostTheLaterOfEqualsWinningAndNumbersAreGrouped) {
    Json gallery = GameServer::GalleryList();
    ASSERT_TRUE(gallery.isObject());
    // The entries are set through a local Json, and the test counts on it sharing its contents
    // with the server's gallery. AA03001 and AC04001 tie at 1205, ahead of AB02001 with 3, and the
    // later of the two is expected as the favourite.
    gallery.set("AB02001", 3);
    gallery.set("AA03001", 1205);
    gallery.set("AC04001", 1205);
    SaveData& save = SaveData::instance();
    save.revenueTotal = 1540;
    save.sheepSoldTotal = 1205;
    save.dailyRevenue = 980;
    save.dailyRevenueHi = 12480;
    openHome();
    ASSERT_TRUE(shows("profilePanel"));
    EXPECT_EQ(textOf("farmStats"), Language::text("sheepBreed") + Language::text("AC04001") + "\n\n" +
                                       Language::text("sheepRank") + "4\n\n" + Language::text("sheepSold") + "1,205");
    EXPECT_EQ(textOf("playerStats"), Language::text("revenueTtl") + "\n   1,540\n" + Language::text("sheepSold") +
                                         "\n   1,205\n" + Language::text("revenueDaily") + "\n   980\n" +
                                         Language::text("revenueDailyHi") + "\n   12,480");
}

TEST_F(ProfilePanelTest, TheFavouriteFollowsAChangeOfLanguage) {
    openHome();
    // The English text is kept so that the last checks can tell a real change of language from a
    // panel that still shows its old lines.
    const std::string english = textOf("farmStats");
    play("tap close");
    play("tap zoneDown");
    player.wait(1.5);
    play("tap settings");
    play("tap \"日本語\"");
    play("tap settingsConfirm");
    player.wait(1);
    openHome();
    // Nothing has been sold on this farm, so the panel falls back to the first breed with a count
    // of 0. The expected words are looked up after the switch and so come out in the new language.
    EXPECT_EQ(textOf("farmStats"), Language::text("sheepBreed") + Language::text(OvanderProfile::kFirstBreed) + "\n\n" +
                                       Language::text("sheepRank") + "1\n\n" + Language::text("sheepSold") + "0");
    EXPECT_NE(textOf("farmStats"), english);
    EXPECT_EQ(Language::text("sheepSold"), "出荷したひつじ：");
}

TEST_F(ProfilePanelTest, AFarmhouseAtTheTopRankOffersNoUpgrade) {
    home().rank = OvanderProfile::kTopRank;
    openHome();
    EXPECT_EQ(textOf("upgradePrice"), "--");
    EXPECT_EQ(textOf("upgradeDuration"), "--");
    EXPECT_FALSE(shows("upgrade"));
    EXPECT_FALSE(shows("gemSpeed"));
    EXPECT_EQ(textOf("buildingDesc"), Language::text("BD0110"));
}

TEST_F(ProfilePanelTest, AnUpgradeIsHurriedForAGemEveryTenMinutesBegunAndForNothingOnceItIsDue) {
    // The price is the time left in tens of minutes, rounded up: 61 minutes give 6.1 and cost 7
    // gems, 25 give 2.5 and cost 3. A finish time 30 minutes in the past costs 0 and not a
    // negative number.
    const struct {
        double minutesLeft;
        const char* gems;
    } upgrades[] = {{61, "7"}, {25, "3"}, {-30, "0"}};
    for (const auto& upgrade : upgrades) {
        SCOPED_TRACE(upgrade.minutesLeft);
        home().status = 2;
        home().upgradeFinish = GameServer::ServerTime().addMinutes(upgrade.minutesLeft);
        // The panel stays open from one row to the next, so the walk to it is made just once.
        // Later rows change the finish time under the open panel.
        if (!shows("profilePanel")) openHome();
        ASSERT_TRUE(shows("speedUp"));
        EXPECT_FALSE(shows("upgrade"));
        play("tap speedUp");
        ASSERT_TRUE(ConfirmationWindow::instance()->open());
        EXPECT_EQ(textOf("priceLabel"), upgrade.gems);
        // Declining leaves the upgrade running and no gems spent, which the next row needs to ask
        // its own price.
        ConfirmationWindow::Confirm(false);
        player.wait(0.5);
    }
}

TEST_F(ProfilePanelTest, AnOpenPanelOffersTheUpgradeAgainOnceTheRunningOneHasEnded) {
    home().status = 2;
    home().upgradeFinish = GameServer::ServerTime().addMinutes(5);
    openHome();
    ASSERT_TRUE(shows("speedUp"));
    ASSERT_FALSE(shows("upgrade"));
    // The test ends the upgrade in the server's list itself, by status and rank, long before the
    // five minutes are up. Nothing is tapped afterwards: the open panel has to notice the change
    // within the wait.
    home().status = 1;
    home().rank += 1;
    player.wait(1.5);
    EXPECT_TRUE(shows("upgrade"));
    EXPECT_FALSE(shows("speedUp"));
    EXPECT_EQ(textOf("buildingDesc"), Language::text("BD01" + std::to_string(home().rank)));
}

TEST_F(ProfilePanelTest, AnUpgradeWhoseRequirementsAreUnmetIsRefusedWithoutAQuestion) {
    // Plenty of coins are given so that the level is what stands in the way. The assertion below
    // keeps the test honest if a new farm ever starts at a higher level.
    SaveData::instance().coin = 100000;
    ASSERT_LT(SaveData::instance().level, 2) << "the next farmhouse asks for level 2";
    openHome();
    play("tap upgrade");
    player.wait(0.5);
    EXPECT_TRUE(floats(Language::text("reqNotMet")));
    EXPECT_FALSE(ConfirmationWindow::instance()->open());
}

class ProfileBindingTest : public ProfilePanelTest {
protected:
    // Each call opens a connection of its own to the file that the running server uses. It is
    // writable because one test plants another farm's account there.
    SQLite::Database server() const {
        return SQLite::Database(data.path() / "server" / "server.sqlite", SQLite::OPEN_READWRITE);
    }
    /// The social id that the server keeps for this farm, or "" for none.
    std::string keptId(const char* column) const {
        // A column name cannot be bound as a parameter, so it is joined into the text and has to
        // be one of the literals the tests pass. A NULL column and a missing row both come back as
        // the empty string, and the callers read either as not linked.
        SQLite::Database db = server();
        SQLite::Statement query{db, std::string("SELECT coalesce(") + column + ", '') FROM account WHERE pid = ?"};
        query.bind(1, testing::ServerOperator::player());
        return query.executeStep() ? query.getColumn(0).getString() : std::string();
    }
    // Expects the sign-in to be open already, after a tap on a network's button. A failed
    // assertion here leaves this helper but not the calling test, which then goes on to its own
    // checks.
    void signInAs(const std::string& name) {
        ASSERT_TRUE(shows("signInName")) << "the sign-in asks for the name on the farm too";
        play("tap signInName");
        play("type " + name);
        play("tap signInOk");
        player.wait(1);
    }
    static std::string notice() { return TextEffect::instance()->noticeLabel()->plainText(); }
};

TEST_F(ProfileBindingTest, EachNetworkIsLinkedThroughTheSignInTheServerKeepsItAndThePlayerIsTold) {
    const struct {
        const char* button;
        const char* column;
        const char* network;
    } networks[] = {{"bindFB", "fb", "fbLogin"}, {"bindG", "google", "googleLogin"}};
    openHome();
    for (const auto& network : networks) {
        SCOPED_TRACE(network.button);
        ASSERT_TRUE(shows(network.button));
        play(std::string("tap ") + network.button);
        signInAs("Flora");
        EXPECT_FALSE(keptId(network.column).empty());
        EXPECT_FALSE(shows(network.button));
        EXPECT_EQ(notice(), Language::filled(Language::text("bindDone"), "NN", Language::text(network.network)));
        player.wait(4);
    }
}

TEST_F(ProfileBindingTest, AnAccountThatAnotherFarmHoldsIsRefusedAndThePlayerIsToldSo) {
    // The name signs in with the id that another farm of the server is linked to already.
    const std::string taken = "424242424242424242";
    // One line pairs an id with a name, split by a tab. The stream is a temporary that closes at
    // the end of the statement, so the line is on disk before the sign-in starts.
    std::ofstream(data.path() / "accounts-facebook") << taken << "\tFlora\n";
    SQLite::Database db = server();
    // The planted row belongs to another pid but holds the same id in its fb column, which makes
    // the coming link a clash. It has to be there before the sign-in is confirmed.
    db.exec(
        "INSERT INTO account (pid, nick, device, password, created, last_login, fb) "
        "VALUES (777000111, 'Hazel', 'elsewhere', '', 0, 0, '" +
        taken + "')");
    openHome();
    play("tap bindFB");
    signInAs("Flora");
    EXPECT_TRUE(keptId("fb").empty());
    EXPECT_TRUE(shows("bindFB")) << "the player may try another account";
    EXPECT_TRUE(floats(Language::text("bindTaken")));
}

TEST_F(ProfileBindingTest, ACancelledSignInLinksNothingAndSaysSo) {
    openHome();
    play("tap bindG");
    ASSERT_TRUE(shows("signInCancel"));
    play("tap signInCancel");
    player.wait(0.5);
    EXPECT_TRUE(keptId("google").empty());
    EXPECT_TRUE(shows("bindG"));
    EXPECT_TRUE(floats(Language::text("bindFailed")));
}

// On a small screen a text is laid out in fewer pixels; the farmhouse's lines must still fit at a readable size.
class ProfileOnASmallScreenTest : public ProfilePanelTest, public ::testing::WithParamInterface<const char*> {
protected:
    static constexpr Vec2 kSmallScreen{540, 960};
    // The parameter can be read here because the framework sets it before it builds the fixture.
    // The farm thus starts in the language under test and at the small size.
    ProfileOnASmallScreenTest() : ProfilePanelTest(GetParam(), kSmallScreen) {}
};

TEST_P(ProfileOnASmallScreenTest, TheFarmhousesLinesReadAtTheSmallestReadableSize) {
    Json gallery = GameServer::GalleryList();
    ASSERT_TRUE(gallery.isObject());
    gallery.set("AA01001", 1);
    openHome();
    ASSERT_TRUE(shows("profilePanel"));
    for (const char* name : {"playerStats", "farmStats"}) {
        Label& label = *GameObject::find(name)->getComponent<Label>();
        EXPECT_GE(label.shownFontSize(), kSmallestReadableText) << name << ": " << label.text();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ProfileOnASmallScreenTest, ::testing::Values("en", "jp", "zh-tw"));

}  // namespace
}  // namespace ovandrel

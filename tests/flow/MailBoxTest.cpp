/*
 * Sends mail as the server's operator and checks how the farm's mailbox shows, collects, opens and
 * deletes it. Mail reaches the game in two ways: by the farm's own refresh, which opens the box on
 * unread mail, or by opening the box with a tap. Rows are named by their index in the server's
 * list, so tests look the index up by subject. Where something must last, the list is refreshed
 * from the server before it is checked again. A last test, which needs no farm, covers the
 * shortening of texts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "farm/Sheep.h"
#include "farm/SheepEvents.h"
#include "flow/FarmController.h"
#include "flow/OthersText.h"
#include "flow/mail/MailPanel.h"
#include "platform/Platform.h"
#include "platform/scripted/ScriptedBrowser.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "support/NewFarm.h"
#include "support/ServerOperator.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/WidgetServices.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using TextLocalization::Language;

class MailBoxTest : public testing::NewFarm {
protected:
    /// Mail the operator sent arrives with the farm's next look at the box, which opens it on unread mail.
    void refresh() {
        FarmController::instance()->mailrefresh();
        player.wait(1);
    }

    // The first mail with the subject wins, so subjects within one test have to differ. The index
    // holds only until mail is deleted or refreshed, so it is looked up just before use.
    static int indexOf(const std::string& subject) {
        const auto& mails = GameServer::Mail();
        for (std::size_t i = 0; i < mails.size(); ++i) {
            if (mails[i].subject == subject) return static_cast<int>(i);
        }
        // The failure is recorded and row 0 returned, so the caller goes on with a wrong mail
        // instead of an index out of range.
        ADD_FAILURE() << "no mail " << subject;
        return 0;
    }

    // Needs the box to be open already, through refresh or a tap on mail, because it taps a row.
    void open(const std::string& subject) { play("tap mailRow" + std::to_string(indexOf(subject))); }

    static MailPanel& pane() { return *GameObject::find("mailPanel")->getComponent<MailPanel>(); }
    static bool shown(const char* name) {
        const GameObject* object = GameObject::find(name);
        return object && object->activeInHierarchy();
    }
};

TEST_F(MailBoxTest, MailThatReachedTheServerDuringThePlayShowsWhenTheBoxIsOpened) {
    // No refresh is called here: opening the box has to fetch the new mail by itself.
    testing::ServerOperator(data.path()).sendMail("Harvest fair", "");
    play("tap mail");
    player.wait(1);
    ASSERT_TRUE(shown("mailPanel"));
    const std::string row = "mailRow" + std::to_string(indexOf("Harvest fair"));
    ASSERT_TRUE(shown(row.c_str()));
    EXPECT_EQ(GameObject::find(row)->transform().find("subject")->gameObject().getComponent<Label>()->text(),
              "Harvest fair");
}

TEST_F(MailBoxTest, EachKindOfAttachmentIsCollectedOnceAndBookedWhereItBelongs) {
    // The last part of an attachment is the amount: "0,0,500" brings 500 coins, and "1,W001A,5"
    // five pieces of the item W001A.
    testing::ServerOperator(data.path()).sendMail("Coins for you", "0,0,500");
    testing::ServerOperator(data.path()).sendMail("Some wool", "1,W001A,5");
    refresh();
    ASSERT_TRUE(shown("mailPanel")) << "unread mail opens the box";

    // The held function is called before and after collecting, so each case measures the change in
    // its own balance and not a fixed total.
    struct Case {
        std::string subject;
        std::string attached;
        std::function<int()> held;
        int gained;
    };
    // The third mail is not sent here; the farm has it from the start.
    const Case cases[] = {
        {"Coins for you", Language::text("coin") + " 500", [] { return SaveData::instance().coin; }, 500},
        {"Some wool", Language::text("W001A") + " x5", [] { return GameServer::ItemList()["W001A"].asInt(); }, 5},
        {"Welcome to your farm!", Language::text("gem") + " 50", [] { return SaveData::instance().gem; }, 50},
    };
    for (const Case& each : cases) {
        // Adds the subject to any failure message inside the loop, which would otherwise not tell
        // the cases apart.
        SCOPED_TRACE(each.subject);
        open(each.subject);
        EXPECT_EQ(textOf("attachmentText"), Language::text("attach") + ":\n" + each.attached);
        EXPECT_FALSE(shown("openLink"));
        const int before = each.held();
        play("tap \"" + Language::text("collect") + "\"");
        player.wait(1);
        EXPECT_EQ(each.held(), before + each.gained);
        // The button has to change in the open pane, without the mail being opened anew.
        EXPECT_EQ(pane().collectLabel->text(), Language::text("collected"));
        EXPECT_FALSE(pane().collectButton->interactable()) << "a collected attachment cannot be asked for again";
    }

    // Reads the list from the server again, so the flags checked below are those it stored and not
    // just the pane's own state.
    FarmController::instance()->mailrefresh();
    player.wait(1);
    for (const Case& each : cases) {
        EXPECT_TRUE(GameServer::Mail()[static_cast<std::size_t>(indexOf(each.subject))].isCollected)
            << each.subject << " stays collected on the server";
    }
    open("Coins for you");
    EXPECT_FALSE(pane().collectButton->interactable());
}

TEST_F(MailBoxTest, ALambByMailJoinsTheFarmAsALambAndIsShownInTheInspection) {
    const Sheep* inspected = nullptr;
    // Remembers the sheep that the inspection is asked to show; the pointer stays null if the
    // signal never fires.
    SheepEvents::inspect.connect([&inspected](Sheep& sheep) { inspected = &sheep; });
    // Taken before collecting, so the flock can be checked to grow by exactly one.
    const std::size_t flock = SaveData::instance().Sheeps.size();
    play("tap mail");
    open("A lamb for you");
    EXPECT_EQ(textOf("attachmentText"), Language::text("attach") + ":\n" + Language::text("AA02001"));
    play("tap \"" + Language::text("collect") + "\"");
    player.wait(1);

    const MorVaneLogin::Pet pet = GameServer::LastPet();
    EXPECT_EQ(pet.type, "AA02001");
    ASSERT_EQ(SaveData::instance().Sheeps.size(), flock + 1);
    // The new sheep's object is named after the id the server gave it, which ties the server's
    // record to the animal on the farm.
    const GameObject* lamb = GameObject::find("sheep" + std::to_string(pet.id));
    ASSERT_TRUE(lamb) << "the lamb is on the farm";
    ASSERT_TRUE(inspected);
    // Compares addresses, so the inspection has to show this very lamb and not another of the same
    // type.
    EXPECT_EQ(&inspected->gameObject(), lamb) << "and the inspection shows it";
    EXPECT_EQ(inspected->sheepID, std::to_string(pet.id));
    EXPECT_EQ(inspected->status, 0) << "a lamb, not the grown sheep";
}

TEST_F(MailBoxTest, ALinkOpensInTheBrowserAndAPlainMailShowsNeitherLinkNorAttachment) {
    ScriptedBrowser browser;
    // Puts the scripted browser in place before any link is tapped, so the address is recorded in
    // opened and no real browser starts.
    WidgetServices::use(browser, Platform::current().alerts, [] {});
    testing::ServerOperator(data.path()).sendMail("Spring fair", "", "https://example.org/fair");
    testing::ServerOperator(data.path()).sendMail("Thank you", "");
    refresh();

    open("Spring fair");
    // Only the beginning is compared, because the date that follows changes from run to run.
    EXPECT_TRUE(textOf("mailText")
                    .starts_with(Language::text("sender") + ": Ovandrel\n" + Language::text("subject") +
                                 ": Spring fair\n" + Language::text("date") + ": "));
    EXPECT_FALSE(shown("attachment"));
    play("tap openLink");
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened[0], "https://example.org/fair");

    // Opened right after the mail with the link, so a button left over from that one would be
    // noticed.
    open("Thank you");
    player.wait(0.1);
    EXPECT_FALSE(shown("attachment"));
    EXPECT_FALSE(shown("openLink"));
    EXPECT_FLOAT_EQ(GameObject::find("deleteMail")->transform().localPosition().x, 0)
        << "the delete button alone is centred";
    EXPECT_TRUE(GameServer::Mail()[static_cast<std::size_t>(indexOf("Thank you"))].isRead);
}

TEST_F(MailBoxTest, DeletedMailLeavesTheBoxForGoodUntilTheBoxIsEmpty) {
    play("tap mail");
    const std::size_t count = GameServer::Mail().size();
    ASSERT_EQ(count, 2u) << "a new farm has its welcome mail";
    for (std::size_t left = count; left > 0; --left) {
        // Always the top row, because the remaining mails move up. With two mails, the list goes
        // to one and then to none.
        play("tap mailRow0");
        play("tap deleteMail");
        EXPECT_EQ(textOf("description"), Language::text("confirmDel"));
        ConfirmationWindow::Confirm(true);
        player.wait(1);
        EXPECT_EQ(GameServer::Mail().size(), left - 1);
        // The blank pane holds a single space, not an empty string.
        EXPECT_EQ(textOf("mailText"), " ");
        EXPECT_FALSE(shown("deleteMail"));
        EXPECT_FALSE(shown("bodyWell")) << "a blank pane shows no empty box";
    }
    EXPECT_FALSE(shown("mailRow0")) << "an empty box shows no row";
    // Asks the server again: a mail removed only from the local list would come back here.
    FarmController::instance()->mailrefresh();
    player.wait(1);
    EXPECT_TRUE(GameServer::Mail().empty()) << "the server deleted them too";
}

TEST_F(MailBoxTest, DraggingTheListOpensNoMail) {
    play("tap mail");
    // The drag begins and ends on rows, so either could wrongly take it for a tap.
    play("drag mailRow0 mailRow1");
    player.wait(0.5);
    EXPECT_EQ(textOf("mailText"), " ");
    EXPECT_FALSE(shown("bodyWell"));
    // A plain tap on the same row does open it, which proves that the row was able to respond all
    // along.
    play("tap mailRow1");
    EXPECT_NE(textOf("mailText"), " ");
    EXPECT_TRUE(shown("bodyWell"));
}

TEST_F(MailBoxTest, LongSubjectsAreShortenedByCharacters) {
    testing::ServerOperator(data.path()).sendMail("子ひつじのプレゼントです！", "");
    refresh();
    // Found by the full subject, since shortening touches only what the row shows.
    const int row = indexOf("子ひつじのプレゼントです！");
    // The subject has 13 characters, of which the first 10 are kept before the dots. Each takes
    // three bytes in UTF-8, so cutting by bytes would split one.
    EXPECT_EQ(GameObject::find("mailRow" + std::to_string(row))
                  ->transform()
                  .find("subject")
                  ->gameObject()
                  .getComponent<Label>()
                  ->text(),
              "子ひつじのプレゼント...");
}

TEST_F(MailBoxTest, AMailIsReadWholeAndItsLongTextScrolls) {
    const std::string sender = "The Spring Wool Fair committee of the valley farms";
    std::string subject = "Your invitation to the fair, with the list of prizes and the way there";
    std::string message;
    // Enough numbered lines to reach well beyond the pane, with a closing line that shows whether
    // the end was lost.
    for (int line = 1; line <= 150; ++line) message += "Line " + std::to_string(line) + " of the programme.\n";
    message += "The end.";
    testing::ServerOperator(data.path()).sendMail(subject, "", "", message, sender);
    refresh();
    open(subject);

    const std::string body = textOf("mailText");
    EXPECT_TRUE(body.starts_with(Language::text("sender") + ": " + sender + "\n" + Language::text("subject") + ": " +
                                 subject + "\n" + Language::text("date") + ": "));
    // Comparing the end with the whole message also shows that nothing was cut or changed inside
    // it.
    EXPECT_TRUE(body.ends_with("\n\n" + message)) << "the whole text, to its last line";

    const ScrollView& scroll = *pane().bodyScroll;
    EXPECT_FLOAT_EQ(scroll.progress(), 0) << "a mail opens at its top";
    // Swipes only until the end is reached, and at most thirty times, so a text that does not
    // scroll fails the check below instead of looping forever.
    for (int swipe = 0; swipe < 30 && scroll.progress() < 1; ++swipe) play("drag 360,420 360,900");
    player.wait(1);
    EXPECT_FLOAT_EQ(scroll.progress(), 1) << "the text scrolls to its end";
}

TEST(OthersText, ShortensAndCutsWholeCharactersOnly) {
    struct Case {
        const char* text;
        const char* shortened;
    };
    // With a limit of 12 and 10 kept, a text of 12 characters stays whole, while one of 13 becomes
    // its first 10 and the dots. Accents written as separate marks must not be parted from their
    // letters, and each byte that is not valid UTF-8 turns into a replacement character.
    const Case cases[] = {
        {"Exactly 12 c", "Exactly 12 c"},
        {"Thirteen char", "Thirteen c..."},
        {"歡迎來到你的牧場！歡迎來到", "歡迎來到你的牧場！歡..."},
        {"e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81",
         "e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81"},
        {"broken \xFF\xFE", "broken \xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Case& each : cases) EXPECT_EQ(OthersText::shortened(each.text, 12, 10), each.shortened) << each.text;
    EXPECT_EQ(OthersText::cut("ひつじひつじひつじ", 6), "ひつじ...");
    // Ten characters are just the day of a timestamp, without its time, and no dots are added.
    EXPECT_EQ(OthersText::first("2026-01-05 10:00:00", 10), "2026-01-05");
}

}  // namespace
}  // namespace ovandrel

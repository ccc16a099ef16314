/*
 * Checks the helpdesk chat by comparing the whole log, line by line, with the conversation
 * expected. Messages come either from the operator's side, written to the server's data folder, or
 * from the player, typed through the script. Expected lines are built with the same texts and red
 * markup the game uses, so the tests hold for changed wording but not for a changed order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "flow/support/BugReportController.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "support/NewFarm.h"
#include "support/ServerOperator.h"
#include "ui/TextList.h"

namespace ovandrel {
namespace {

using TextLocalization::Language;

class HelpdeskTest : public testing::NewFarm {
protected:
    static std::vector<std::string> lines() {
        // Copies the paragraphs, so a result stays as it was even when the log changes later.
        const auto& shown = GameObject::find("chatLog")->getComponent<TextList>()->paragraphs();
        return {shown.begin(), shown.end()};
    }
    static std::string mine(const std::string& text) { return SaveData::instance().playerName + ": " + text; }
    static std::string red(const char* key) { return BugReportController::redLine(Language::text(key)); }

    void send(const std::string& text) {
        play("tap chatField");
        play("type " + text);
        play("tap sendChat");
        // Leaves half a second for the echo and any automatic reply to reach the log before the
        // next message.
        player.wait(0.5);
    }
};

TEST_F(HelpdeskTest, TheConversationReadsInTheOrderItWasWrittenAfterTheGreeting) {
    // Both messages are on the server before the helpdesk is opened, so the first download already
    // has to bring them.
    testing::ServerOperator server(data.path());
    server.say("My lamb ran away", true);
    server.say("It is back in the [b]barn[/b].", false);
    play("tap helpdesk");
    player.wait(0.5);
    const std::vector<std::string> expected{red("bugreportGreet"), mine("My lamb ran away"),
                                            Language::text("customerService") + ": It is back in the [b]barn[/b]."};
    EXPECT_EQ(lines(), expected);
}

TEST_F(HelpdeskTest, MessagesAreEchoedAtOnceAndStoredAndTheAutomaticReplyComesOnce) {
    play("tap helpdesk");
    player.wait(0.5);
    send("The gate is stuck");
    send("And the well is dry");
    // The automatic reply follows the first message only; the second stands alone, which gives
    // four lines in all.
    const std::vector<std::string> expected{red("bugreportGreet"), mine("The gate is stuck"), red("bugreportAutoReply"),
                                            mine("And the well is dry")};
    EXPECT_EQ(lines(), expected);

    // Nothing is left of this text once the colour codes are taken out, so the log must stay at
    // four lines.
    send("[FF0000][-]");
    EXPECT_EQ(lines().size(), expected.size()) << "colour codes alone say nothing";

    play("tap close");
    play("tap helpdesk");
    player.wait(0.5);
    // The automatic reply is missing here because it is shown but not stored: four lines before
    // closing become three on the new visit.
    const std::vector<std::string> stored{red("bugreportGreet"), mine("The gate is stuck"),
                                          mine("And the well is dry")};
    EXPECT_EQ(lines(), stored) << "a new visit downloads what was sent, and nothing more";
}

}  // namespace
}  // namespace ovandrel

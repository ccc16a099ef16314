/*
 * Checks the desktop services that reach outside the game: opening web pages, signing in by name,
 * reminders and alerts. The browser tests start a real child process, a small script that records
 * its arguments in a file the test waits for. The sign-in and alert tests install a presenter that
 * keeps the reply callback, and the test later calls it in the player's place. Strings such as
 * "not answered" and flags preset to the wrong value reveal a handler that never ran.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/TempFolder.h"
#include "platform/desktop/NameSheetSignIn.h"
#include "platform/desktop/ReminderLog.h"
#include "platform/desktop/SystemBrowser.h"
#include "platform/desktop/WindowAlerts.h"
#include "platform/scripted/ScriptedFiles.h"

namespace ovandrel {
namespace {

using testing::TempFolder;

TEST(WebBrowser, OnlyWebAddressesCount) {
    // The scheme is matched without regard to case and a host must follow it. Spaces and line
    // breaks are refused, as is a leading dash, which an opener could take for an option.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/getGame.php?game=ovandrel2", true},
        {"HTTP://example.org", true},
        {"http://", false},
        {"https:///path", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-http://x", false},
        {"http://x/a b", false},
        {"http://x/\n--new-window", false},
        {"", false},
    };
    for (const auto& [url, accepted] : cases) EXPECT_EQ(WebBrowser::isWebAddress(url), accepted) << url;
}

// An opener that writes down the arguments it was given, one a line.
class RecordingOpener {
public:
    RecordingOpener() {
        // The script writes to args.tmp and renames it only when complete. A rename within one
        // folder is atomic, so whoever waits for args to appear never reads half a list.
        temp.write("opener",
                   "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args.tmp\"\n"
                   "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args\"\n");
        ::chmod((temp / "opener").c_str(), 0700);
    }

    std::string program() const { return (temp / "opener").string(); }

    // The opener runs as its own process and may finish after open() has returned, so this polls
    // for its file for up to 20 seconds. If the file never comes, read() gives an empty string and
    // the comparison in the test fails.
    std::string arguments() const {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!std::filesystem::exists(temp / "args") && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return temp.read("args");
    }

    TempFolder temp;
};

TEST(SystemBrowser, HandsTheAddressOverAsOneArgumentWithoutAShell) {
    RecordingOpener opener;
    SystemBrowser browser(opener.program());
    // A shell would split this at the semicolon, the ampersand and the pipe, expand ${IFS} to a
    // blank and so run touch pwned. Passed as a plain argument it stays one text.
    const std::string url = "https://example.org/?a=1;touch${IFS}pwned&b=$(id)|`id`";
    ASSERT_TRUE(browser.open(url));
    // The script prints one line for each argument, so a single line proves the address was not
    // split.
    EXPECT_EQ(opener.arguments(), url + "\n");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "pwned"));
}

TEST(SystemBrowser, RefusesOtherAddressesAndAMissingOpener) {
    RecordingOpener opener;
    EXPECT_FALSE(SystemBrowser(opener.program()).open("file:///etc/passwd"));
    EXPECT_FALSE(SystemBrowser((opener.temp / "no-such-opener").string()).open("https://example.org"));
    // The refused address must not even start the opener, which would have left this file.
    EXPECT_FALSE(std::filesystem::exists(opener.temp / "args"));
}

class NameSheetSignInTest : public ::testing::Test {
protected:
    NameSheetSignInTest() {
        // The presenter only notes the request and keeps the answer callback. Nothing is decided
        // until a test calls pending.
        signIn->setPresenter([this](SocialNetwork network, NameSheetSignIn::NameAnswer answer) {
            asked.push_back(network);
            pending = std::move(answer);
        });
    }

    // Plays a whole sign-in: signIn() hands its callback to the presenter, and pending(name) then
    // answers as the sheet would. The result is read straight afterwards, so the handler has to
    // run within that call. No name stands for a cancelled sheet.
    SignInResult signInAs(SocialNetwork network, const std::optional<std::string>& name) {
        SignInResult result{.error = "not answered"};
        signIn->signIn(network, [&](const SignInResult& r) { result = r; });
        pending(name);
        return result;
    }

    // Declared before signIn, which is built on it, and therefore destroyed after it. It also
    // outlives a replaced service, which is how a test plays a second run.
    ScriptedFiles files;
    std::unique_ptr<NameSheetSignIn> signIn = std::make_unique<NameSheetSignIn>(files);
    std::vector<SocialNetwork> asked;
    NameSheetSignIn::NameAnswer pending;
};

TEST_F(NameSheetSignInTest, EachNameKeepsItsLongRandomIdAcrossRuns) {
    const SignInResult ann = signInAs(SocialNetwork::google, "  Ann ");
    ASSERT_TRUE(ann.succeeded) << ann.error;
    EXPECT_EQ(ann.account.name, "Ann");
    EXPECT_EQ(ann.account.id.size(), 18u);
    EXPECT_EQ(signIn->current(SocialNetwork::google), ann.account);
    EXPECT_EQ(signIn->current(SocialNetwork::facebook), std::nullopt);

    const SignInResult bob = signInAs(SocialNetwork::google, "Bob");
    EXPECT_NE(bob.account.id, ann.account.id);
    const SignInResult annOnFacebook = signInAs(SocialNetwork::facebook, "Ann");
    EXPECT_NE(annOnFacebook.account.id, ann.account.id);

    // A new service on the same files is the next run: nobody is signed in any more, but the id
    // once given to Ann is found again.
    signIn = std::make_unique<NameSheetSignIn>(files);
    // The presenter belongs to the old service, so the new one needs its own before anybody can
    // sign in.
    signIn->setPresenter([this](SocialNetwork, NameSheetSignIn::NameAnswer answer) { pending = std::move(answer); });
    EXPECT_EQ(signIn->current(SocialNetwork::google), std::nullopt);
    EXPECT_EQ(signInAs(SocialNetwork::google, "Ann").account, ann.account);
}

TEST_F(NameSheetSignInTest, CancelledOrEmptySheetSignsNobodyIn) {
    // A cancelled sheet, a name of nothing but blanks and a name with a tab inside are all
    // refused.
    for (const std::optional<std::string>& name :
         {std::optional<std::string>(), std::optional<std::string>("  "), std::optional<std::string>("tab\tname")}) {
        const SignInResult result = signInAs(SocialNetwork::facebook, name);
        EXPECT_FALSE(result.succeeded);
        EXPECT_NE(result.error, "");
    }
    EXPECT_EQ(signIn->current(SocialNetwork::facebook), std::nullopt);
    // A refused name must not leave an id behind in storage.
    EXPECT_TRUE(files.contents().empty());
}

TEST_F(NameSheetSignInTest, WithoutASheetSignInFailsAtOnce) {
    NameSheetSignIn bare(files);
    // Starts out as a success, so only a handler that really ran can turn it into a failure.
    SignInResult result{.succeeded = true};
    bare.signIn(SocialNetwork::google, [&](const SignInResult& r) { result = r; });
    EXPECT_FALSE(result.succeeded);
    EXPECT_NE(result.error, "");
}

TEST_F(NameSheetSignInTest, AnswerAfterTheServiceIsGoneIsDropped) {
    bool called = false;
    signIn->signIn(SocialNetwork::google, [&](const SignInResult&) { called = true; });
    signIn.reset();
    // The sheet still holds its callback after the service is destroyed. Calling it must neither
    // reach the dead object nor the caller's handler.
    pending(std::string("Late"));
    EXPECT_FALSE(called);
}

TEST(ReminderLog, ReminderWithTheSameIdReplacesTheEarlier) {
    ReminderLog reminders;
    std::string answer = "not answered";
    reminders.schedule({1, "Ovandrel", "comeBack3day", 259200}, [&](const std::string& error) { answer = error; });
    reminders.schedule({3, "Ovandrel", "comeBack", 5700}, nullptr);
    // Takes the place of the reminder above with the same id, so three calls leave two reminders
    // and the delay of id 3 is 12900, not 5700. The handler may be null.
    reminders.schedule({3, "Ovandrel", "comeBack", 12900}, nullptr);
    EXPECT_EQ(answer, "");
    ASSERT_EQ(reminders.scheduled().size(), 2u);
    EXPECT_EQ(reminders.scheduled()[1].delaySeconds, 12900);
    bool granted = false;
    reminders.requestAuthorisation([&](bool yes, const std::string&) { granted = yes; });
    EXPECT_TRUE(granted);
    reminders.cancelAll();
    EXPECT_TRUE(reminders.scheduled().empty());
}

TEST(WindowAlerts, GoToThePresenterOrAreDeclined) {
    WindowAlerts alerts;
    std::optional<bool> answer;
    // With no presenter set, the alert is answered with no before show() returns.
    alerts.show({"quitTitle", "quitMsg", "quitYes", "quitNo"}, [&](bool yes) { answer = yes; });
    EXPECT_EQ(answer, false);

    Callback<bool> held;
    alerts.setPresenter([&](const Alert& alert, Callback<bool> reply) {
        EXPECT_EQ(alert.accept, "quitYes");
        held = std::move(reply);
    });
    // Clears the earlier answer so that the next check can tell a waiting alert from a declined
    // one.
    answer.reset();
    alerts.show({"quitTitle", "quitMsg", "quitYes", "quitNo"}, [&](bool yes) { answer = yes; });
    EXPECT_FALSE(answer);
    held(true);
    EXPECT_EQ(answer, true);
}

}  // namespace
}  // namespace ovandrel

/*
 * Runs GameServer against scripted services and a scripted peer to check profile pictures, mail,
 * Android permissions and the report of social network friends. A test queues the peer's reply
 * before it starts the call that will use it, then plays time or runs until the Answer is filled.
 * Effects that must show at once are checked between the call and that run. Pictures travel over
 * the scripted HTTP service instead, so the request counts there leave out logins and mail.
 */
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "platform/PngCodec.h"
#include "server/GameServer.h"
#include "server/ServerFixture.h"

namespace ovandrel {
namespace {

using namespace MorVaneLogin;

// Makes a square RGBA image with all bytes 200; a side of 4 gives 4 * 4 * 4 = 64 bytes. The side
// is the mark by which tests tell a cached picture (4) from a downloaded one (8).
RgbaImage picture(int side) {
    return {side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * 4, 200)};
}

class ProfilePictureTest : public ServerFixture {
protected:
    Json replyWithFacebook(const std::string& fbid) {
        Json reply = loginReply();
        reply.set("fbID", fbid);
        return reply;
    }

    // Lays down both halves of a cache entry: the PNG under the id plus ".png", and the time it
    // was stored as a preference under the bare id. The age counts back from the scripted clock,
    // so fractions such as 13.9 days are exact enough to test the limit.
    void cache(const std::string& fbid, double daysAgo) {
        services.files.write(fbid + ".png", *PngCodec::encode(picture(4)));
        services.preferences.set(fbid, services.clock.localNow().addDays(-daysAgo).format(DateTime::kRecordFormat));
    }
};

TEST_F(ProfilePictureTest, DownloadedPictureIsShownAndCached) {
    // The size must be set before the login, because the login sends the picture request and the
    // size is part of its URL.
    GameServer::SetProfilePicSize(128, 128);
    login(replyWithFacebook("1234"));
    ASSERT_EQ(services.http.requests().size(), 1u);
    EXPECT_TRUE(services.http.last().url.ends_with("/1234/picture?width=128&height=128"));
    // Sending the request shows nothing yet; the picture appears after the answer has come and
    // time has been played.
    EXPECT_FALSE(GameServer::ProfilePic());
    services.http.last().answer(*PngCodec::encode(picture(8)));
    play(0.1);
    ASSERT_TRUE(GameServer::ProfilePic());
    EXPECT_EQ(GameServer::ProfilePic()->width, 8);
    EXPECT_TRUE(services.files.exists("1234.png"));
    EXPECT_TRUE(services.preferences.has("1234"));
}

TEST_F(ProfilePictureTest, FreshCacheIsReadAndAStaleOneFetchedAgain) {
    // The ages 13.9 and 14.1 lie on either side of the limit: the first is read from the file
    // without a request, the second is fetched again.
    cache("1234", 13.9);
    login(replyWithFacebook("1234"));
    play(0.1);
    EXPECT_TRUE(services.http.requests().empty());
    EXPECT_EQ(GameServer::ProfilePic()->width, 4);

    cache("5678", 14.1);
    login(replyWithFacebook("5678"));
    play(0.1);
    // The count covers the whole test, so this single request belongs to 5678, and 1234 added
    // none.
    EXPECT_EQ(services.http.requests().size(), 1u);
    // The request is still unanswered here, so the old file goes before a replacement has arrived.
    EXPECT_FALSE(services.files.exists("5678.png")) << "the stale file is deleted";
}

TEST_F(ProfilePictureTest, FailedDownloadChangesNothing) {
    login(replyWithFacebook("1234"));
    services.http.last().fail("HTTP 404");
    play(0.1);
    EXPECT_FALSE(GameServer::ProfilePic());
    EXPECT_FALSE(services.files.exists("1234.png"));
}

TEST_F(ProfilePictureTest, AnIdThatIsNotANumberLoadsNothing) {
    // The id becomes part of a file name, a preference key and a URL, so an id with dots, a slash,
    // a space or a query must stop before all three. The request list is not reset between the
    // rounds and has to stay empty throughout.
    for (const char* fbid : {"../../settings", "12/34", "12 34", "1234?x=1"}) {
        login(replyWithFacebook(fbid));
        play(0.1);
        EXPECT_TRUE(services.http.requests().empty()) << fbid;
        EXPECT_FALSE(services.preferences.has(fbid));
    }
}

TEST_F(ProfilePictureTest, InviteDoesNothingAndSharingIsLogged) {
    bool called = false;
    GameServer::inviteFB("come", [&](OptionalText, const std::vector<std::string>&) { called = true; });
    EXPECT_FALSE(called);
    // The shared picture is loaded from the game's resources, so the root has to point at them
    // before the share.
    Resources::setRoot(OVANDREL_RESOURCES);
    GameServer::shareToFB("link", "title", "caption", "description", "picture");
    ASSERT_EQ(services.sharing.shared.size(), 1u);
    EXPECT_EQ(services.sharing.shared[0].picture.width, 1024) << "the game's own picture goes with the share";
    EXPECT_EQ(services.sharing.shared[0].picture.height, 1024);
}

// Each test starts logged in with three mails: 3 and 4 carry a reward, 5 has none. They keep the
// reply's order, so mail 5 stands at index 2.
class MailTest : public ServerFixture {
protected:
    void SetUp() override {
        login(loginReply());
        peer->answer(Json::parse(R"({"array":[{"mid":3,"reward":"1,W001A,3"},{"mid":4,"reward":"2,S007,1"},
                                              {"mid":5}]})"));
        Answer mailbox;
        GameServer::getMail(mailbox.callback());
        // Without this wait the test body would start before the mailbox has been filled.
        runUntilAnswered(mailbox);
    }

    // Starts the update and returns without running it to the end, so that the caller can look at
    // the mail list before the reply is handled and then wait with runUntilAnswered.
    Answer update(int mid, MailAction action, const Json& reply) {
        peer->answer(reply);
        Answer answer;
        GameServer::updateMail(mid, action, answer.callback());
        return answer;
    }
};

TEST_F(MailTest, ReadAndDeleteShowAtOnceWhateverTheServerSays) {
    Answer read = update(5, MailAction::SetRead, Json::parse(R"({"error":"busy"})"));
    // Checked before the reply is handled: the mark is set by the call itself and does not wait
    // for the server.
    EXPECT_TRUE(GameServer::Mail()[2].isRead);
    runUntilAnswered(read);
    EXPECT_EQ(read.error, "busy");
    Answer gone = update(3, MailAction::Delete, Json::object());
    EXPECT_EQ(GameServer::Mail().size(), 2u);
    runUntilAnswered(gone);
    // Deleting mail 3 moved mail 5 from index 2 to 1, and it is still read although the server
    // answered "busy".
    EXPECT_TRUE(GameServer::Mail()[1].isRead) << "a refusal is not undone";
    // The id is passed as an int but must travel as a JSON string.
    EXPECT_EQ(peer->requests().back().envelope["mid"].type(), JsonType::string);
}

TEST_F(MailTest, CollectedAttachmentsReachTheCaches) {
    // The reply is an empty object, so what is collected comes from the mail's own reward text.
    Answer item = update(3, MailAction::CollectAttachment, Json::object());
    runUntilAnswered(item);
    EXPECT_EQ(GameServer::ItemList()["W001A"].asInt(), 5);
    EXPECT_TRUE(GameServer::Mail()[0].isCollected);

    // For a lamb the reply supplies the new pet's id, 30, and the pet is then found at the front
    // of the list.
    Answer lamb = update(4, MailAction::CollectAttachment, Json::parse(R"({"petID":30,"type":"S007"})"));
    runUntilAnswered(lamb);
    EXPECT_EQ(GameServer::LastPet().id, 30);
    EXPECT_EQ(GameServer::PetList().front().id, 30);

    Answer refused = update(3, MailAction::CollectAttachment, Json::parse(R"({"error":"collected"})"));
    runUntilAnswered(refused);
    // A refused collection must add nothing; adding the 3 again would give 8.
    EXPECT_EQ(GameServer::ItemList()["W001A"].asInt(), 5);
}

}  // namespace
}  // namespace ovandrel

namespace ovandrel {
namespace {

using namespace MorVaneLogin;

class PermissionTest : public ServerFixture {
protected:
    const std::vector<std::string> permissions{"android.permission.READ_CONTACTS",
                                               "android.permission.READ_PHONE_STATE",
                                               "android.permission.WRITE_EXTERNAL_STORAGE"};
};

TEST_F(PermissionTest, GrantedPermissionsAnswerYesOnceWithoutAsking) {
    services.device.granted.insert(permissions.begin(), permissions.end());
    std::vector<bool> answers;
    GameServer::AndroidCheckPermissions([&](bool granted) { answers.push_back(granted); });
    // Comparing the whole list checks the value and that the callback ran exactly once, within the
    // call.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(services.device.permissionRequests, 0);
}

TEST_F(PermissionTest, AMissingPermissionIsAskedForAndThePlayersAnswerReported) {
    // One of the three is granted and two are missing, yet a single request is expected for them,
    // and the refusal reaches the callback once.
    services.device.granted.insert(permissions[0]);
    services.device.grantWhenAsked = false;
    std::vector<bool> answers;
    GameServer::AndroidCheckPermissions([&](bool granted) { answers.push_back(granted); });
    EXPECT_EQ(services.device.permissionRequests, 1);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

class FacebookFriendsTest : public ServerFixture {};

TEST_F(FacebookFriendsTest, TheSocialNetworksFriendsAreReportedOnceSignedIn) {
    Answer answer;
    GameServer& server = GameServer::instance();
    // The routine is started before the login on purpose: it has to hold its request back until
    // there is an access token.
    server.startRoutine(server.updateFriendWWW({"11", "22"}, answer.callback()));
    play(0.5);
    EXPECT_TRUE(peer->requests().empty()) << "it waits for the access token";
    login(loginReply());
    peer->answer(Json::parse(R"({"matched":2})"));
    runUntilAnswered(answer);
    const Json sent = peer->requests().back().envelope;
    // The ids go out as one text joined by commas, and the answer's text is handed back unparsed.
    EXPECT_EQ(sent["param"], Json("11,22"));
    EXPECT_EQ(sent["action"], Json("fb"));
    EXPECT_EQ(*answer.message, R"({"matched":2})");
}

}  // namespace
}  // namespace ovandrel

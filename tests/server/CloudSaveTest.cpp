/*
 * Checks how cloud saves are sent and fetched through GameServer, against a scripted HTTP client
 * and simulated time. A request waits for its turn and for a slot in WWWPool, is answered or
 * failed by the test, and ends in the caller's callback. The pool is shared, so a finished post
 * has to give its slot back or later ones would wait.
 */
#include <gtest/gtest.h>

#include "security/EncryptionHash.h"
#include "server/GameServer.h"
#include "server/ServerFixture.h"
#include "server/WWWPool.h"

namespace ovandrel {
namespace {

using namespace MorVaneLogin;

class CloudSaveTest : public ServerFixture {
protected:
    void SetUp() override { login(loginReply()); }

    /// Runs until the pacing has just looked at the queue, which a post queued for the purpose shows.
    void alignToTheTick() {
        GameServer::uploadSave("align", [](OptionalText, OptionalText) {});
        // Counted after the upload is queued, so the loop ends on the very frame in which the
        // pacing sends it. Uploads queued after that have a full window ahead of them.
        const std::size_t before = services.http.requests().size();
        while (services.http.requests().size() == before) frame();
        services.http.last().answer("{}");
    }
};

TEST_F(CloudSaveTest, OnlyTheNewestTextOfATwoSecondWindowIsPosted) {
    alignToTheTick();
    const std::size_t before = services.http.requests().size();
    Answer first;
    Answer second;
    GameServer::uploadSave("first", first.callback());
    play(0.5);
    GameServer::uploadSave("second", second.callback());
    // Now 2.1 seconds after the first upload, just past the window, so exactly one post must have
    // gone out.
    play(1.6);
    ASSERT_EQ(services.http.requests().size(), before + 1);
    const auto& post = services.http.last();
    EXPECT_TRUE(post.url.ends_with("/cloudSave2.php"));
    const std::string game = GameServer::GameID();
    // The hash covers the game and the token, not the save. The save gets the end mark "%&", which
    // a download looks for.
    EXPECT_EQ(post.form, (HttpForm{{"game", game},
                                   {"accessToken", "token-1"},
                                   {"hash", GameSecurity::EncryptionHash::Md5Sum(game + "token-1")},
                                   {"save", "second%&"}}));
    post.answer(R"({"ok":true})");
    play(0.1);
    // The replaced upload is dropped silently: its callback gets neither a reply nor an error.
    EXPECT_EQ(first.calls, 0);
    EXPECT_EQ(second.calls, 1);
    EXPECT_FALSE(second.error);
    EXPECT_EQ(second.message, R"({"ok":true})");
    EXPECT_EQ(MorvaneConnection::WWWPool::instance().available, MorvaneConnection::WWWPool::kSlots);
}

TEST_F(CloudSaveTest, DownloadChecksTheEndMark) {
    struct Case {
        const char* body;
        std::optional<std::string> error;
        std::optional<std::string> message;
    };
    // The end mark is cut off a good save, so "abc%&" gives "abc". The mark alone is not enough:
    // "ab%&" has it and is still refused as too short. A refused save is handed over uncut beside
    // the error, and an error from the server comes with the whole reply.
    const Case cases[] = {
        {R"({"save":"abc%&"})", std::nullopt, "abc"},
        {R"({"save":"ab%&"})", "invalid save", "ab%&"},
        {R"({"save":"%&"})", "invalid save", "%&"},
        {R"({"save":"abcdef"})", "invalid save", "abcdef"},
        {R"({"other":1})", "invalid save", std::nullopt},
        {R"({"error":"No save"})", "No save", R"({"error":"No save"})"},
        {"not json", "Invalid cloud-save reply", std::nullopt},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.body);
        Answer answer;
        GameServer::downloadSave(answer.callback());
        frame();
        EXPECT_EQ(services.http.last().form.size(), 3u) << "a download sends no save";
        services.http.last().answer(each.body);
        play(0.1);
        EXPECT_EQ(answer.calls, 1);
        EXPECT_EQ(answer.error, each.error);
        EXPECT_EQ(answer.message, each.message);
    }
}

TEST_F(CloudSaveTest, PostsThatNeverEndOrFailGiveTheirSlotBack) {
    Answer silent;
    GameServer::downloadSave(silent.callback());
    // The limit is 15 seconds: nothing at 14.9, the timeout at 15.1.
    play(14.9);
    EXPECT_EQ(silent.calls, 0);
    play(0.2);
    EXPECT_EQ(silent.error, "WWW timeout");

    Answer failed;
    GameServer::downloadSave(failed.callback());
    frame();
    services.http.last().fail("Connection refused");
    play(0.1);
    EXPECT_EQ(failed.error, "Connection refused");
    // Checked after both endings, so a slot kept by either the timeout or the failure would show
    // here.
    EXPECT_EQ(MorvaneConnection::WWWPool::instance().available, MorvaneConnection::WWWPool::kSlots);
}

TEST_F(CloudSaveTest, APostWaitsForAFreeSlotBeforeItsTimeBegins) {
    MorvaneConnection::WWWPool& pool = MorvaneConnection::WWWPool::instance();
    std::vector<std::shared_ptr<const HttpTransfer>> busy;
    busy.reserve(MorvaneConnection::WWWPool::kSlots);
    // Takes every slot, and the vector holds on to the transfers so that one can be released
    // later.
    for (int each = 0; each < MorvaneConnection::WWWPool::kSlots; ++each) busy.push_back(pool.GetWWW("http://x"));
    Answer answer;
    GameServer::downloadSave(answer.callback());
    // Longer than the 15-second limit, which shows that waiting for a slot does not count towards
    // it.
    play(20);
    EXPECT_EQ(answer.calls, 0);
    // Counted once the pool is full, so the only new request can be the download that was waiting.
    const std::size_t before = services.http.requests().size();
    pool.Release(busy[0]);
    play(14);
    EXPECT_EQ(services.http.requests().size(), before + 1);
    EXPECT_EQ(answer.calls, 0);
    // 14 + 1.1 seconds after the slot came free, so the limit has run from the sending.
    play(1.1);
    EXPECT_EQ(answer.error, "WWW timeout");
}

}  // namespace
}  // namespace ovandrel

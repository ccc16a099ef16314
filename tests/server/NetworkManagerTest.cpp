/*
 * Sends requests through NetworkManager to a scripted peer and pins how they are tried again,
 * numbered and ended. The helper query sends a fixed form and returns a record that counts the
 * callbacks; the tests then run frames until it is filled, or use outwait to let a silent try
 * expire. A broken or incomplete answer leads to another try, up to three, whereas a complete line
 * that cannot be read ends the request at once. The last two tests cover the key index and the
 * notification bus.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "security/NodeEncrypt.h"
#include "server/NetworkManager.h"
#include "server/ServerFixture.h"
#include "server/TcpNetwork.h"

namespace ovandrel {
namespace {

using MorvaneConnection::NetworkManager;
using MorvaneConnection::TcpForm;

/// The request pipeline against a scripted server: tries, their envelopes, and the one reply each caller gets.
class NetworkManagerTest : public ServerFixture {
protected:
    struct Reply {
        int calls = 0;
        Json body;
    };

    Reply& query(std::string url = "pet") {
        TcpForm form;
        form.AddField("game", "g1");
        form.AddField("accessToken", "t1");
        form.AddField("petID", 7);
        // The capture creates the record before Query runs and keeps a pointer to it, so the
        // callback has a place to write to whenever it comes.
        NetworkManager::instance().Query(std::move(url), form, [reply = &replies.emplace_back()](const Json& body) {
            ++reply->calls;
            reply->body = body;
        });
        return replies.back();
    }

    void runUntilReplied(const Reply& reply) {
        runUntil([&] { return reply.calls > 0; });
    }

    /// Lets one silent try run out its watch, once the server has seen it.
    void outwait(std::size_t seen) {
        ASSERT_TRUE(peer->awaitRequests(seen));
        // This is enough to end one try, so a test calls outwait once for each silent try, with
        // the running count of requests.
        playDevice(10.1);
    }

    // A deque, because adding at its end leaves references to earlier elements valid. Callbacks
    // and tests hold such references while further queries are made.
    std::deque<Reply> replies;
};

TEST_F(NetworkManagerTest, AnsweredFirstTryCallsBackOnceWithTheReply) {
    peer->answer(Json::parse(R"({"ok":1})"));
    Reply& reply = query("build");
    runUntilReplied(reply);
    // The extra second gives a wrong second callback or another try time to show.
    play(1);

    EXPECT_EQ(reply.calls, 1);
    EXPECT_EQ(reply.body, Json::parse(R"({"ok":1})"));
    ASSERT_EQ(peer->requests().size(), 1u);
    EXPECT_EQ(peer->requests()[0].envelope.dump(),
              R"({"game":"g1","accessToken":"t1","petID":7,"url":"build","idx":1})");
    EXPECT_EQ(peer->connections(), 1);
}

TEST_F(NetworkManagerTest, SilentServerGetsThreeTriesWithTheirOwnIdxThenTimeOut) {
    Reply& reply = query();
    outwait(1);
    outwait(2);
    outwait(3);
    runUntilReplied(reply);

    EXPECT_EQ(reply.calls, 1);
    EXPECT_EQ(reply.body, Json::parse(R"({"error":"Time out"})"));
    const auto requests = peer->requests();
    ASSERT_EQ(requests.size(), 3u);
    for (int each = 0; each < 3; ++each) {
        EXPECT_EQ(requests[each].envelope["idx"].asInt(), each + 1);
        EXPECT_EQ(requests[each].envelope["petID"].asInt(), 7) << "every try carries the caller's members";
    }
    EXPECT_EQ(peer->connections(), 3);
}

TEST_F(NetworkManagerTest, FailedTriesAreTriedAgainAndAGoodReplyEndsTheRequest) {
    struct Case {
        const char* name;
        std::function<void(ScriptedPeer&)> failFirst;
        /// The try keeps its connection open, so only the watch ends it.
        bool endsByWatch;
    };
    // The first case closes the connection, which ends the try by itself. The other two send bytes
    // that do not end in a line feed and leave the connection open.
    const Case cases[] = {
        {"cut", [](ScriptedPeer& server) { server.cut(); }, false},
        {"no line feed", [](ScriptedPeer& server) { server.answerRaw(server.lineOf(Json::object()).substr(0, 24)); },
         true},
        {"line feed not last", [](ScriptedPeer& server) { server.answerRaw("QUJD\nQUJD"); }, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The peer keeps its requests from case to case, so the count is taken afresh. Two more
        // must follow: the failed try and the good one.
        const std::size_t before = peer->requests().size();
        each.failFirst(*peer);
        peer->answer(Json::parse(R"({"second":true})"));
        Reply& reply = query();
        if (each.endsByWatch) outwait(before + 1);
        runUntilReplied(reply);
        EXPECT_EQ(reply.body, Json::parse(R"({"second":true})"));
        EXPECT_EQ(reply.calls, 1);
        EXPECT_EQ(peer->requests().size(), before + 2);
    }
}

TEST_F(NetworkManagerTest, UnreadableRepliesAreTimeOutWithoutAnotherTry) {
    // Both texts end in a line feed, so the line is complete and the try counts as answered; what
    // fails is the reading of its content.
    const char* cases[] = {"not base64 at all\n", "QUJDRA==\n"};
    for (const char* bytes : cases) {
        peer->answerRaw(bytes);
        Reply& reply = query();
        runUntilReplied(reply);
        EXPECT_EQ(reply.body["error"].asString(), "Time out") << bytes;
    }
    // An array is valid JSON, but a reply has to be an object, so it fails in the same way.
    peer->answer(Json::parse("[1,2]"));
    Reply& array = query();
    runUntilReplied(array);
    EXPECT_EQ(array.body["error"].asString(), "Time out");
    EXPECT_EQ(peer->requests().size(), 3u);
}

TEST_F(NetworkManagerTest, EndlessReplyIsCutOffAndTheRequestFails) {
    // There is no line feed in it and it runs 4096 characters past the limit, so the length has to
    // end the try.
    const std::string endless(MorvaneConnection::NetClient::kLongestReply + 4096, 'A');
    for (int each = 0; each < NetworkManager::kTries; ++each) peer->answerRaw(endless);
    Reply& reply = query();
    runUntilReplied(reply);
    EXPECT_EQ(reply.body["error"].asString(), "Time out");
    EXPECT_EQ(peer->requests().size(), 3u);
}

TEST_F(NetworkManagerTest, DribbledReplyIsJoinedInOrder) {
    Json long_reply = Json::object();
    long_reply.set("text", std::string(600, 'w'));
    peer->dribble(long_reply);
    Reply& reply = query();
    runUntilReplied(reply);
    EXPECT_EQ(reply.body, long_reply);
}

TEST_F(NetworkManagerTest, RefusedServerEndsInTimeOutWithoutWaitingForTheWatch) {
    // The port is noted first, because reset destroys the peer. Nothing listens there afterwards,
    // and connections are refused.
    const int port = peer->port();
    peer.reset();
    NetworkManager::instance().port = port;
    Reply& reply = query();
    runUntilReplied(reply);
    EXPECT_EQ(reply.body["error"].asString(), "Time out");
    // The idx is the number for the next try: starting at 1, three tries leave it at 4.
    EXPECT_EQ(NetworkManager::instance().idx, 4) << "three tries were made";
}

TEST_F(NetworkManagerTest, TriesCountTo999AndStartAgainAt1) {
    peer->answerAlways(Json::object());
    // Starting at the last number saves sending 998 requests first. The next one must be 1, not 0
    // or 1000.
    NetworkManager::instance().idx = 999;
    runUntilReplied(query());
    runUntilReplied(query());
    const auto requests = peer->requests();
    EXPECT_EQ(requests[0].envelope["idx"].asInt(), 999);
    EXPECT_EQ(requests[1].envelope["idx"].asInt(), 1);
}

TEST_F(NetworkManagerTest, RequestsOfOneFrameGetConsecutiveIdxAndConnectionsOfTheirOwn) {
    peer->answerAlways(Json::object());
    Reply& first = query();
    Reply& second = query();
    runUntil([&] { return first.calls > 0 && second.calls > 0; });
    auto requests = peer->requests();
    ASSERT_EQ(requests.size(), 2u);
    // A set, because the two connections may reach the peer in either order.
    std::set<int> seen{requests[0].envelope["idx"].asInt(), requests[1].envelope["idx"].asInt()};
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
    EXPECT_EQ(peer->connections(), 2);
}

TEST_F(NetworkManagerTest, QuittingDuringARequestEndsItWithoutCallingBack) {
    Reply& reply = query();
    ASSERT_TRUE(peer->awaitRequests(1));
    engine.scenes().closeAll();
    EXPECT_EQ(reply.calls, 0);
}

TEST_F(NetworkManagerTest, RequestLineCarriesTheKeyIndexOnceThereIsOne) {
    peer->answerAlways(Json::object());
    runUntilReplied(query());
    // The @ closes the index on the line; the peer reports the part before it, 12.
    MorvaneConnection::TcpNetwork::keyIndex = "12@";
    runUntilReplied(query());
    const auto requests = peer->requests();
    EXPECT_FALSE(requests[0].hadKeyIndex);
    EXPECT_TRUE(requests[1].hadKeyIndex);
    EXPECT_EQ(requests[1].keyIndex, "12");
}

TEST_F(NetworkManagerTest, NotificationBusTellsTheListenersOfASlotInOrder) {
    NetworkManager& bus = NetworkManager::instance();
    std::vector<std::string> heard;
    const int slot = bus.addListener([&](const MorvaneConnection::SNotification&) { heard.push_back("first"); });
    EXPECT_EQ(bus.addListener([&](const MorvaneConnection::SNotification&) { heard.push_back("other"); }), slot + 1);
    // This post leaves the listener in place, the next one tells it and then frees the slot, and
    // the third finds nobody. That makes two entries of first, and the listener of the other slot
    // hears nothing.
    bus.postWithoutDeleteNotification(slot, 5);
    bus.postDeleteNotification(slot, 6);
    bus.postNotification(MorvaneConnection::SNotification(slot));
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "first"}));
    EXPECT_EQ(bus.addListener([](const MorvaneConnection::SNotification&) {}), slot) << "a freed slot is taken again";
}

}  // namespace
}  // namespace ovandrel

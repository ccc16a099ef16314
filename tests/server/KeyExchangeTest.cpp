/*
 * Checks how the client agrees on a session key with the server over TCP, and how it fetches the
 * server's public key over HTTP. setkey() sends the session key wrapped under the RSA key, and the
 * peer answers with a line that becomes the key index. TcpNetwork is a single shared object and
 * works across frames, so tests wait with runUntil() or play() before they look at its state. The
 * fetched RSA key takes effect with the next wrapping.
 */
#include <gtest/gtest.h>

#include "base/Base64.h"
#include "security/AesCbc.h"
#include "security/NodeEncrypt.h"
#include "security/RSAEncrypt.h"
#include "security/ServerKey.h"
#include "security/postData.h"
#include "server/GameServer.h"
#include "server/ServerFixture.h"
#include "server/TcpNetwork.h"

namespace ovandrel {
namespace {

using GameSecurity::testing::ServerKey;
using MorvaneConnection::TcpNetwork;

class KeyExchangeTest : public ServerFixture {
protected:
    // Loads the public half of the test's own key, so that serverKey can open what setkey() sends.
    KeyExchangeTest() { GameSecurity::RSAEncrypt::init(serverKey.modulus()); }

    TcpNetwork& exchange(const std::string& answer) {
        // The answer has to be in place before setkey() starts the exchange.
        peer->answerRaw(answer);
        TcpNetwork& network = TcpNetwork::instance();
        network.setkey();
        return network;
    }

    ServerKey serverKey;
};

TEST_F(KeyExchangeTest, SendsTheWrappedSessionKeyAndTakesTheKeyIndex) {
    TcpNetwork& network = exchange("12\n");
    EXPECT_TRUE(network.keyLoading());
    runUntil([&] { return network.keyDone(); });
    EXPECT_FALSE(network.keyLoading());
    // The line end is dropped and "@" is appended to the index.
    EXPECT_EQ(TcpNetwork::keyIndex, "12@");

    const std::string line = peer->requests().at(0).line;
    // The '#', 344 Base64 characters for the 256 wrapped bytes, and the line end, which the peer
    // has already taken off, make 346.
    EXPECT_EQ(line.size() + 1, 346u);
    ASSERT_EQ(line[0], '#');
    const std::string wrapped = serverKey.decrypt(line.substr(1));
    ASSERT_EQ(wrapped.size(), 49u);
    // Key and IV are 24 characters each with the separator between them, so the IV starts at 25.
    ASSERT_EQ(wrapped[24], '@');
    const std::string key = *Base64::decode(wrapped.substr(0, 24));
    const std::string iv = *Base64::decode(wrapped.substr(25));
    const std::string cipher = *Base64::decode(GameSecurity::NodeEncrypt::Encrypt("probe"));
    EXPECT_EQ(GameSecurity::AesCbc::decrypt(key, iv, cipher), "probe") << "the key sent is the key in use";
}

TEST_F(KeyExchangeTest, KeyIndexLinesAreTakenOneAFrameInOrder) {
    TcpNetwork& network = exchange("x\n 7 \n");
    // The line "x" is no number and is passed over; the wait ends with the next line.
    runUntil([&] { return network.keyDone(); });
    EXPECT_EQ(TcpNetwork::keyIndex, " 7 @") << "the blanks stay in the text";
}

TEST_F(KeyExchangeTest, AnIdleConnectionClosesAndTheKeyIndexStays) {
    TcpNetwork& network = exchange("5\n");
    runUntil([&] { return network.keyDone(); });
    EXPECT_TRUE(network.socketReady());
    // An idle connection closes after about 4 seconds: still open at 3.9, closed at 4.1.
    play(3.9);
    EXPECT_TRUE(network.socketReady());
    play(0.2);
    EXPECT_FALSE(network.socketReady());
    EXPECT_EQ(TcpNetwork::keyIndex, "5@");
}

TEST_F(KeyExchangeTest, WithoutAKeyIndexTheConnectionStaysOpen) {
    TcpNetwork& network = exchange("");
    runUntil([&] { return !peer->requests().empty(); });
    // Well past the idle limit, which therefore does not apply while the key index is still
    // awaited.
    play(10);
    EXPECT_TRUE(network.socketReady());
    EXPECT_TRUE(network.keyLoading());
    EXPECT_FALSE(TcpNetwork::keyIndex);
}

TEST_F(KeyExchangeTest, UnreachableServerEndsTheExchange) {
    // Read before the peer goes away, so that the client then tries a port on which the peer no
    // longer listens.
    const int port = peer->port();
    peer.reset();
    TcpNetwork& network = TcpNetwork::instance();
    network.Port = port;
    network.setkey();
    runUntil([&] { return !network.keyLoading(); });
    EXPECT_FALSE(network.keyDone());
    EXPECT_FALSE(network.socketReady());
}

TEST_F(KeyExchangeTest, ASecondExchangeMakesANewKey) {
    TcpNetwork& network = exchange("1\n");
    runUntil([&] { return network.keyDone(); });
    peer->answerRaw("2\n");
    network.setkey();
    // Starting an exchange clears the finished state at once. Otherwise the wait below would end
    // on the first key.
    EXPECT_FALSE(network.keyDone());
    runUntil([&] { return network.keyDone(); });
    EXPECT_EQ(TcpNetwork::keyIndex, "2@");
    const auto requests = peer->requests();
    ASSERT_EQ(requests.size(), 2u);
    // Compared after unwrapping, because the random padding makes the wrapped texts differ even
    // for one and the same key.
    EXPECT_NE(serverKey.decrypt(requests[0].line.substr(1)), serverKey.decrypt(requests[1].line.substr(1)));
}

TEST_F(KeyExchangeTest, ARequestOnTheLastingConnectionFailsAsDisconnectedWhenItIdlesOut) {
    TcpNetwork& network = exchange("3\n");
    runUntil([&] { return network.keyDone(); });
    int calls = 0;
    Json reply;
    MorvaneConnection::TcpForm form;
    form.AddField("game", "g");
    const auto query = network.Query("pet", form, [&](const Json& body) {
        ++calls;
        reply = body;
    });
    EXPECT_EQ(query->idx, 1);
    EXPECT_EQ(query->retry, 2);
    // Past the idle limit, so the connection closes with the request unanswered, and the handler
    // is called once.
    play(4.5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(reply, Json::parse(R"({"error":"Disconnected"})")) << "the idle close comes before the first resend";
}

TEST_F(KeyExchangeTest, StoredRepliesAreFetchedOnceAndCallTheirErrorHandler) {
    TcpNetwork& network = exchange("3\n");
    runUntil([&] { return network.keyDone(); });
    int tokenErrors = 0;
    TcpNetwork::RegisterErrorEvent(TcpNetwork::TokenErr, [&] { ++tokenErrors; });
    // Without a handler the reply is kept in the query until result() fetches it.
    const auto query = network.Query("pet", MorvaneConnection::TcpForm(), nullptr);
    play(4.5);
    EXPECT_TRUE(query->isDone());
    EXPECT_EQ(query->result()["error"].asString(), "Disconnected");
    // result() hands the reply over and empties the query, so a second call gives null. A caller
    // that needs the reply twice must keep it.
    EXPECT_FALSE(query->isDone());
    EXPECT_TRUE(query->result().isNull());
    // "Disconnected" is not the token error, so the handler registered for that one stays silent.
    EXPECT_EQ(tokenErrors, 0);
}

// Leaves out the constructor of KeyExchangeTest, so the test's RSA key is not loaded until a fetch
// brings it.
class PublicKeyTest : public ServerFixture {};

TEST_F(PublicKeyTest, FetchedKeyWrapsTheNextSessionKey) {
    ServerKey serverKey;
    Answer answer;
    MorVaneLogin::GameServer::updatePKey(answer.callback());
    // The request goes out within the call itself; no frame has run yet.
    ASSERT_EQ(services.http.requests().size(), 1u);
    EXPECT_TRUE(services.http.last().url.ends_with("/api/pkey.php"));
    // The server sends the modulus enciphered with the fixed key of postData, not in the clear.
    services.http.last().answer(GameSecurity::postData::Encrypt(serverKey.modulus()));
    runUntilAnswered(answer);
    EXPECT_FALSE(answer.error);
    EXPECT_FALSE(answer.message);
    EXPECT_EQ(serverKey.decrypt(GameSecurity::RSAEncrypt::Encrypt("k@v")), "k@v");
}

TEST_F(PublicKeyTest, FailuresEndInOneCall) {
    struct Case {
        std::function<void(const ScriptedHttpClient::Request&)> answer;
        const char* error;
    };
    // A transport error reaches the caller in its own words. A reply that does not decipher and
    // one that deciphers to something far too short for a modulus share one message.
    const Case cases[] = {
        {[](const auto& request) { request.fail("Connection refused"); }, "Connection refused"},
        {[](const auto& request) { request.answer("not the key"); }, "The server's public key could not be read"},
        {[](const auto& request) { request.answer(GameSecurity::postData::Encrypt("c2hvcnQ=")); },
         "The server's public key could not be read"},
    };
    for (const Case& each : cases) {
        Answer answer;
        MorVaneLogin::GameServer::updatePKey(answer.callback());
        each.answer(services.http.last());
        runUntilAnswered(answer);
        // Runs on for a while, so that a second call of the callback would be counted.
        play(0.5);
        EXPECT_EQ(answer.calls, 1);
        EXPECT_EQ(answer.error, each.error);
    }
}

TEST_F(PublicKeyTest, TimesOutAfterEightSecondsEvenWhileTheGameStandsStill) {
    // Stops the scaled game time, so the timeout only comes if it is measured in real time: not
    // yet at 7.9 seconds, but by 8.1.
    engine.time().setScale(0);
    Answer answer;
    MorVaneLogin::GameServer::updatePKey(answer.callback());
    play(7.9);
    EXPECT_EQ(answer.calls, 0);
    play(0.2);
    EXPECT_EQ(answer.error, "Time out");
}

}  // namespace
}  // namespace ovandrel

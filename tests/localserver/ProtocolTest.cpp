/*
 * Talks to the server's request port below the level of ordinary client calls, with raw sockets,
 * hand-made lines and broken envelopes. A request line is a key index, an @ and the ciphered
 * envelope, ended by a newline; the index picks the session key. Lines that cannot be deciphered
 * get no reply, while readable but bad ones get an error object. The last two tests use the key
 * table and the cipher directly, without a server.
 */
#include <gtest/gtest.h>

#include "base/Base64.h"
#include "localserver/Asio.h"
#include "localserver/ServerFixture.h"
#include "localserver/SessionKeys.h"
#include "security/NodeEncrypt.h"

namespace ovandrel::testing {
namespace {

using asio::ip::tcp;

class Protocol : public ServerFixture {
protected:
    tcp::socket open() {
        tcp::socket socket{io};
        socket.connect({asio::ip::make_address("127.0.0.1"), server->port()});
        return socket;
    }
    /// True when the server closes the connection before sending anything.
    static bool closedWithoutAnswer(tcp::socket& socket) {
        std::string received;
        asio::error_code error;
        // Reads until the peer closes or an error occurs, so this blocks as long as the connection
        // stays open. A reset is not end of file and gives false.
        asio::read(socket, asio::dynamic_buffer(received), error);
        return error == asio::error::eof && received.empty();
    }
    // The sockets here use direct calls and no asynchronous ones, so the context is never run.
    asio::io_context io;
};

TEST_F(Protocol, theKeyIndexComesBackInClearAndNamesTheSession) {
    const std::string index = client->exchangeKey();
    EXPECT_FALSE(index.empty());
    EXPECT_EQ(index.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_FALSE(client->login().contains("error"));
    EXPECT_NE(newClient()->exchangeKey(), index) << "every exchange gets an index of its own";
}

TEST_F(Protocol, linesThatCannotBeReadGetNoAnswer) {
    const std::string cases[] = {
        "garbage",
        "#not-base64!",
        "#" + std::string(344, 'A'),
        "999999999999@" + GameSecurity::NodeEncrypt::Encrypt("{}"),  // an index no one was given
        "12x@abc",
    };
    for (const std::string& line : cases) EXPECT_EQ(client->roundTrip(line), "") << line;
    EXPECT_FALSE(client->login().contains("error")) << "the server goes on serving";
}

TEST_F(Protocol, anEnvelopeThatIsNoJsonIsAnsweredWithAnError) {
    const std::string index = client->exchangeKey();
    // Index and ciphering are valid, so the server has a key to answer with; only the JSON inside
    // is broken.
    const std::string reply = client->roundTrip(index + "@" + GameSecurity::NodeEncrypt::Encrypt("{not json"));
    EXPECT_EQ(Json::parse(GameSecurity::NodeEncrypt::Decrypt(reply))["error"].asString(), "Bad request");
    EXPECT_EQ(client->request("noSuchAction")["error"].asString(), "Unknown action");
}

TEST_F(Protocol, anEndlessLineIsCutOffAndOthersAreServed) {
    tcp::socket flooding = open();
    const std::string chunk(16 * 1024, 'A');
    asio::error_code error;
    // Eight chunks make 128 KiB without a newline. The loop stops at the first error because the
    // server may close the connection while the test is still writing.
    for (int i = 0; i < 8 && !error; ++i) asio::write(flooding, asio::buffer(chunk), error);
    EXPECT_FALSE(client->login().contains("error"));
    EXPECT_TRUE(closedWithoutAnswer(flooding));
}

TEST_F(Protocol, aStalledConnectionHoldsUpNoOne) {
    tcp::socket silent = open();
    tcp::socket halfLine = open();
    asio::write(halfLine, asio::buffer(std::string{"12@abc"}));
    EXPECT_FALSE(client->login().contains("error"));
    // Both are still waiting: the login was served beside them, not after them.
    for (tcp::socket* socket : {&silent, &halfLine}) {
        // Now the read returns at once: would_block means open with nothing to read, whereas a
        // closed connection would give end of file.
        socket->non_blocking(true);
        char byte = 0;
        asio::error_code error;
        socket->read_some(asio::buffer(&byte, 1), error);
        EXPECT_EQ(error, asio::error::would_block);
    }
}

TEST_F(Protocol, theServerAnswersSeveralRequestsOnOneConnection) {
    tcp::socket socket = open();
    // The key is agreed through the client, yet its index is used on the other socket: a session
    // belongs to the index, not to the connection.
    const std::string index = client->exchangeKey();
    Json envelope = with(R"({"url":"serverTime","idx":1})");
    const std::string line = index + "@" + GameSecurity::NodeEncrypt::Encrypt(envelope.dump()) + "\n";
    for (int i = 0; i < 2; ++i) {
        asio::write(socket, asio::buffer(line));
        std::string reply;
        // The second request is not sent until this reply has been read, so the buffer cannot take
        // in two replies.
        asio::read_until(socket, asio::dynamic_buffer(reply), '\n');
        EXPECT_TRUE(Json::parse(GameSecurity::NodeEncrypt::Decrypt(reply))["time"].isString());
    }
}

TEST(SessionKeys, theTableIsBoundedAndDropsTheKeyUsedLongestAgo) {
    // Room for two keys, with indexes counting from 10.
    SessionKeys keys{2, 10};
    const SessionCipher cipher{std::string(16, 'k'), std::string(16, 'v')};
    const auto first = keys.add(cipher);
    const auto second = keys.add(cipher);
    EXPECT_TRUE(keys.find(first));  // Used again, so the second is now the oldest.
    const auto third = keys.add(cipher);
    EXPECT_EQ(keys.size(), 2u);
    EXPECT_TRUE(keys.find(first));
    EXPECT_FALSE(keys.find(second));
    EXPECT_TRUE(keys.find(third));
    EXPECT_EQ(first, 10);
}

TEST(SessionCipher, repliesDecipherForTheClientAndForeignTextDoesNot) {
    // init sets the key that the static Encrypt and Decrypt use from then on; the cipher gets the
    // same key and IV, decoded from Base64.
    const auto session = GameSecurity::NodeEncrypt::init();
    const SessionCipher cipher{*Base64::decode(session.key), *Base64::decode(session.IV)};
    EXPECT_EQ(GameSecurity::NodeEncrypt::Decrypt(cipher.encrypt("{\"a\":1}")), "{\"a\":1}");
    // An empty text must come back as an empty string, which is a success and not the failed
    // result tested below.
    EXPECT_EQ(cipher.decrypt(GameSecurity::NodeEncrypt::Encrypt("")), "");
    // A second init replaces the client's key while the cipher keeps the old one, so the next text
    // is foreign to it.
    GameSecurity::NodeEncrypt::init();
    EXPECT_FALSE(cipher.decrypt(GameSecurity::NodeEncrypt::Encrypt("hello")));
    EXPECT_FALSE(cipher.decrypt("***"));
}

}  // namespace
}  // namespace ovandrel::testing

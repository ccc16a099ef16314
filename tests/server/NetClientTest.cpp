/*
 * Checks that closing a client in the middle of its handshake does not count as a failed
 * connection. The fixture sets up a loopback port that leaves connections waiting, the test starts
 * a send to it and resets the client at once, and then the client's state and the collected log
 * lines are examined.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "base/Log.h"
#include "server/NetClient.h"

namespace ovandrel {
namespace {

using MorvaneConnection::NetClient;
using MorvaneConnection::NetClientStatus;

/// A loopback listener that never accepts, with its queue filled, so that a further connection stays in its
/// handshake until its time-out; and the log lines written meanwhile.
class NetClientTest : public ::testing::Test {
protected:
    NetClientTest() {
        logs::setObserver([this](logs::Level, std::string_view line) { lines.emplace_back(line); });
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0, so the system picks a free one, which getsockname reads back below.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
        EXPECT_EQ(::listen(listener, 0), 0);
        EXPECT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
        port = ntohs(address.sin_port);
        for (int& filler : fillers) {
            // The fillers do not block, since connect could otherwise hold up the constructor once
            // the queue is full.
            filler = ::socket(AF_INET, SOCK_STREAM, 0);
            ::fcntl(filler, F_SETFL, O_NONBLOCK);
            ::connect(filler, reinterpret_cast<sockaddr*>(&address), length);
        }
    }
    ~NetClientTest() override {
        for (const int filler : fillers) ::close(filler);
        ::close(listener);
        // The observer points to this fixture and must be taken off before the lines are
        // destroyed.
        logs::setObserver({});
    }

    int listener = -1;
    int fillers[3] = {-1, -1, -1};
    int port = 0;
    std::vector<std::string> lines;
};

TEST_F(NetClientTest, ClosingAClientThatIsStillConnectingLeavesItsErrorAndLogsNothing) {
    NetClient client;
    client.Send("127.0.0.1", port, "line\n", 5000);
    client.Reset();
    EXPECT_EQ(client.Error(), "") << "the closing is no failure of the connection";
    EXPECT_NE(client.Status(), NetClientStatus::SendError);
    for (const std::string& line : lines) EXPECT_EQ(line.find("Catch in connection"), std::string::npos) << line;
}

}  // namespace
}  // namespace ovandrel

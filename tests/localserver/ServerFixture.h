#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>

#include "base/BuildSettings.h"
#include "localserver/LocalServer.h"
#include "localserver/TestClient.h"

namespace ovandrel::testing {

/// The server's clock in a test: it stands still until the test moves it.
class TestClock final : public ServerClock {
public:
    std::int64_t now() const override { return seconds.load(); }
    void advance(std::int64_t by) { seconds += by; }
    std::atomic<std::int64_t> seconds{1'767'268'800};  // 1 January 2026, 12:00.
};

/// A local server on free loopback ports over a data folder of its own, with a client that has exchanged its key.
class ServerFixture : public ::testing::Test {
public:
    /// The game's resources beside the test program.
    static std::filesystem::path resources();

protected:
    void SetUp() override;
    void TearDown() override;

    /// Stops the server and starts a new one on the same data folder, as after a kill.
    void restart();
    std::unique_ptr<TestClient> newClient();
    /// Members of a request, from a JSON text.
    static Json with(std::string_view text) { return Json::parse(text); }
    /// The account's rows, for comparing the whole state before and after.
    std::string snapshot() const;

    std::filesystem::path folder;
    TestClock clock;
    std::unique_ptr<LocalServer> server;
    std::unique_ptr<TestClient> client;
    std::size_t sessionKeys = 64;
};

}  // namespace ovandrel::testing

/*
 * Feeds argument lists to parseGameOptions and checks the exit status, message and options that
 * come back.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace ovandrel {
namespace {

struct Case {
    std::vector<std::string> arguments;
    // Empty when parsing lets the game run, which differs from 0, the status that --help and
    // --version end with.
    std::optional<int> exitStatus;
    const char* messagePart;
};

TEST(CommandLine, StopsWithAClearLineOnAnythingItCannotRun) {
    // 99999 is over 65535, the highest port, so it fails as HOST:PORT; localhost:4000 has the
    // right form but is refused for coming alone.
    const Case cases[] = {
        {{}, std::nullopt, ""},
        {{"--help"}, 0, "--settings"},
        {{"--version"}, 0, "Ovandrel 1.0.0"},
        {{"--colour", "red"}, 2, "--colour"},
        {{"--server", "localhost"}, 2, "HOST:PORT"},
        {{"--server", "localhost:99999"}, 2, "HOST:PORT"},
        {{"--server", "localhost:4000"}, 2, "go together"},
        {{"--data"}, 2, "--data"},
    };
    for (const Case& each : cases) {
        const ParsedOptions parsed = parseGameOptions("ovandrel", each.arguments);
        EXPECT_EQ(parsed.exitStatus, each.exitStatus) << parsed.message;
        EXPECT_NE(parsed.message.find(each.messagePart), std::string::npos) << parsed.message;
    }
}

TEST(CommandLine, ReadsEveryOption) {
    const ParsedOptions parsed = parseGameOptions(
        "ovandrel", {"--data", "/tmp/farm", "--server", "10.0.0.1:443", "--web", "http://h/", "--settings", "s.json"});
    // Tests whether a status is present, not its value, so even an exit status of 0 stops the test
    // here.
    ASSERT_FALSE(parsed.exitStatus) << parsed.message;
    EXPECT_EQ(parsed.options.dataFolder, "/tmp/farm");
    EXPECT_EQ(parsed.options.server, "10.0.0.1:443");
    EXPECT_EQ(parsed.options.webAddress, "http://h/");
    EXPECT_EQ(parsed.options.settingsFile, "s.json");
}

}  // namespace
}  // namespace ovandrel

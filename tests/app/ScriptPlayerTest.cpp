/*
 * Checks the text commands of ScriptPlayer on a freshly started game: what they print, what they
 * refuse and what they write. The fixture gives each test its own player on an emptied folder.
 * Commands go through run(), whose result is parsed as JSON for list and state, while failure()
 * turns a refusal into its message.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "app/ScriptPlayer.h"
#include "base/Json.h"

namespace ovandrel {
namespace {

namespace fs = std::filesystem;

class ScriptPlayerTest : public ::testing::Test {
protected:
    // The process id keeps test programs running side by side apart, and the removal clears what
    // an earlier process with the same id may have left. The player is an optional so that it
    // starts only after the drivers and the folder are set.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder = fs::temp_directory_path() / ("ovandrel-script-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        player.emplace(ScriptPlayer::Options{.dataFolder = folder.string(), .seed = 7});
    }
    void TearDown() override {
        // The player ends before its data folder is removed from under it.
        player.reset();
        fs::remove_all(folder);
    }

    // Gives an empty text when the line succeeds. Only ScriptError is caught; another exception
    // fails the test.
    std::string failure(std::string_view line) {
        try {
            player->run(line);
        } catch (const ScriptError& error) {
            return error.what();
        }
        return {};
    }

    fs::path folder;
    std::optional<ScriptPlayer> player;
};

TEST_F(ScriptPlayerTest, ListsWhatIsShownWithItsBox) {
    const Json shown = Json::parse(player->run("list"));
    ASSERT_TRUE(shown.isArray());
    ASSERT_FALSE(shown.empty());
    bool version = false;
    for (const Json& each : shown.elements()) {
        EXPECT_EQ(each["box"].size(), 4u);
        // The flag stays false when no versionLB is listed, so a missing label fails like a wrong
        // text.
        if (each["name"].asString() == "versionLB") version = each["text"].asString() == "v1.0.0";
    }
    EXPECT_TRUE(version) << shown.dump();
}

TEST_F(ScriptPlayerTest, RefusesWhatAPlayerCouldNotDo) {
    const struct {
        const char* line;
        const char* because;
    } cases[] = {
        {"tap nothingHere", "is not shown"},     {"tap \"v1.0.0\"", "does not take touches"},
        {"tap \"v1.0.0", "quote is not closed"}, {"hold versionLB soon", "not a number of seconds"},
        {"wait", "usage: wait SECONDS"},         {"fly away", "unknown command"},
    };
    // A line that wrongly succeeds gives an empty text, in which no reason is found, so it fails
    // here too.
    for (const auto& each : cases) EXPECT_NE(failure(each.line).find(each.because), std::string::npos) << each.line;
    EXPECT_EQ(failure("# a comment"), "");
    EXPECT_EQ(failure(""), "");
}

TEST_F(ScriptPlayerTest, WritesTheScreenAsAPicture) {
    const fs::path shot = folder / "shot.png";
    player->run("shot " + shot.string());
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_GT(fs::file_size(shot), 1000u);
}

TEST_F(ScriptPlayerTest, TellsTheSaveRecord) {
    const Json state = Json::parse(player->run("state"));
    EXPECT_TRUE(state.contains("coin")) << state.dump();
}

}  // namespace
}  // namespace ovandrel

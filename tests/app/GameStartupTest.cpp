/*
 * Starts real headless games on a private copy of the resources and checks the message of the
 * StartupError that damage provokes. SetUp points the global resource root at the copy and
 * TearDown points it back, so tests can break files without touching the shipped ones. Most tests
 * go through startupError, which turns a failed start into its message and a good one into an
 * empty string.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/Game.h"
#include "engine/Resources.h"

namespace ovandrel {
namespace {

namespace fs = std::filesystem;

// A copy of the shipped resources that a test may break, and a data folder of its own.
class GameStartupTest : public ::testing::Test {
protected:
    // The dummy drivers have to be chosen before a Game is built, so that SDL needs neither a
    // display nor a sound device.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The process number keeps test processes running side by side apart; whatever an earlier
        // process with the same number left is removed first.
        folder = fs::temp_directory_path() / ("ovandrel-startup-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
        shipped = Resources::root();
        fs::copy(shipped, folder / "resources", fs::copy_options::recursive);
        Resources::setRoot(folder / "resources");
    }
    void TearDown() override {
        // The root is shared by the whole process, so it goes back before the copy it points to is
        // deleted.
        Resources::setRoot(shipped);
        fs::remove_all(folder);
    }

    // The temporary stream is closed at the end of the statement, so the whole text is on disk
    // before a game reads it.
    void write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

    std::string startupError(GameOptions options) {
        options.dataFolder = (folder / "data").string();
        try {
            // The game lives only inside the try block, which frees the data folder for the next
            // call in the same test. Exceptions of other types pass through and fail the test.
            Game game({.options = options, .headless = true});
        } catch (const StartupError& error) {
            return error.what();
        }
        return {};
    }

    fs::path folder;
    fs::path shipped;
};

TEST_F(GameStartupTest, StartsOnTheShippedResources) {
    EXPECT_EQ(startupError({}), "");
}

TEST_F(GameStartupTest, NamesTheResourceThatIsMissingOrBroken) {
    fs::remove(folder / "resources/Text/jp.json");
    EXPECT_NE(startupError({}).find("missing resource"), std::string::npos);
    EXPECT_NE(startupError({}).find("Text/jp.json"), std::string::npos);

    // The missing file is put back first, so that the broken one is the only fault left to report.
    fs::copy(shipped / "Text/jp.json", folder / "resources/Text/jp.json");
    write(folder / "resources/Config/sheepCfg.json", "{\"AA01001\": ");
    EXPECT_NE(startupError({}).find("broken resource"), std::string::npos);
    EXPECT_NE(startupError({}).find("sheepCfg.json"), std::string::npos);

    // This is valid JSON with an array at the top, so it gets past the parser and meets the check
    // for an object.
    write(folder / "resources/Config/sheepCfg.json", "[1, 2]");
    EXPECT_NE(startupError({}).find("not a JSON object"), std::string::npos);
}

TEST_F(GameStartupTest, NamesABrokenSettingsFile) {
    write(folder / "settings.json", "{\"gameID\": 5");
    const std::string error = startupError({.settingsFile = (folder / "settings.json").string()});
    EXPECT_NE(error.find("settings.json"), std::string::npos) << error;
}

TEST_F(GameStartupTest, RefusesASecondCopyOnTheSameDataFolder) {
    GameOptions options{.dataFolder = (folder / "data").string()};
    // Built outside the try block, so that a failure of the first copy cannot pass for the
    // expected refusal, and kept alive while the second one tries.
    Game first({.options = options, .headless = true});
    try {
        Game second({.options = options, .headless = true});
        FAIL() << "a second copy started";
    } catch (const StartupError& error) {
        EXPECT_NE(std::string(error.what()).find("Another copy"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace ovandrel

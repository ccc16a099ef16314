#include "app/Game.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/BuildInfo.h"
#include "base/BuildSettings.h"
#include "base/Log.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/Resources.h"
#include "platform/DeviceClock.h"
#include "platform/Platform.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/DesktopPlatform.h"
#include "scenes/GameScenes.h"

namespace ovandrel {
namespace {

// Files without which nothing can be shown; checked before the window opens, so the player gets one clear line.
const char* const kEssentialResources[] = {
    "Config/settings.json", "Config/sheepCfg.json", "Config/feedCfg.json", "Text/en.json",
    "Text/jp.json",         "Text/zh-tw.json",      "Text/dialog.json",
};

std::optional<std::filesystem::path> givenFolder(const std::string& folder) {
    if (folder.empty()) return std::nullopt;
    return std::filesystem::path(folder);
}

}  // namespace

Game::Game(Setup setup) {
    checkResources();
    installSettings(setup.options);
    try {
        platform_ = std::make_unique<DesktopPlatform>(DataFolder::open(givenFolder(setup.options.dataFolder)),
                                                      std::move(setup.clock));
    } catch (const std::runtime_error& error) {
        throw StartupError(error.what());
    }
    Platform::install(platform_->platform());
    engine_ = std::make_unique<Engine>();
    display_ = setup.headless ? Display::openHeadless() : Display::openWindow(kGameName);
    if (!display_) throw StartupError("no display to open a window on (is DISPLAY set?)");
    engine_->frameBegan.connect([platform = platform_.get()] { platform->update(); });
    registerGameScenes(engine_->scenes());
    engine_->scenes().load(kBootScene);
}

Game::~Game() {
    if (engine_) engine_->scenes().closeAll();
    display_.reset();
    engine_.reset();
    Platform::install(std::nullopt);
}

void Game::checkResources() const {
    for (const char* name : kEssentialResources) {
        const auto file = Resources::locate(name);
        if (!file || !std::filesystem::is_regular_file(*file))
            throw StartupError("missing resource " + (Resources::root() / name).string());
    }
}

void Game::installSettings(const GameOptions& options) {
    try {
        BuildSettings::install(BuildSettings::load(BuildSettings::defaultFile(), options.settingsFile));
    } catch (const std::exception& error) {
        throw StartupError(error.what());
    }
}

int Game::run() {
    FrameLoop(*engine_, *display_).run();
    return 0;
}

void Game::frame(float seconds) {
    display_->pumpEvents(engine_->input());
    engine_->runFrame(seconds);
    display_->render();
    display_->present();
}

int gameMain(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const ParsedOptions parsed = parseGameOptions("ovandrel", arguments);
    if (parsed.exitStatus) {
        std::fputs(parsed.message.c_str(), *parsed.exitStatus == 0 ? stdout : stderr);
        return *parsed.exitStatus;
    }
    try {
        Game game({.options = parsed.options});
        return game.run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ovandrel: %s\n", error.what());
        return 1;
    }
}

}  // namespace ovandrel

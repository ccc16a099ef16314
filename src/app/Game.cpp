#include "app/Game.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/BuildInfo.h"
#include "base/BuildSettings.h"
#include "base/Json.h"
#include "base/Log.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "localserver/LocalServer.h"
#include "localserver/ServerClock.h"
#include "platform/DeviceClock.h"
#include "platform/Platform.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/StopSignals.h"
#include "scenes/GameScenes.h"
#include "server/ServerPlatform.h"
#include "ui/text/FontLibrary.h"
#include "widgets/WidgetServices.h"

namespace ovandrel {
namespace {

// Files without which nothing can be shown; checked before the window opens, so the player gets one clear line.
const char* const kEssentialResources[] = {
    "Config/settings.json", "Config/sheepCfg.json", "Config/feedCfg.json", "Text/en.json",
    "Text/jp.json",         "Text/zh-tw.json",      "Text/dialog.json",
};

constexpr const char* kLoopback = "127.0.0.1";

std::optional<std::filesystem::path> givenFolder(const std::string& folder) {
    if (folder.empty()) return std::nullopt;
    return std::filesystem::path(folder);
}

}  // namespace

/// The local server's clock, kept to the device clock by the main thread once a frame, so that a script that lets
/// days pass for the game lets them pass for its server too.
class FollowingServerClock final : public ServerClock {
public:
    explicit FollowingServerClock(const DeviceClock& device) : device_(device) { follow(); }

    std::int64_t now() const override { return seconds_.load(); }
    void follow() { seconds_.store(device_.now().unixMicroseconds() / DateTime::kMicrosecondsPerSecond); }

private:
    const DeviceClock& device_;
    std::atomic<std::int64_t> seconds_{0};
};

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
    MorvaneConnection::usePlatform(Platform::current());
    connectServer(setup.options);
    engine_ = std::make_unique<Engine>();
    display_ = setup.headless ? Display::openHeadless(setup.headlessPixels) : Display::openWindow(kGameName);
    if (!display_) throw StartupError("no display to open a window on (is DISPLAY set?)");
    // The backdrops of the scenes that went, the title's above all, would otherwise stay for the whole run.
    engine_->scenes().cleared.connect([this] { display_->pictures().releaseLarge(); });
    engine_->frameBegan.connect([this] {
        platform_->update();
        if (serverClock_) serverClock_->follow();
    });
    // A stop signal ends the game after the frame in which it came, as a Leave does.
    engine_->frameEnded.connect([this] {
        platform_->store();
        if (StopSignals::requested() && loop_) loop_->stop();
    });
    // The game's own quit ends the window's frames; a headless run has no such loop and plays on.
    WidgetServices::use(Platform::current().browser, Platform::current().alerts, [this] {
        if (loop_) loop_->stop();
    });
    registerGameScenes(engine_->scenes());
    engine_->scenes().load(kBootScene);
}

Game::~Game() {
    WidgetServices::clear();
    if (engine_) engine_->scenes().closeAll();
    display_.reset();
    engine_.reset();
    Platform::install(std::nullopt);
    // The web client's open connections would hold the local server's pages up; it goes first.
    platform_.reset();
    if (localServer_) localServer_->stop();
}

void Game::connectServer(const GameOptions& options) {
    if (options.server.empty()) return startLocalServer();
    BuildSettings settings = BuildSettings::current();
    const auto colon = options.server.rfind(':');
    settings.server = {options.server.substr(0, colon), std::stoi(options.server.substr(colon + 1))};
    settings.web.gameBase = settings.web.makerBase = options.webAddress;
    BuildSettings::install(std::move(settings));
}

void Game::startLocalServer() {
    serverClock_ = std::make_unique<FollowingServerClock>(*platform_->clock);
    LocalServer::Options server;
    server.dataFolder = platform_->folder.path() / "server";
    server.resources = Resources::root();
    server.settings = ServerSettings::fromBuild(BuildSettings::current());
    server.address = kLoopback;
    server.clock = serverClock_.get();
    try {
        localServer_ = std::make_unique<LocalServer>(std::move(server));
        localServer_->start();
    } catch (const std::exception& error) {
        throw StartupError(std::string("the local server could not start: ") + error.what());
    }
    BuildSettings settings = BuildSettings::current();
    settings.server = {kLoopback, localServer_->port()};
    settings.web.gameBase = settings.web.makerBase =
        "http://" + std::string(kLoopback) + ":" + std::to_string(localServer_->webPort());
    BuildSettings::install(std::move(settings));
}

void Game::checkResources() const {
    for (const char* name : kEssentialResources) {
        const auto file = Resources::locate(name);
        const auto text = file ? Resources::read(name) : std::nullopt;
        if (!text) throw StartupError("missing resource " + (Resources::root() / name).string());
        std::string fault;
        const auto table = Json::tryParse(*text, &fault);
        if (!table) throw StartupError("broken resource " + file->string() + ": " + fault);
        if (!table->isObject()) throw StartupError("broken resource " + file->string() + ": not a JSON object");
    }
    try {
        FontLibrary::shared();
    } catch (const std::runtime_error& error) {
        throw StartupError(error.what());
    }
}

void Game::installSettings(const GameOptions& options) {
    try {
        BuildSettings::install(BuildSettings::load(BuildSettings::defaultFile(), options.settingsFile));
    } catch (const std::exception& error) {
        throw StartupError(error.what());
    }
}

bool Game::stopRequested() {
    return StopSignals::requested();
}

int Game::run() {
    FrameLoop loop(*engine_, *display_);
    loop_ = &loop;
    loop.run();
    loop_ = nullptr;
    return 0;
}

void Game::frame(float seconds, bool drawn) {
    display_->pumpEvents(engine_->input());
    engine_->runFrame(seconds);
    if (!drawn) {
        Renderer::refreshVisibility();
        return;
    }
    display_->render();
    display_->present(engine_->time().unscaledNow());
}

int gameMain(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const ParsedOptions parsed = parseGameOptions("ovandrel", arguments);
    if (parsed.exitStatus) {
        std::fputs(parsed.message.c_str(), *parsed.exitStatus == 0 ? stdout : stderr);
        return *parsed.exitStatus;
    }
    // Before the display opens, so that the stop signals are ours and not the window library's.
    StopSignals::install();
    try {
        Game game({.options = parsed.options});
        return game.run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ovandrel: %s\n", error.what());
        return 1;
    }
}

}  // namespace ovandrel

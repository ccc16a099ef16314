#pragma once

#include <memory>
#include <stdexcept>

#include "app/CommandLine.h"
#include "engine/Display.h"
#include "platform/DeviceClock.h"

namespace ovandrel {

class Display;
class Engine;
class FrameLoop;
class DesktopPlatform;
class LocalServer;
class FollowingServerClock;

/// Why the game could not start, in one line for the player: no display, a broken settings file, a second copy on
/// the same data folder, a missing resource.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One run of the game: its settings, data folder, platform services, engine, display and scenes, and the local
/// server when no other server is named. The program runs it in a window; the script player runs it headless, on a
/// clock of its own.
class Game {
public:
    struct Setup {
        GameOptions options;
        bool headless = false;
        /// A headless run's screen, in pixels.
        Vec2 headlessPixels = Display::kHeadlessPixels;
        /// The device clock; the system's when none is given.
        std::unique_ptr<DeviceClock> clock;
    };

    /// Throws `StartupError`.
    explicit Game(Setup setup);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    /// Runs frames in the window until the player closes it, leaves, or the system asks the game to end (SIGTERM,
    /// SIGINT, SIGHUP); the exit status.
    int run();
    /// Whether the system asked the game to end; the script player then ends its script.
    static bool stopRequested();
    /// One frame of `seconds`, for the script player. An undrawn frame still works out what each camera sees, so
    /// that everything that hears of it behaves as on a drawn one; only the picture is left out.
    void frame(float seconds, bool drawn = true);

    Engine& engine() { return *engine_; }
    Display& display() { return *display_; }
    DesktopPlatform& platform() { return *platform_; }

private:
    void installSettings(const GameOptions& options);
    void checkResources() const;
    void connectServer(const GameOptions& options);
    void startLocalServer();

    std::unique_ptr<DesktopPlatform> platform_;
    std::unique_ptr<FollowingServerClock> serverClock_;
    std::unique_ptr<LocalServer> localServer_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Display> display_;
    FrameLoop* loop_ = nullptr;
};

/// The program's `main`: parses, runs, and turns a failure into one line and a status.
int gameMain(int argc, char** argv);

}  // namespace ovandrel

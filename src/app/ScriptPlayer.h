#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "base/Math.h"
#include "engine/Display.h"

namespace ovandrel {

class Game;
class GameObject;
class ScriptedClock;

/// A command that could not be carried out: a target that is not there, hidden or covered, or an unknown command.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Our own server left a request unanswered for longer than any busy machine explains: a hang, not a slow reply.
/// It is no `ScriptError`, so that nobody who tries a touch again takes it for a target that was not there.
class ServerHang : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The system asked the game to end (SIGTERM, SIGINT or SIGHUP) while a command was being carried out: the script
/// ends there, and the game with it, as a Leave ends it in the window.
class GameStopped : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the whole game without a window, the way a player would touch it: the real scenes, on virtual time at
/// 60 frames a second, through the real hit test. `ovandrel-drive` reads its commands from standard input; tests
/// give them from C++.
class ScriptPlayer {
public:
    static constexpr int kFramesPerSecond = 60;
    /// How long `until` waits for its target, in game time.
    static constexpr double kUntilLimit = 60;

    struct Options {
        std::string dataFolder;
        std::uint64_t seed = 1;
        /// "en", "jp" or "zh-tw"; empty keeps the device's choice.
        std::string language;
        /// The device's and the local server's clock at the start; now when unset.
        std::optional<DateTime> at;
        std::string server;
        std::string webAddress;
        /// The screen, in pixels.
        Vec2 pixels = Display::kHeadlessPixels;
        /// How long, in real time, a request may wait for its answer before the player calls it a hang.
        double hangSeconds = 180;
    };

    explicit ScriptPlayer(Options options);
    ~ScriptPlayer();

    /// Carries out one command line; returns what it prints (the JSON of `list` and `state`), or throws
    /// `ScriptError`, or `GameStopped` when a stop signal came. Blank lines and lines starting with "#" do nothing.
    std::string run(std::string_view line);

    /// Lets `seconds` of game time pass, a frame at a time, and draws the last one.
    void wait(double seconds);

    /// Game time stands still while a request waits for its answer, however long the answer takes. A test that
    /// has made the server silent says so here, and time then runs on while requests wait, so that the game's own
    /// time-outs come.
    void serverSilent(bool silent) { serverSilent_ = silent; }

    Game& game() { return *game_; }

private:
    struct Target {
        GameObject* object = nullptr;  // none for a bare point
        Vec2 point{0};                 // screen point to touch
    };

    Target find(std::string_view named) const;
    Target findShown(std::string_view named) const;
    void checkReachable(const Target& target, std::string_view named) const;
    void tap(const Target& target);
    void hold(const Target& target, double seconds);
    void drag(const Target& from, const Target& to);
    void read();
    void until(std::string_view named);
    std::string list() const;
    // Every frame runs in full, but nobody looks at the screen while a command is carried out: only the frame that
    // ends it is drawn, and a frame that leaves nothing drawn still works out what each camera sees.
    void pass(double seconds, bool drawLast);
    void step(bool drawn);
    void awaitAnswers();
    // The frame that saw a stop signal was the last: everything it stored is on disk.
    static void endIfStopped();
    /// What is waiting for an answer ("a web request", "a game-server request", "the key exchange"), or nothing.
    const char* awaited() const;

    ScriptedClock* clock_ = nullptr;
    std::chrono::duration<double> hangLimit_;
    bool serverSilent_ = false;
    std::unique_ptr<Game> game_;
};

/// The program's `main`: options, then one command a line from standard input.
int scriptMain(int argc, char** argv);

}  // namespace ovandrel

#pragma once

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

/// Plays the whole game without a window, the way a player would touch it: the real scenes, on virtual time at
/// 60 frames a second, through the real hit test. `ovandrel-drive` reads its commands from standard input; tests
/// give them from C++.
class ScriptPlayer {
public:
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
    };

    static constexpr int kFramesPerSecond = 60;
    /// How long `until` waits for its target.
    static constexpr double kUntilLimit = 60;

    explicit ScriptPlayer(Options options);
    ~ScriptPlayer();

    /// Carries out one command line; returns what it prints (the JSON of `list` and `state`), or throws
    /// `ScriptError`. Blank lines and lines starting with "#" do nothing.
    std::string run(std::string_view line);

    /// Lets `seconds` of game time pass, a frame at a time, and draws the last one.
    void wait(double seconds);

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
    bool waitingOnNetwork() const;

    ScriptedClock* clock_ = nullptr;
    bool stalled_ = false;
    std::unique_ptr<Game> game_;
};

/// The program's `main`: options, then one command a line from standard input.
int scriptMain(int argc, char** argv);

}  // namespace ovandrel

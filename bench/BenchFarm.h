#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/ScriptPlayer.h"

namespace ovandrel {
class ScriptedClock;
}

namespace ovandrel::bench {

/// A full farm of a returning player on the real local server, in a data folder of its own: its sheep and plots put
/// in the server's database while the game is closed, the barn's sheep sent there and saved as the player would, and
/// the game started again on it. Every benchmark plays on one.
class BenchFarm {
public:
    /// Real seconds, paced as the window's loop paces them: a frame takes at least a sixtieth of a second.
    struct Arrival {
        double toLoginButtons = 0;
        double loginToFarm = 0;
    };

    static constexpr int kBuildings = 15;

    BenchFarm(int onRanch, int inBarn);
    ~BenchFarm();
    BenchFarm(const BenchFarm&) = delete;
    BenchFarm& operator=(const BenchFarm&) = delete;

    ScriptPlayer& player() { return *player_; }
    const std::filesystem::path& folder() const { return folder_; }
    /// How long the last start took to come to the login buttons and from the login to the farm.
    const Arrival& arrival() const { return arrival_; }
    int sheep() const { return onRanch_ + inBarn_; }

    /// One frame of game work with nothing drawn.
    void work();
    /// One whole frame, drawn, as the script player plays it.
    void frame();
    /// Lets `seconds` of game time pass, drawn.
    void wait(double seconds) { player_->wait(seconds); }
    /// Plays `seconds` as the window's loop does: every frame drawn, and none sooner than a sixtieth of a second after
    /// the one before, so that the workers have the time beside the frames that they have in play.
    void play(double seconds);

    /// The game's own restart, back through the title and the login to the farm.
    void restart();

private:
    void makeAccount();
    void furnish(std::int64_t pid) const;
    void sendToBarn();
    void start();
    void stop();
    void arrive();
    void awaitFlock();
    double pacedUntil(const std::string& name);
    static ScriptedClock& clock();

    int onRanch_;
    int inBarn_;
    std::filesystem::path folder_;
    std::optional<ScriptPlayer> player_;
    Arrival arrival_;
};

}  // namespace ovandrel::bench

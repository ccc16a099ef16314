#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/ScriptPlayer.h"
#include "base/DateTime.h"

namespace ovandrel::testing {

/// A careless player chosen by a seed: it taps, holds and drags what the screen shows, presses the back key, types
/// into the game, waits for minutes and leaves the game to come back minutes or days later, on one data folder. After
/// every step it looks for what a player must never meet: an error in the log, a text key shown instead of its text,
/// the busy overlay left up, or an open panel with no way out. At every return it holds the farm's coins, gems,
/// tickets, sheep, plots and goods against the local server's own records.
class RandomPlayer {
public:
    struct Options {
        std::filesystem::path dataFolder;
        std::uint64_t seed = 1;
        /// Game time to play, in seconds, not counting the time away between runs.
        double playSeconds = 300;
        DateTime start;
    };

    struct Report {
        double playedSeconds = 0;
        double awaySeconds = 0;
        int steps = 0;
        int returns = 0;
        /// What went wrong, each told once, with the steps that led to it.
        std::vector<std::string> faults;
    };

    /// The busy overlay may stay up this long in game time while the server answers.
    static constexpr double kOverlayLimit = 30;

    explicit RandomPlayer(Options options);
    ~RandomPlayer();

    Report play();

private:
    void startGame();
    void makeFarm();
    void signIn();
    void oneStep();
    void tapSomething(bool holding);
    void dragSomething();
    void typeSomething();
    void waitAWhile();
    void leaveAndReturn();
    void tryToClosePanel();
    void settle();

    void checkScreen();
    void checkRecords(const std::string& when);

    double played() const;
    /// A picture of the screen as it is, for a fault that needs to be seen; its file name.
    std::string shot();
    void run(const std::string& line);
    void fault(const std::string& what);
    void pictured(const std::string& what);
    double chance() { return std::uniform_real_distribution<double>(0, 1)(dice_); }
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(dice_); }

    Options options_;
    std::mt19937_64 dice_;
    DateTime now_;
    std::unique_ptr<ScriptPlayer> player_;
    std::set<std::string> textKeys_;
    std::set<std::string> told_;
    std::vector<std::string> recent_;
    std::optional<double> overlaySince_;
    double playedBefore_ = 0;
    std::mutex errorsGuard_;
    std::vector<std::string> errors_;
    Report report_;
};

}  // namespace ovandrel::testing

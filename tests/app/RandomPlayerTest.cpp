/*
 * Plays whole farms with RandomPlayer and turns the faults in its report into test failures. With
 * no environment variables set, the two parameters are the seeds, and a run lasts 45 seconds of
 * game time (0.75 minutes times 60). OVANDREL_RANDOM_SEEDS gives its whole range to the first
 * instance, which plays it seed by seed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/RandomPlayer.h"
#include "base/Log.h"
#include "platform/TempFolder.h"

namespace ovandrel::testing {
namespace {

const DateTime kFirstDay = *DateTime::from(2026, 5, 4, 9, 30, 0);
// Kept short: every return plays the title and the lessons again.
constexpr double kShortRunMinutes = 0.75;

struct SeedRange {
    std::uint64_t first;
    std::uint64_t last;
    double minutes;
};

// OVANDREL_RANDOM_SEEDS=FIRST-LAST and OVANDREL_RANDOM_MINUTES play as many farms for as long as asked, in place of
// the short run's own seed.
SeedRange chosenRange(std::uint64_t seed) {
    SeedRange range{seed, seed, kShortRunMinutes};
    if (const char* seeds = std::getenv("OVANDREL_RANDOM_SEEDS")) {
        const std::string text(seeds);
        const auto dash = text.find('-');
        // With "5-8" the dash is at 1, so first is 5 and last is 8. With "5" there is no dash,
        // substr takes the whole text and last equals first. Text that does not begin with a
        // number makes stoull throw.
        range.first = std::stoull(text.substr(0, dash));
        range.last = dash == std::string::npos ? range.first : std::stoull(text.substr(dash + 1));
    }
    if (const char* minutes = std::getenv("OVANDREL_RANDOM_MINUTES")) range.minutes = std::stod(minutes);
    return range;
}

class RandomPlayerTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomPlayerTest, ACarelessPlayerMeetsNoFaultAndTheFarmMatchesTheServer) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Without this skip both parameters would play the same asked range.
    if (std::getenv("OVANDREL_RANDOM_SEEDS") && GetParam() != 1) GTEST_SKIP() << "the first plays the asked seeds";
    const SeedRange range = chosenRange(GetParam());
    for (std::uint64_t seed = range.first; seed <= range.last; ++seed) {
        // A new folder for each seed keeps one farm's save out of the next.
        TempFolder data;
        RandomPlayer player(
            {.dataFolder = data.path(), .seed = seed, .playSeconds = range.minutes * 60, .start = kFirstDay});
        const RandomPlayer::Report report = player.play();
        logs::info("seed {}: {:.0f} s played, {:.0f} s away, {} steps, {} returns, {} faults", seed,
                   report.playedSeconds, report.awaySeconds, report.steps, report.returns, report.faults.size());
        for (const std::string& fault : report.faults) ADD_FAILURE() << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, RandomPlayerTest, ::testing::Values(1, 2));

}  // namespace
}  // namespace ovandrel::testing

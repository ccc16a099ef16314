/*
 * Builds a populated farm by playing the real game through a ScriptPlayer and writing to the
 * server's database between two runs of it. The constructor registers an account, fills its plots,
 * counters and flock by SQL while no player exists, logs in to move part of the flock to the barn,
 * then starts and logs in again, so the farm handed over was loaded from saved data. start() and
 * stop() own the player's lifetime, and the other steps need a running one. Waiting goes in steps
 * of one game frame and gives up with an exception.
 */
#include "BenchFarm.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "FrameTimer.h"
#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "farm/Sheep.h"
#include "flow/FarmController.h"
#include "platform/Platform.h"
#include "platform/scripted/ScriptedClock.h"
#include "state/SaveData.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/OpenPanelButton.h"

namespace ovandrel::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / ScriptPlayer::kFramesPerSecond;
// Counted in game seconds, so a wait gives up after about 3600 frames however long those take in
// real time.
constexpr double kPatience = 60;
constexpr int kTutorialOver = 12;
constexpr int kLevel = 20;
constexpr int kCoins = 100000;
constexpr int kWelcomeRounds = 3;
constexpr int kBarns = 3;
constexpr int kTopRank = 10;
constexpr int kOtherRank = 5;
constexpr std::string_view kBarn = "BD03";
constexpr std::array<std::string_view, 10> kOtherBuildings{"BD01", "BD02", "BD04", "BD05", "BD06",
                                                           "BD07", "BD08", "BD09", "BD10", "BD11"};
constexpr std::array<std::string_view, 9> kBreeds{"AA01001", "AB01001", "AC01001", "AD01001", "AE01001",
                                                  "AF01001", "AG01001", "AH01001", "AI01001"};

double since(Clock::time_point begun) {
    return std::chrono::duration<double>(Clock::now() - begun).count();
}

// A missing object and one that is hidden by itself or by a parent both count as not showing.
bool shows(const std::string& name) {
    const GameObject* object = GameObject::find(name);
    return object && object->activeInHierarchy();
}

// Empty entries in the save's list are not counted as sheep.
std::size_t flockSize() {
    const auto& sheep = SaveData::instance().Sheeps;
    return static_cast<std::size_t>(std::count_if(sheep.begin(), sheep.end(), [](const auto& each) { return each; }));
}

// mkdtemp writes the unique letters over the X's in place, so the pattern has to be a string of
// our own and holds the folder's real name afterwards.
std::filesystem::path freshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ovandrel-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no folder for the benchmark's farm");
    return pattern;
}

}  // namespace

// The order matters: sendToBarn() needs the flock that arrive() waits for, and the last start and
// arrival load what it saved. They also overwrite the timings of the earlier runs, so arrival()
// tells of the finished farm alone.
BenchFarm::BenchFarm(int onRanch, int inBarn) : onRanch_(onRanch), inBarn_(inBarn), folder_(freshFolder()) {
    makeAccount();
    start();
    arrive();
    sendToBarn();
    stop();
    start();
    arrive();
}

// The game is closed before its folder goes, and a failed removal is ignored, since a destructor
// must not throw.
BenchFarm::~BenchFarm() {
    player_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

// Registers through the game's own screens, since the player's id, which keys the rows that
// furnish() writes, exists only after that.
void BenchFarm::makeAccount() {
    start();
    player_->run("until loginRegister");
    player_->run("tap loginRegister");
    player_->run("until passClose");
    player_->run("tap passClose");
    player_->run("until nameLabel");
    std::string digits = SaveData::instance().playerID;
    // std::stoll stops at the first character that is no digit, so "1.234" would be read as 1 if
    // the dots stayed.
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const std::int64_t pid = std::stoll(digits);
    stop();
    furnish(pid);
}

// Fifteen buildings, three of them barns with room for thirty, and the flock, newest first as the farm lists them.
void BenchFarm::furnish(std::int64_t pid) const {
    SQLite::Database db((folder_ / "server" / "server.sqlite").string(), SQLite::OPEN_READWRITE);
    for (int position = 0; position < kBuildings; ++position) {
        SQLite::Statement set(db, "UPDATE plot SET type = ?, rank = ? WHERE pid = ? AND pos = ?");
        const bool barn = position > 0 && position <= kBarns;
        // Position 0 takes the first other building, positions 1 to 3 are barns, and the rest go
        // on from the second: position 4 gives index 1, BD02. The list wraps around, so position
        // 13 gives index 10 % 10 = 0, BD01 again.
        const std::size_t other = static_cast<std::size_t>(position > kBarns ? position - kBarns : 0);
        set.bind(1, std::string(barn ? kBarn : kOtherBuildings[other % kOtherBuildings.size()]));
        set.bind(2, barn ? kTopRank : kOtherRank);
        set.bind(3, pid);
        set.bind(4, position);
        set.exec();
    }
    for (const auto& [key, value] :
         {std::pair{"coin", kCoins}, {"tutorialStage", kTutorialOver}, {"playerLvl", kLevel}}) {
        // A counter that the account already has keeps its position and gets the new value; a
        // missing one goes to the end of the book. The numbered parameters let one bind of the pid
        // serve all its uses.
        SQLite::Statement put(db,
                              "INSERT INTO counter (pid, book, key, value, position) VALUES (?1, 'stats', ?2, ?3, "
                              "(SELECT COALESCE(MAX(position), 0) + 1 FROM counter WHERE pid = ?1 AND book = 'stats')) "
                              "ON CONFLICT (pid, book, key) DO UPDATE SET value = excluded.value");
        put.bind(1, pid);
        put.bind(2, key);
        put.bind(3, value);
        put.exec();
    }
    for (int i = 0; i < sheep(); ++i) {
        SQLite::Statement add(db,
                              "INSERT INTO pet (pid, type, rank, gender, status, name, born) "
                              "VALUES (?, ?, 1, ?, ?, '', strftime('%s', 'now'))");
        add.bind(1, pid);
        add.bind(2, std::string(kBreeds[static_cast<std::size_t>(i) % kBreeds.size()]));
        add.bind(3, i % 2);
        add.bind(4, Sheep::kAdult);
        add.exec();
    }
}

// The sheep past the ranch's share go to the barn, as a player sends them, and the farm is saved.
void BenchFarm::sendToBarn() {
    int seen = 0;
    for (const auto& each : SaveData::instance().Sheeps) {
        if (!each) continue;
        // The count goes up after the comparison: with a ranch share of 10, the sheep counted 0 to
        // 9 stay and the eleventh is the first to move.
        if (seen++ >= onRanch_) each->zone = 1;
    }
    SaveData::save();
    player_->wait(2);
}

// Times the making of the game itself; arrive() adds the wait for the login buttons to this
// figure, so the two must run in this order. The engine is new with each player, so the timer is
// attached again each time.
void BenchFarm::start() {
    const auto begun = Clock::now();
    player_.emplace(ScriptPlayer::Options{.dataFolder = folder_.string(), .language = "en"});
    FrameTimer::watch(player_->game().engine());
    arrival_.toLoginButtons = since(begun);
}

void BenchFarm::stop() {
    player_.reset();
}

void BenchFarm::arrive() {
    arrival_.toLoginButtons += pacedUntil("loginNormal");
    player_->run("tap loginNormal");
    arrival_.loginToFarm = pacedUntil("nameLabel");
    // Waits outside the timing: loginToFarm ends when the label shows, not when the last sheep is
    // in.
    awaitFlock();
    // The welcome back (the day's check-in, the mail) is read and put aside.
    for (int round = 0; round < kWelcomeRounds; ++round) {
        player_->wait(1);
        player_->run("read");
        if (ConfirmationWindow::instance() && ConfirmationWindow::instance()->open())
            ConfirmationWindow::Confirm(false);
    }
    OpenPanelButton::Open(nullptr);
    player_->wait(1);
}

void BenchFarm::awaitFlock() {
    for (double waited = 0; flockSize() < static_cast<std::size_t>(sheep()); waited += kFrame) {
        if (waited > kPatience) throw std::runtime_error("the farm never brought its whole flock in");
        player_->wait(kFrame);
    }
}

// Adds up real time, with each frame counted as at least one sixtieth of a second: frames of 5 ms
// and 30 ms give 16.7 + 30 = 46.7 ms. The patience is measured in game time instead, and running
// out of it throws.
double BenchFarm::pacedUntil(const std::string& name) {
    double paced = 0;
    for (double waited = 0; !shows(name); waited += kFrame) {
        if (waited > kPatience) throw std::runtime_error(name + " never showed");
        const auto begun = Clock::now();
        player_->wait(kFrame);
        paced += std::max(since(begun), kFrame);
    }
    return paced;
}

void BenchFarm::play(double seconds) {
    for (double played = 0; played < seconds; played += kFrame) {
        const auto begun = Clock::now();
        player_->wait(kFrame);
        // Sleeps only for what is left of the frame. A late frame is followed at once by the next,
        // and the lost time is not caught up.
        std::this_thread::sleep_until(begun + std::chrono::duration<double>(kFrame));
    }
}

void BenchFarm::work() {
    // The clock moves by the same step that the engine is given, so code that reads the time and
    // code that takes the step agree.
    clock().advance(kFrame);
    player_->game().engine().runFrame(static_cast<float>(kFrame));
}

void BenchFarm::frame() {
    clock().advance(kFrame);
    player_->game().frame(static_cast<float>(kFrame));
}

void BenchFarm::restart() {
    if (FarmController* farm = FarmController::instance()) farm->Restart();
    // Assigned, not added as in arrive(), because no start() has put a first part into it.
    arrival_.toLoginButtons = pacedUntil("loginNormal");
    player_->run("tap loginNormal");
    arrival_.loginToFarm = pacedUntil("nameLabel");
    awaitFlock();
    OpenPanelButton::Open(nullptr);
}

ScriptedClock& BenchFarm::clock() {
    // The cast to a reference throws std::bad_cast if the current platform runs on another kind of
    // clock.
    return dynamic_cast<ScriptedClock&>(Platform::current().clock);
}

}  // namespace ovandrel::bench

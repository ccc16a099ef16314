/*
 * Runs the real game against a local server through two relays and checks that it recovers when
 * they spoil the traffic. RelayedServer owns the server and the relays; RoughConnectionTest adds a
 * ScriptPlayer that has already logged in to a new farm, and collects the errors logged from then
 * on. A test sets a fault mode, taps about, lets traffic pass again and waits for the overlays to
 * go. ServerHangTest uses the relays without the fixture, because there the login itself must
 * fail.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/FaultyProxy.h"
#include "app/ScriptPlayer.h"
#include "base/BuildSettings.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "localserver/LocalServer.h"
#include "platform/TempFolder.h"
#include "server/GameServer.h"
#include "ui/UiRoot.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/Loading.h"

namespace ovandrel::testing {
namespace {

using MorVaneLogin::GameServer;
using Mode = FaultyProxy::Mode;

constexpr const char* kLoopback = "127.0.0.1";
// The tapping loop waits half a second after a tap, so a spoiled spell lasts at least 6 seconds of
// game time.
constexpr int kTapsWhileBroken = 12;
// After the network mends, the game has this long in game time to take every overlay down.
constexpr double kRecoveryLimit = 120;

/// A local server that the game reaches only through two relays, for its lines and its pages, which a test can
/// spoil.
class RelayedServer {
public:
    // The order matters: SDL reads the driver names when it starts, and the server takes its
    // settings from BuildSettings::current(), so the default file is installed before the server
    // is built.
    RelayedServer(const std::filesystem::path& folder) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        BuildSettings::install(BuildSettings::load(BuildSettings::defaultFile()));
        server = std::make_unique<LocalServer>(LocalServer::Options{
            .dataFolder = folder,
            .resources = Resources::root(),
            .settings = ServerSettings::fromBuild(BuildSettings::current()),
        });
        server->start();
        // The relays are built from the ports the server reports, so they come after start().
        lines = std::make_unique<FaultyProxy>(kLoopback, server->port());
        pages = std::make_unique<FaultyProxy>(kLoopback, server->webPort());
    }
    // The relays go first, so that nothing still forwards to the server while it stops.
    ~RelayedServer() {
        lines.reset();
        pages.reset();
        server->stop();
    }

    // Gives the game the relays' ports, not the server's own. With the server's ports the game
    // would go round the relays and spoil() would have no effect on it.
    ScriptPlayer::Options playerOptions(const std::filesystem::path& folder) const {
        return {
            .dataFolder = folder.string(),
            .seed = 3,
            .server = std::string(kLoopback) + ":" + std::to_string(lines->port()),
            .webAddress = "http://" + std::string(kLoopback) + ":" + std::to_string(pages->port()),
        };
    }
    void spoil(Mode mode) {
        lines->setMode(mode);
        pages->setMode(mode);
    }

    std::unique_ptr<LocalServer> server;
    std::unique_ptr<FaultyProxy> lines;
    std::unique_ptr<FaultyProxy> pages;
};

/// The game on a new farm, against a relayed local server of its own.
class RoughConnectionTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so data must stay above relay, whose
    // folder lies inside it. The player needs the relays' ports and so comes last.
    RoughConnectionTest() : relay(data / "server") {
        player = std::make_unique<ScriptPlayer>(relay.playerOptions(data / "game"));
        logs::setObserver([this](logs::Level level, std::string_view line) {
            // The line is a view that may not outlive the call, so its text is copied into errors.
            if (level == logs::Level::error) errors.emplace_back(line);
        });
        player->run("until loginRegister");
        player->run("tap loginRegister");
        player->run("until passClose");
        player->run("tap passClose");
        player->run("until nameLabel");
    }

    // The observer holds a pointer to this fixture, and errors is destroyed before player, so the
    // observer is removed first. The game then ends while its relays and server still run.
    ~RoughConnectionTest() override {
        logs::setObserver({});
        player.reset();
    }

    // A stalled network answers nothing, so game time runs on while requests wait and the game's time-outs come.
    void spoil(Mode mode) {
        relay.spoil(mode);
        // Every mode but stall clears the flag, pass included, so mending the network needs no
        // second call.
        player->serverSilent(mode == Mode::stall);
    }

    static double gameTime() { return Engine::instance().time().unscaledNow(); }

    // Taps whatever takes touches, as an impatient player does while the network fails.
    void tapAround(unsigned seed) {
        // A fixed seed gives the same run of picks, though what they hit depends on what is shown
        // at that moment.
        std::mt19937 dice(seed);
        for (int tap = 0; tap < kTapsWhileBroken; ++tap) {
            std::vector<Vec2> points;
            for (const UiRoot::ShownItem& item : UiRoot::shownItems())
                if (item.takesTouches) points.push_back(item.box.centre());
            // With nothing to touch, a turn passes as a one-second wait. This also keeps the
            // distribution below from getting an upper bound of size() - 1 on an empty list, which
            // would wrap round to a huge number.
            if (points.empty()) {
                player->wait(1);
                continue;
            }
            const Vec2 at = points[std::uniform_int_distribution<std::size_t>(0, points.size() - 1)(dice)];
            player->run("tap " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)));
            player->wait(0.5);
        }
    }

    // Waits for the busy overlay to come down, answering any alert as a player would.
    bool overlaysComeDown() {
        // Looks up to 120 times, a second of game time apart. An alert confirmed in this look
        // still counts as up, so success needs a later look that finds neither overlay nor alert.
        for (double waited = 0; waited < kRecoveryLimit; waited += 1) {
            const bool busy = Loading::instance() && Loading::instance()->showing();
            const bool asking = ConfirmationWindow::instance() && ConfirmationWindow::instance()->open();
            if (asking) ConfirmationWindow::Confirm(true);
            if (!busy && !asking) return true;
            player->wait(1);
        }
        return false;
    }

    TempFolder data;
    RelayedServer relay;
    std::unique_ptr<ScriptPlayer> player;
    std::vector<std::string> errors;
};

// The faults run one after another on the same game, so each starts from whatever screen the taps
// before it left.
TEST_F(RoughConnectionTest, EveryOverlayComesDownOnceTheNetworkMends) {
    const struct {
        Mode mode;
        const char* name;
    } faults[] = {{Mode::refuse, "refused"}, {Mode::stall, "stalled"}, {Mode::cut, "cut"}, {Mode::dribble, "dribbled"}};
    unsigned seed = 1;
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        spoil(fault.mode);
        tapAround(seed++);
        spoil(Mode::pass);
        EXPECT_TRUE(overlaysComeDown()) << "an overlay stayed up after the connections were " << fault.name;
        // Errors are reported and cleared within the loop, so that the trace names the fault that
        // caused them.
        for (const std::string& line : errors) ADD_FAILURE() << "error logged: " << line;
        errors.clear();
    }
    // The game speaks to its server again.
    bool answered = false;
    // Overlays that are down do not prove that requests work, so one is sent and must return
    // without an error. An answer that carries an error leaves answered false, and the test fails
    // after 30 seconds of waiting.
    GameServer::statsQuery({MorVaneLogin::StatsAction::earn, "coin", 1},
                           [&answered](auto error, auto) { answered = !error; });
    for (int second = 0; second < 30 && !answered; ++second) player->wait(1);
    EXPECT_TRUE(answered);
}

// The lag goes through spoil(), which leaves serverSilent false, so the player is expected to hold
// game time until the answer comes. The loop allows three frames at most: if game time ran on
// during the lag, the answer would miss them.
TEST_F(RoughConnectionTest, GameTimeStandsStillWhileTheServerTakesItsTimeToAnswer) {
    spoil(Mode::lag);
    const double asked = gameTime();
    bool answered = false;
    GameServer::statsQuery({MorVaneLogin::StatsAction::earn, "coin", 1},
                           [&answered](auto error, auto) { answered = !error; });
    for (int frame = 0; frame < 3 && !answered; ++frame) player->wait(1.0 / ScriptPlayer::kFramesPerSecond);
    EXPECT_TRUE(answered) << "a slow answer reached the game only after its own time-out";
    EXPECT_LT(gameTime() - asked, 0.1) << "game time ran on while the answer was on its way";
}

// Spoils the relay directly and so never tells the player that the server is silent, unlike the
// fixture's spoil(). The silence is then a hang, reported by an exception after hangSeconds.
TEST(ServerHangTest, AServerThatNeverAnswersFailsAtOnceSayingWhatWaited) {
    TempFolder data;
    RelayedServer relay(data / "server");
    relay.spoil(Mode::stall);
    ScriptPlayer::Options options = relay.playerOptions(data / "game");
    options.hangSeconds = 0.5;
    try {
        // The constructor stands inside the try as well, so the hang may show there or in run().
        ScriptPlayer player(options);
        player.run("until loginRegister");
        ADD_FAILURE() << "the title showed with a silent server";
    } catch (const ServerHang& hang) {
        EXPECT_NE(std::string(hang.what()).find("had no answer after"), std::string::npos) << hang.what();
    }
}

}  // namespace
}  // namespace ovandrel::testing

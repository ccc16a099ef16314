/*
 * Plays the plot field from buying land to a finished building and checks the pictures, markers,
 * countdowns and server records along the way. A purchase or construction goes through taps and
 * the server's answer, and the plot's look follows the server's record. Some tests edit that
 * record directly and must then refresh the plot themselves. One group restarts the game on the
 * same data folder to see a construction survive, and another repeats the layout checks on several
 * screen sizes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "PlotFarm.h"
#include "app/ScriptPlayer.h"
#include "base/DateTime.h"
#include "base/Json.h"
#include "base/NumberFormat.h"
#include "economy/buildings/BuildTable.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "platform/TempFolder.h"
#include "state/SaveData.h"
#include "ui/Label.h"
#include "ui/text/TextLayout.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/NameTagLabel.h"
#include "widgets/OpenPanelButton.h"

namespace ovandrel {
namespace {

using testing::PlotFarm;

// Adds nothing to the farm; it gives these tests a suite name of their own.
class PlotFieldTest : public PlotFarm {};

const std::string kLandNew = "Art/Buildings/Land/landNew.svg";
const std::string kLandEmpt = "Art/Buildings/Land/landEmpt.svg";
const std::string kLocked = "Art/Buildings/Land/locked.svg";

TEST_F(PlotFieldTest, ANewFarmShowsItsHomeItsEmptyPlotLandForSaleAndLockedLand) {
    EXPECT_EQ(standingOn(0), "Art/Buildings/BD01_low.svg");
    EXPECT_EQ(groundOf(1), kLandEmpt);
    EXPECT_EQ(standingOn(1), "");
    // Plots 2 to 4 are for sale from the start, while those from 5 on are locked and carry no
    // marker.
    for (int id : {2, 3, 4}) {
        EXPECT_EQ(groundOf(id), kLandNew) << id;
        EXPECT_EQ(markerOf(id), Marker::coinPost) << id;
        // On land for sale the plot's effect is the price post, which bears the label.
        const NameTagLabel* price = plot(id).effect->getComponent<NameTagLabel>();
        ASSERT_NE(price, nullptr) << id;
        EXPECT_EQ(price->label()->text(), NumberFormat::N0(std::int64_t{plot(id).upgradeCost.amount}))
            << "the post says what the land costs";
        EXPECT_GE(price->label()->shownFontSize(), kSmallestReadableText) << id;
    }
    for (int id = 5; id < BuildController::kPlots; ++id) {
        EXPECT_EQ(groundOf(id), kLocked) << id;
        EXPECT_EQ(markerOf(id), Marker::none) << id;
    }
    play("tap plot6");
    EXPECT_FALSE(ConfirmationWindow::instance()->open()) << "a locked plot ignores taps";
}

TEST_F(PlotFieldTest, BoughtLandLosesItsPostAndOffersTheCatalogue) {
    advance(2, 1);
    const int coins = SaveData::instance().coin;
    buyLand(2);
    EXPECT_EQ(SaveData::instance().coin, coins - 1000);
    EXPECT_EQ(record(2).type, BuildTable::kEmptyLand);
    EXPECT_EQ(groundOf(2), kLandEmpt);
    EXPECT_EQ(markerOf(2), Marker::none);
    EXPECT_FALSE(loadingShows());
    EXPECT_EQ(redTexts(), std::vector<std::string>{"New land is yours!"});

    play("tap plot2");
    EXPECT_EQ(OpenPanelButton::activePanel(), GameObject::find("buildPanel"));
    // Building types start at 2 here because BD01 is the home that already stands on plot 0.
    // Numbers below ten get a leading zero: 2 gives BD02 and 10 gives BD10.
    for (int type = 2; type <= BuildTable::kBuildingTypes; ++type) {
        const std::string card = (type < 10 ? "BD0" : "BD") + std::to_string(type);
        Label* name = GameObject::find(card)->transform().find("name")->gameObject().getComponent<Label>();
        EXPECT_GE(name->shownFontSize(), kSmallestReadableText) << name->text();
    }
}

TEST_F(PlotFieldTest, LandThePlayerCannotAffordIsRefusedBeforeAnythingIsSent) {
    advance(2, 1);
    // This purchase takes 1,000 coins and leaves too few for the next plot, so the refusal below
    // concerns money and nothing else.
    buyLand(2);
    play("tap plot3");
    play("tap yes");
    // No time passes between the two purchases, so the first text is still floating when the
    // refusal joins it.
    EXPECT_EQ(redTexts(), (std::vector<std::string>{"New land is yours!", "Not enough coins!"}));
    EXPECT_FALSE(loadingShows());
    EXPECT_EQ(markerOf(3), Marker::coinPost);
    // The server's record is unchanged, which shows that the refusal came before any request.
    EXPECT_EQ(record(3).upgrade, 0);
}

TEST_F(PlotFieldTest, AConstructionCountsDownOverItsSiteAndWaitsForATapToComplete) {
    startBuilding(1, "BD02");
    EXPECT_EQ(standingOn(1), "Art/Buildings/underConst.svg");
    EXPECT_EQ(markerOf(1), Marker::hammer);
    // Half a second has already gone by, yet the full ten seconds show, because a begun second
    // counts as a whole one.
    EXPECT_EQ(countdowns(), std::vector<std::string>{"00:00:10"});
    EXPECT_EQ(SaveData::instance().coin, 700);
    EXPECT_EQ(OpenPanelButton::activePanel(), nullptr) << "the catalogue closed";

    // About 4.5 seconds have now passed, so some 5.5 remain and show as 6. The seven seconds after
    // that carry the clock past its end.
    player.wait(4);
    EXPECT_EQ(countdowns(), std::vector<std::string>{"00:00:06"});
    player.wait(7);
    EXPECT_EQ(markerOf(1), Marker::done);
    EXPECT_TRUE(countdowns().empty());
    EXPECT_EQ(record(1).type, BuildTable::kEmptyLand) << "the countdown alone completes nothing";

    // Completion is a request of its own, sent by this tap, and the building's picture replaces
    // the site only after the answer.
    play("tap plot1");
    player.wait(0.5);
    EXPECT_EQ(record(1).type, "BD02");
    EXPECT_EQ(standingOn(1), "Art/Buildings/BD02_low.svg");
    EXPECT_EQ(markerOf(1), Marker::none);
    EXPECT_TRUE(countdowns().empty());
    EXPECT_EQ(redTexts(), std::vector<std::string>{"Construction complete!"});
}

TEST_F(PlotFieldTest, RefreshingAPlotLeavesOneMarkerOneTagAndOneClock) {
    startBuilding(1, "BD02");
    // Each refresh rebuilds the plot's look during a running construction, so a leftover marker,
    // tag or clock would show up as a second one.
    for (int again = 0; again < 3; ++again) controller().UpdateBuilding(1);
    player.wait(0.1);
    EXPECT_EQ(countdowns().size(), 1u);
    int hammers = 0;
    // Counts the plot's direct children by name; each comparison adds 1 or 0.
    for (std::size_t i = 0; i < plot(1).transform().childCount(); ++i) {
        hammers += plot(1).transform().child(i).gameObject().name() == "hammer";
    }
    EXPECT_EQ(hammers, 1);
    const std::string before = countdowns().front();
    player.wait(3);
    ASSERT_EQ(countdowns().size(), 1u);
    // From position 6 on, HH:MM:SS holds the seconds, so 00:00:10 gives 10. The minutes can be
    // ignored because the whole construction lasts ten seconds. Two clocks would take off more
    // than 3 in this time.
    EXPECT_EQ(std::stoi(before.substr(6)) - std::stoi(countdowns().front().substr(6)), 3) << "a single clock ticks";
}

TEST_F(PlotFieldTest, ABuildingOpensThePanelRegisteredForItsTypeOrTheGenericPanel) {
    // The record is edited in place on the server's list to skip the purchase and the
    // construction. The plot does not notice by itself, hence the refresh that follows.
    Build& mill = GameServer::BuildList()[1];
    mill.type = "BD04";
    mill.status = BuildController::kIdle;
    controller().UpdateBuilding(1);
    EXPECT_EQ(standingOn(1), "Art/Buildings/BD04_low.svg");
    play("tap plot1");
    // No panel is registered for this type yet, so the generic one must open.
    EXPECT_EQ(OpenPanelButton::activePanel(), GameObject::find("genericBuilding"));

    GameObject& own = GameObject::create("millPanel", GameObject::find("panels")->transform());
    // From here on a tap on this type of building opens the new panel; registering needs no
    // refresh of the plot.
    BuildController::registerPanel("BD04", own);
    play("tap close");
    play("tap plot1");
    EXPECT_EQ(OpenPanelButton::activePanel(), &own);
}

/// The same farm played over two runs of the game on one data folder, the second some time after the first.
class ReturningFarmTest : public ::testing::Test {
protected:
    using GameServer = MorVaneLogin::GameServer;

    /// A barn under construction on plot 1; the server's time when the game was left.
    DateTime leaveDuringABarnsConstruction() {
        // The first run is given no time, while the return passes the moment at which the game is
        // opened again.
        start(std::nullopt);
        // Registers a new account and reads the greeting. The until steps wait for a control to
        // appear before it is tapped.
        for (const char* line : {"until loginRegister", "tap loginRegister", "until passClose", "tap passClose",
                                 "until tutorial", "until dialogLabel", "read"}) {
            player->run(line);
        }
        OpenPanelButton::Open(nullptr);
        player->run("until nameLabel");
        testing::advance(*player, 2, 3);
        testing::earn(*player, 1000);
        // Worked out before the purchase, so the return can compare the balance from the server
        // with what the barn should have left.
        coinsLeft = SaveData::instance().coin - kBarnPrice;
        for (const char* line : {"tap build", "wait 1", "tap plot1", "tap BD03", "tap buyBuilding", "tap yes"}) {
            player->run(line);
        }
        player->wait(3);
        // The time must be read while the game still runs. Destroying the player then ends the
        // first run, and only the data folder carries over.
        const DateTime left = GameServer::ServerTime();
        player.reset();
        return left;
    }

    void comeBack(DateTime at) {
        start(at);
        // The account exists by now, so this run logs in and does not register.
        for (const char* line : {"until loginNormal", "tap loginNormal", "until nameLabel"}) player->run(line);
        EXPECT_EQ(SaveData::instance().coin, coinsLeft) << "the server charged what the game paid";
        // The day's check-in greets a player who is past the first steps.
        for (const char* line : {"wait 1", "read", "tap build", "wait 1"}) player->run(line);
    }

    static const Building& site() { return *BuildController::instance()->buildings[1]; }
    static double secondsLeft() { return BuildController::secondsLeft(GameServer::BuildList()[1]); }

    void start(std::optional<DateTime> at) {
        // Replaces the player with a new one on the same folder, so the second run finds the first
        // one's data.
        player.emplace(ScriptPlayer::Options{.dataFolder = data.path().string(), .language = "en", .at = at});
    }

    static constexpr double kBarnSeconds = 300;
    static constexpr int kBarnPrice = 1500;
    int coinsLeft = 0;
    // Declared before the player so that it is destroyed after it: the game must be gone before
    // its folder object is.
    testing::TempFolder data;
    std::optional<ScriptPlayer> player;
};

TEST_F(ReturningFarmTest, AConstructionGoesOnAcrossARestart) {
    // Leaves about three seconds into the construction and returns a minute later.
    comeBack(leaveDuringABarnsConstruction().addSeconds(60));
    EXPECT_EQ(site().marker(), Building::Marker::hammer);
    const double left = secondsLeft();
    EXPECT_GT(left, 0);
    // At most 300 - 60 = 240 seconds can remain; the seconds before leaving and those spent
    // logging in bring it strictly below that.
    EXPECT_LT(left, kBarnSeconds - 60);
    const GameObject* tag = GameObject::find("timerTag");
    ASSERT_NE(tag, nullptr);
    const std::string shown = tag->getComponentInChildren<Label>()->text();
    // Turns HH:MM:SS into seconds: 00:03:45 gives 0 + 180 + 45 = 225.
    const int seconds =
        std::stoi(shown.substr(0, 2)) * 3600 + std::stoi(shown.substr(3, 2)) * 60 + std::stoi(shown.substr(6));
    // The tag shows whole seconds and changes once a second, so it may differ from the exact time
    // by a little over one.
    EXPECT_NEAR(seconds, left, 1.5) << shown;
    const Camera& world = *BuildController::instance()->worldCamera;
    const Camera& interface = *BuildController::instance()->UiCamera;
    const Vec3 hammer = site().effect->transform().position();
    // The hammer belongs to the world and the tag to the interface, each with its own camera.
    // Their positions can only be compared once both are turned into screen points.
    const Vec3 above = world.worldToScreenPoint(hammer + Vec3(0, 2.2f, 0));
    const Vec3 tagOnScreen = interface.worldToScreenPoint(tag->transform().position());
    EXPECT_NEAR(tagOnScreen.x, above.x, 1) << "the tag floats 2.2 units above the hammer";
    EXPECT_NEAR(tagOnScreen.y, above.y, 1);

    // A single gem buys the rest of the construction: tapping the unfinished site asks, yes spends
    // the gem, and the barn stands at once.
    testing::earn(*player, 0, 1);
    player->run("tap plot1");
    player->run("tap yes");
    player->wait(0.5);
    EXPECT_EQ(GameServer::BuildList()[1].type, "BD03");
    EXPECT_EQ(SaveData::instance().gem, 0);
}

TEST_F(ReturningFarmTest, AConstructionThatEndedWhileAwayShowsItsDoneMarkerAtOnce) {
    // The construction had already run for a few seconds when the game was left, so a full 300
    // seconds away takes it past its end.
    comeBack(leaveDuringABarnsConstruction().addSeconds(kBarnSeconds));
    EXPECT_EQ(site().marker(), Building::Marker::done);
    EXPECT_EQ(GameObject::find("timerTag"), nullptr);
}

/// The plot field on the narrowest, the design and the widest shapes that the game fills.
class PlotShapeTest : public PlotFarm, public ::testing::WithParamInterface<Vec2> {
protected:
    // The screen size has to reach the farm's constructor, because the game is started there; the
    // parameter is already available at that point.
    PlotShapeTest() : PlotFarm("en", GetParam()) {}

    struct Shown {
        std::string name;
        Rect box;
    };
    /// Where plot `id` shows, with its ground and its building, in interface units.
    static Rect onScreen(int id) {
        const Camera& camera = *Camera::main();
        Rect box;
        for (const Renderer* renderer : plot(id).gameObject().getComponentsInChildren<Renderer>()) {
            const Bounds bounds = renderer->bounds();
            const Vec2 a(camera.worldToScreenPoint(bounds.min));
            const Vec2 b(camera.worldToScreenPoint(bounds.max));
            // Joining two rectangles of no size, one at each corner, gives proper bounds whichever
            // corner lies lower or further left on the screen.
            const Rect piece = Rect{a, a}.united({b, b});
            // The first piece replaces the empty box and is not joined to it, so the box's initial
            // corner at its default position cannot stretch the result. Renderers that cover
            // nothing are left out.
            if (!piece.empty()) box = box.empty() ? piece : box.united(piece);
        }
        return box;
    }
    /// What the interface shows, by name, in interface units.
    std::vector<Shown> shown() {
        std::vector<Shown> all;
        const Json list = Json::parse(play("list"));
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The four numbers are the box's lower corner followed by its upper corner.
            const Json box = list[i]["box"];
            all.push_back({list[i]["name"].asString(),
                           {{box[0].asFloat(), box[1].asFloat()}, {box[2].asFloat(), box[3].asFloat()}}});
        }
        return all;
    }
};

TEST_P(PlotShapeTest, EveryPlotPricePostAndCountdownStandsClearOfTheDisplayOverAFieldThatFillsTheScreen) {
    advance(2, 1);
    // Pays for the land on plot 2 on top of what the building on plot 1 costs. Of the three plots
    // for sale, two then keep their price posts.
    earn(1000);
    buyLand(2);
    startBuilding(1, "BD02");
    ASSERT_EQ(countdowns().size(), 1u);

    // The names that make up the fixed display. The list also holds the tags over the plots, which
    // must be kept apart because they are tested against these.
    const std::set<std::string> display{"playerCard", "coin",     "coinIcon", "gem",      "gemIcon",  "shop",
                                        "feed",       "build",    "mission",  "mail",     "settings", "rankings",
                                        "helpdesk",   "trophies", "gallery",  "zoneDown", "zoneUp"};
    std::vector<Shown> onDisplay;
    std::vector<Shown> onField;
    for (const Shown& each : shown()) {
        if (display.contains(each.name)) onDisplay.push_back(each);
        if (each.name == "priceTag" || each.name == "timerTag") onField.push_back(each);
    }
    // Plots belong to the world, so their boxes are computed from their renderers and added to
    // those of the tags.
    for (int id = 0; id < BuildController::kPlots; ++id) onField.push_back({"plot" + std::to_string(id), onScreen(id)});
    EXPECT_GE(onDisplay.size(), 10u) << "the top band, the bar and the way back stay";
    // Guards the loops below: if a tag were missing from the list, they would pass without having
    // checked it.
    EXPECT_EQ(onField.size(), BuildController::kPlots + 3u) << "the plots, two price posts and a countdown";
    const Rect screen{{0, 0}, Screen::size()};
    for (const Shown& part : onField) {
        // Cutting a box at the screen's edges leaves its size unchanged only when it lies wholly
        // inside.
        EXPECT_EQ(screen.intersection(part.box).size(), part.box.size()) << part.name << " lies on the screen";
        for (const Shown& over : onDisplay)
            EXPECT_FALSE(part.box.overlaps(over.box)) << part.name << " under " << over.name;
    }

    const Camera& camera = *GameObject::find("World Camera")->getComponent<Camera>();
    const GameObject& field = *GameObject::find("Plots/field.svg");
    // The art is centred on its object's position, so its edges lie half its size away on either
    // side. It is compared with the camera's view in world units.
    const Rect art = Rect::around(Vec2(field.transform().position()), field.getComponent<Sprite>()->size());
    const Rect view = camera.viewRect();
    EXPECT_LE(art.min.x, view.min.x) << "the field's art reaches past the screen's left";
    EXPECT_GE(art.max.x, view.max.x) << "and its right";

    play("tap zoneDown");
    player.wait(kGlide);
    // The tap throws if the button cannot be reached, so this shows that the glide back has ended
    // with the button in place.
    EXPECT_NO_THROW(play("tap settings")) << "the side buttons are back on the ranch";
}

INSTANTIATE_TEST_SUITE_P(Shapes, PlotShapeTest, ::testing::Values(Vec2(540, 960), Vec2(720, 1280), Vec2(768, 1024)),
                         [](const ::testing::TestParamInfo<Vec2>& shape) {
                             // Test names may hold only letters, digits and underscores, so the
                             // sizes are cut to whole numbers to avoid a decimal point: 540 by 960
                             // becomes 540x960.
                             return std::to_string(int(shape.param.x)) + "x" + std::to_string(int(shape.param.y));
                         });

}  // namespace
}  // namespace ovandrel

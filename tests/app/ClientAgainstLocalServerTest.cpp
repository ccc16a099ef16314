/*
 * Runs the game's static client calls against a local server and checks what the client's caches
 * hold afterwards. The fixture copies those caches into a `FarmView`, and `relogin` refills them
 * from the server. A check made before a fresh login therefore speaks of the client's own
 * bookkeeping, and one made after it of the server's. Steps within a test build on the balances,
 * items and clock left by earlier steps, so their order matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "app/LocalServerLink.h"
#include "server/GameServer.h"
#include "server/NetworkManager.h"
#include "server/TcpForm.h"

namespace ovandrel {
namespace {

using namespace MorVaneLogin;

// Values of a pet's status. A sheep in the breeding room carries 100 plus the plot's id instead.
constexpr int kAdult = 1;
constexpr int kGhost = 4;

/// What a farm looks like from the client's caches; compared before and after a restart or a refusal.
struct FarmView {
    // Currencies, experience, level and tutorial stage, by their keys in the player's stats.
    std::map<std::string, int> stats;
    // Id, type and status, sorted by `farm` so that the order in the cache does not count.
    std::vector<std::tuple<int, std::string, int>> pets;
    // Id, type, rank and status in the client's own order, so a changed order of plots counts as a
    // difference.
    std::vector<std::tuple<int, std::string, int, int>> plots;
    // The whole item list as text, so that a change in any entry shows.
    std::string items;
    // Mail id, whether it is read and whether its attachment is collected.
    std::vector<std::tuple<int, bool, bool>> mail;
};

/// The game's own server client, as the game calls it, against the game's own server over loopback: one account
/// through every request, a restart of the server on the same data folder, and the refusals.
class ClientAgainstLocalServerTest : public LocalServerLink {
protected:
    /// Stops the server and starts a new one on the same folder; the game starts afresh too.
    void restart() {
        stopServer();
        // The client is released between the two servers, so that what is read after `signIn`
        // comes from the new server and not from old caches.
        GameServer::Release();
        startServer();
        signIn();
    }

    /// A quick login on the open session, which replaces the caches with the server's farm.
    void relogin() {
        const Answer login = request([](auto cb) { GameServer::qlogin("Ovander", "en", cb); });
        // A failed assertion leaves only this helper; the test that called it goes on.
        ASSERT_FALSE(login.error) << *login.error;
        // The mail is asked for as well, because `farm` takes it into the comparison.
        ok([](auto cb) { GameServer::getMail(cb); });
    }

    /// As the life-stage pass grows a lamb: the cached pet first, then the server.
    void grow(int id) {
        ok([&](auto cb) { GameServer::petQuery({PetAction::updateStatus, id, kAdult}, cb); });
    }

    // Compares part by part, so that a failure names the part that differs.
    static void expectSame(const FarmView& seen, const FarmView& expected) {
        EXPECT_EQ(seen.stats, expected.stats);
        EXPECT_EQ(seen.pets, expected.pets);
        EXPECT_EQ(seen.plots, expected.plots);
        EXPECT_EQ(seen.items, expected.items);
        EXPECT_EQ(seen.mail, expected.mail);
    }

    /// What the game does for a new account: forget the account record, then a quick login.
    void newAccount() {
        services.preferences.remove("log");
        relogin();
    }

    /// Builds on a plot through the client, waiting out the construction on the server's clock.
    void build(int plot, const std::string& type, int seconds) {
        ok([&](auto cb) { GameServer::buildQuery({BuildAction::upgrade, plot, type, 0}, cb); });
        // `seconds` must cover the building time of `type`, since completing too early is refused
        // with "Not finished yet". Clearing a plot to `landEmpt` is done with 0.
        clock.pass(seconds);
        ok([&](auto cb) { GameServer::buildQuery({BuildAction::complete, plot, 0}, cb); });
        // `GetBuildPos` turns the plot's id into its place in the build list; the two need not be
        // the same number.
        EXPECT_EQ(GameServer::BuildList()[GameServer::instance().GetBuildPos(plot)].type, type);
    }

    static int stat(const char* key) { return GameServer::playerStats()[key].asInt(); }
    static int item(const std::string& key) { return GameServer::ItemList()[key].asInt(); }

    // Null when the list has no such pet. The pointer leads into the client's own list, so look
    // the pet up again after a request and do not keep it.
    static const Pet* pet(int id) {
        const auto& pets = GameServer::PetList();
        const auto found = std::find_if(pets.begin(), pets.end(), [&](const Pet& each) { return each.id == id; });
        return found == pets.end() ? nullptr : &*found;
    }

    // Everything is copied out of the caches, so a view taken before a request stays as it was
    // while the caches change.
    static FarmView farm() {
        FarmView view;
        for (const char* key : {"coin", "gem", "tickC", "tickG", "xp", "playerLvl", "tutorialStage"})
            view.stats[key] = stat(key);
        for (const Pet& each : GameServer::PetList()) view.pets.emplace_back(each.id, each.type, each.status);
        // A newly drawn pet stands at the front of the client's list, which need not be the order
        // after a login, so the pets are put in order of id.
        std::sort(view.pets.begin(), view.pets.end());
        for (const Build& each : GameServer::BuildList())
            view.plots.emplace_back(each.id, each.type, each.rank, each.status);
        view.items = GameServer::ItemList().dump();
        for (const MorVaneLogin::Mail& each : GameServer::Mail())
            view.mail.emplace_back(each.mid, each.isRead, each.isCollected);
        std::sort(view.mail.begin(), view.mail.end());
        return view;
    }

    /// The first mail whose attachment is of that kind.
    static MorVaneLogin::Mail mailWith(int rewardType) {
        for (const MorVaneLogin::Mail& each : GameServer::Mail()) {
            if (each.reward.rewardType == rewardType) return each;
        }
        // A fatal assertion can only be used in a function that returns nothing, so this one
        // records the failure and hands back an empty mail.
        ADD_FAILURE() << "no mail with a reward of type " << rewardType;
        return {};
    }

    static int plotOfType(const std::string& type) {
        for (const Build& each : GameServer::BuildList()) {
            if (each.type == type) return each.id;
        }
        // As in `mailWith`, the failure is recorded and the test goes on, here with plot 0.
        ADD_FAILURE() << "no plot of type " << type;
        return 0;
    }
};

// Follows one account from its first sign-in: mail, sheep, trade, building, social accounts. At
// the end the farm is compared after three other ways of logging in and again after a restart.
TEST_F(ClientAgainstLocalServerTest, OneAccountThroughEveryRequestFindsItsFarmAfterARestart) {
    signIn();
    // Copied at the start, because the id and password are needed at the end to recover the
    // account and to tell that every login reached the same one.
    const PlayerInfo player = GameServer::playerInfo();
    EXPECT_EQ(stat("coin"), 1000);
    EXPECT_EQ(GameServer::BuildList().size(), 15u);

    // The session's own requests.
    ok([](auto cb) { GameServer::getLanguage(cb); });
    ok([](auto cb) { GameServer::changeNick("Woolly", cb); });
    EXPECT_EQ(GameServer::playerInfo().nick, "Woolly");
    // With 90 seconds gone by, a server time kept from the sign-in would no longer match.
    clock.pass(90);
    ok([](auto cb) { GameServer::LoadServerTime(cb); });
    EXPECT_EQ(GameServer::ServerTime().format("yyyy-MM-dd HH:mm:ss"), ServerClock::recordText(clock.now()));

    // The welcome mail: gems and a lamb.
    ok([](auto cb) { GameServer::getMail(cb); });
    ASSERT_EQ(GameServer::Mail().size(), 2u);
    // Reward type 0 carries the gems and type 2 the lamb. Both mails are copies, so their ids stay
    // usable after the list is fetched again.
    const MorVaneLogin::Mail gems = mailWith(0);
    const MorVaneLogin::Mail lambMail = mailWith(2);
    // A currency attachment, a draw and an exchange are booked by the game itself and by the server; the next
    // login brings the server's balances.
    ok([&](auto cb) { GameServer::updateMail(gems.mid, MailAction::CollectAttachment, cb); });
    relogin();
    EXPECT_EQ(stat("gem"), 50);
    // The collected lamb is expected in the client's list straight away, so there is no login
    // between the two counts.
    const std::size_t before = GameServer::PetList().size();
    ok([&](auto cb) { GameServer::updateMail(lambMail.mid, MailAction::CollectAttachment, cb); });
    ASSERT_EQ(GameServer::PetList().size(), before + 1);
    ok([&](auto cb) { GameServer::updateMail(lambMail.mid, MailAction::SetRead, cb); });
    ok([&](auto cb) { GameServer::updateMail(gems.mid, MailAction::Delete, cb); });
    // The list is fetched again, so that the deletion and both marks are read from the server's
    // answer.
    ok([](auto cb) { GameServer::getMail(cb); });
    ASSERT_EQ(GameServer::Mail().size(), 1u);
    EXPECT_EQ(GameServer::Mail()[0].mid, lambMail.mid);
    EXPECT_TRUE(GameServer::Mail()[0].isRead);
    EXPECT_TRUE(GameServer::Mail()[0].isCollected);

    // A lamb drawn for coins, grown up and shorn; the wool sold.
    ok([](auto cb) { GameServer::drawPet(1, "coin", 400, 1, cb); });
    const int drawn = GameServer::LastPet().id;
    ASSERT_NE(pet(drawn), nullptr);
    EXPECT_EQ(GameServer::PetList().front().id, drawn);
    grow(drawn);
    EXPECT_EQ(pet(drawn)->status, kAdult) << "the answered change is in the game's own list";
    ok([](auto cb) { GameServer::petQuery(PetQuery{PetAction::list}, cb); });
    relogin();
    // The 1000 coins of the start less the 400 of the draw.
    EXPECT_EQ(stat("coin"), 600);
    ASSERT_NE(pet(drawn), nullptr);
    EXPECT_EQ(pet(drawn)->status, kAdult);
    const Answer shorn = ok([&](auto cb) { GameServer::petQuery({PetAction::harvest, drawn, kHarvestWool}, cb); });
    const Json harvest = Json::parse(shorn.message.value_or("{}"));
    // Which wool comes depends on the lamb drawn, so its key is read from the answer and not fixed
    // here.
    const std::string wool = harvest["item"].asString();
    ASSERT_GT(item(wool), 0) << harvest.dump();
    // The whole stock is sold, so the count must end at 0 and the coins must rise above 600
    // whatever the price is.
    const int woolCount = item(wool);
    ok([&](auto cb) { GameServer::itemQuery({ItemAction::sell, wool, woolCount}, cb); });
    EXPECT_EQ(item(wool), 0);
    EXPECT_GT(stat("coin"), 600);

    // What the game books itself, then the exchange.
    ok([](auto cb) { GameServer::statsQuery({StatsAction::earn, "coin", 20000}, cb); });
    ok([](auto cb) { GameServer::statsQuery({StatsAction::set, "tutorialStage", 2}, cb); });
    EXPECT_EQ(stat("tutorialStage"), 2);
    // Noted before the exchange, as the new balances are only read after the login: one gem brings
    // 100 coins, and the gems go from 50 to 49.
    const int coins = stat("coin");
    EXPECT_EQ(ok([](auto cb) { GameServer::currencyExchange("gem", "coin", 1, cb); }).message, "100");
    relogin();
    EXPECT_EQ(stat("coin"), coins + 100);
    EXPECT_EQ(stat("gem"), 49);
    // The level is raised before the trophy below is asked for. The refusals test reaches the same
    // trophy with 440.
    ok([](auto cb) { GameServer::addXP(1200, cb); });
    EXPECT_EQ(stat("playerLvl"), 8);
    const int coinsBeforePot = stat("coin");
    EXPECT_EQ(ok([](auto cb) { GameServer::itemQuery({ItemAction::buy, "POT01", 1}, cb); }).message, "1");
    EXPECT_EQ(item("POT01"), 1);
    relogin();
    EXPECT_EQ(stat("coin"), coinsBeforePot - 500) << "the server charges the shop's price";
    EXPECT_EQ(item("POT01"), 1);

    // A trophy the level has reached, the gallery and the counters.
    const int coinsBeforeTrophy = stat("coin");
    ok([](auto cb) { GameServer::trophyQuery("trophyLv5", cb); });
    // The trophy's 500 coins are in the client's stats at once, with no login between.
    EXPECT_EQ(stat("coin"), coinsBeforeTrophy + 500);
    ok([&](auto cb) { GameServer::galleryQuery(pet(drawn)->type, cb); });
    EXPECT_TRUE(GameServer::GalleryList().contains(pet(drawn)->type));
    ok([](auto cb) { GameServer::achieveQuery(cb); });
    // The counter is separate from the stock: all of this wool was sold above, yet its count stays
    // over 0.
    EXPECT_GT(GameServer::Achieve()[wool].asInt(), 0);

    // The altar: built on the empty plot, finished once its time has passed, and a grown sheep offered.
    const int empty = plotOfType("landEmpt");
    ok([&](auto cb) { GameServer::buildQuery({BuildAction::upgrade, empty, "BD11", 0}, cb); });
    // A plot under construction has status 2, and its new type is checked only after completion.
    EXPECT_EQ(GameServer::BuildList()[GameServer::instance().GetBuildPos(empty)].status, 2);
    // Must be no shorter than the altar's building time, or the completion is refused.
    clock.pass(1500);
    ok([&](auto cb) { GameServer::buildQuery({BuildAction::complete, empty, 0}, cb); });
    EXPECT_EQ(GameServer::BuildList()[GameServer::instance().GetBuildPos(empty)].type, "BD11");
    // Takes the last pet if `drawn` stands first, and `drawn` otherwise. `grow` then makes sure
    // that the chosen one is an adult before it is offered.
    const int offered = GameServer::PetList().front().id == drawn ? GameServer::PetList().back().id : drawn;
    grow(offered);
    ok([&](auto cb) { GameServer::breedQuery({BuildAction::destroy, empty, std::to_string(offered), 0}, cb); });
    relogin();
    // An offered sheep is not taken off the list; it stays there as a ghost, which is read here
    // from the server after a login.
    ASSERT_NE(pet(offered), nullptr);
    EXPECT_EQ(pet(offered)->status, kGhost);

    // The day's check-in, customer service and a board.
    EXPECT_TRUE(GameServer::playerInfo().canCheckin);
    ok([](auto cb) { GameServer::checkInObsolete(cb); });
    // The answer alone updates the player's record: no second check-in today, a row of 1 and a
    // reward of 100.
    EXPECT_FALSE(GameServer::playerInfo().canCheckin);
    EXPECT_EQ(GameServer::playerInfo().checkinRow, 1);
    EXPECT_EQ(GameServer::playerInfo().checkinRewardO, 100);
    ok([](auto cb) { GameServer::sendQnA("Where do lambs come from?", cb); });
    ok([](auto cb) { GameServer::getQnA(cb); });
    ASSERT_EQ(GameServer::QnA().size(), 1u);
    EXPECT_TRUE(GameServer::QnA()[0].isQuery);
    ok([](auto cb) { GameServer::retreiveLeaderboard("playerLvl", cb); });
    ASSERT_NE(GameServer::readLeaderboard("playerLvl"), nullptr);

    // A request the server does not serve gets an error, not silence.
    EXPECT_TRUE(request([](auto cb) { GameServer::missionQuery(1, cb); }).error);

    // The social accounts, bound and then signed in with.
    services.signIn.signedIn[SocialNetwork::facebook] = {"fb-2001", "Ovander"};
    ok([](auto cb) { GameServer::bindFB(cb); });
    Answer boundGoogle;
    // This sign-in is answered by hand: wait until it is pending, let it succeed, then wait for
    // the callback. `boundGoogle` is filled by that callback and must live until then.
    GameServer::bindG(boundGoogle.callback());
    runUntil([&] { return !services.signIn.pending.empty(); });
    services.signIn.succeed({"g-3001", "Ovander"});
    runUntil([&] { return boundGoogle.calls > 0; });
    EXPECT_FALSE(boundGoogle.error) << *boundGoogle.error;

    // A login comes first, so that `played` holds the server's figures, which are what the later
    // logins bring.
    relogin();
    const FarmView played = farm();
    ok([](auto cb) { GameServer::loginFB("en", cb); });
    EXPECT_EQ(GameServer::playerInfo().pid, player.pid);
    EXPECT_EQ(GameServer::playerInfo().fbID, "fb-2001");
    ok([](auto cb) { GameServer::loginGoogle("en", cb); });
    EXPECT_EQ(GameServer::playerInfo().pid, player.pid);
    EXPECT_EQ(GameServer::playerInfo().googleID, "g-3001");
    // The recovery code is the account id without its dots, followed directly by the password: an
    // id of 12.34 and a password of ab would give 1234ab.
    std::string id = player.pid;
    std::erase(id, '.');
    ok([&](auto cb) { GameServer::rlogin(id + player.pass, "en", cb); });
    EXPECT_EQ(GameServer::playerInfo().pid, player.pid);
    // The mail is fetched before comparing, as `relogin` does, since `played` includes it.
    ok([](auto cb) { GameServer::getMail(cb); });
    expectSame(farm(), played);

    restart();
    EXPECT_EQ(GameServer::playerInfo().pid, player.pid);
    EXPECT_EQ(GameServer::playerInfo().nick, "Woolly");
    ok([](auto cb) { GameServer::getMail(cb); });
    expectSame(farm(), played);
}

// The set-up gives each refusal its ground: things already collected, a sheep already shorn, a
// shed still being built. Nothing here moves the clock on, so the shed stays unfinished and the
// check-in day stays the same.
TEST_F(ClientAgainstLocalServerTest, RefusedRequestsLeaveTheFarmAsItWas) {
    // A neighbour's farm, with a lamb of its own.
    signIn();
    ok([](auto cb) { GameServer::getMail(cb); });
    // The account record under "log" decides which account a quick login opens. It is kept so that
    // the test can return to the neighbour at the end.
    const std::string neighbour = *services.preferences.get("log");
    ok([](auto cb) { GameServer::updateMail(mailWith(2).mid, MailAction::CollectAttachment, cb); });
    const int neighboursLamb = GameServer::LastPet().id;

    // The player's farm: a shorn sheep, the welcome gems, a trophy and the day's check-in taken, a shed being built.
    newAccount();
    // The new account must not hold the neighbour's lamb, or the refusal for another account's
    // sheep would prove nothing.
    ASSERT_EQ(pet(neighboursLamb), nullptr);
    const int gems = mailWith(0).mid;
    ok([&](auto cb) { GameServer::updateMail(gems, MailAction::CollectAttachment, cb); });
    ok([](auto cb) { GameServer::drawPet(1, "coin", 400, 1, cb); });
    const int sheep = GameServer::LastPet().id;
    grow(sheep);
    ok([&](auto cb) { GameServer::petQuery({PetAction::harvest, sheep, kHarvestWool}, cb); });
    ok([](auto cb) { GameServer::addXP(440, cb); });
    ok([](auto cb) { GameServer::trophyQuery("trophyLv5", cb); });
    ok([](auto cb) { GameServer::checkInObsolete(cb); });
    const int shed = plotOfType("landEmpt");
    ok([&](auto cb) { GameServer::buildQuery({BuildAction::upgrade, shed, "BD02", 0}, cb); });
    relogin();

    // One character longer than the valid token, so it can never equal it.
    const std::string staleToken = GameServer::AccessToken() + "0";
    std::string accountId = GameServer::playerInfo().pid;
    std::erase(accountId, '.');
    // The calls are only stored here and run in the loop below. Most capture by reference, so the
    // locals they use must be declared before the table and outlive the loop.
    const struct {
        const char* what;
        Call call;
        const char* refusal;
    } refusals[] = {
        {"a wrong token",
         [&](MorVaneProfileCallback cb) {
             // The form is put together by hand to carry the wrong token in place of the client's
             // own.
             MorvaneConnection::TcpForm form;
             form.AddField("game", GameServer::GameID());
             form.AddField("accessToken", staleToken);
             form.AddField("action", "earn");
             form.AddField("field", "coin");
             form.AddField("value", 500);
             MorvaneConnection::NetworkManager::instance().Query("statsUpdate", form, [cb](const Json& reply) {
                 // A reply without an error text becomes an empty error, which the assertion in
                 // the loop reports as a request that was not refused.
                 cb(reply["error"].isString() ? OptionalText(reply["error"].asString()) : OptionalText(), {});
             });
         },
         "Invalid Token"},
        {"a quick login from another device",
         [&](MorVaneProfileCallback cb) {
             // Kept by value for the callback, which may run after this function has returned. The
             // id is put back before the answer is passed on, because the login that follows each
             // row has to come from the account's own device.
             const std::string own = services.device.deviceId;
             services.device.deviceId = "another-phone";
             GameServer::qlogin("Ovander", "en", [this, own, cb](OptionalText error, OptionalText message) {
                 services.device.deviceId = own;
                 cb(std::move(error), std::move(message));
             });
         },
         "Device not matched"},
        {"a recovery with a wrong password", [&](auto cb) { GameServer::rlogin(accountId + "not-it", "en", cb); },
         "Incorrect ID/Password"},
        {"another account's sheep",
         [&](auto cb) {
             GameServer::petQuery({PetAction::updateStatus, neighboursLamb, 99}, cb);
         },
         "No such sheep"},
        {"a draw below the shop's price", [](auto cb) { GameServer::drawPet(1, "coin", 1, 1, cb); }, "No such offer"},
        {"gems collected twice", [&](auto cb) { GameServer::updateMail(gems, MailAction::CollectAttachment, cb); },
         "Already collected"},
        {"a trophy collected twice", [](auto cb) { GameServer::trophyQuery("trophyLv5", cb); }, "Already collected"},
        {"a second check-in on one day", [](auto cb) { GameServer::checkInObsolete(cb); }, "Already checked in today"},
        {"wool not grown back",
         [&](auto cb) {
             GameServer::petQuery({PetAction::harvest, sheep, kHarvestWool}, cb);
         },
         "Not ready yet"},
        {"a shed finished early for nothing",
         [&](auto cb) {
             GameServer::buildQuery({BuildAction::complete, shed, 0}, cb);
         },
         "Not finished yet"},
    };
    for (const auto& row : refusals) {
        SCOPED_TRACE(row.what);
        const FarmView before = farm();
        const Answer refused = request(row.call);
        // Stops the test here, since the next line reads the error text and an empty optional has
        // none.
        ASSERT_TRUE(refused.error);
        EXPECT_EQ(*refused.error, row.refusal);
        // Without this login the comparison would only show that the client's caches were
        // unchanged and say nothing of the server's farm.
        relogin();
        expectSame(farm(), before);
    }

    // With the neighbour's record back in place, the quick login opens that account again.
    services.preferences.set("log", neighbour);
    relogin();
    ASSERT_NE(pet(neighboursLamb), nullptr) << "the neighbour's lamb was not sold";
}

// Coins, tutorial stage and experience are raised first to pay for the buildings and to allow
// them. Twelve draws alone can cost 4800 coins.
TEST_F(ClientAgainstLocalServerTest, TheWorkshopAndTheBreedingRoomWorkThroughTheClient) {
    signIn();
    ok([](auto cb) { GameServer::statsQuery({StatsAction::earn, "coin", 60000}, cb); });
    ok([](auto cb) { GameServer::statsQuery({StatsAction::set, "tutorialStage", 2}, cb); });
    ok([](auto cb) { GameServer::addXP(2000, cb); });
    relogin();
    // The ids are copied out before the list changes. The shed goes on the plot at index 1, the
    // workshop at 2 and the breeding room at 4.
    std::vector<int> plots;
    for (const Build& each : GameServer::BuildList()) plots.push_back(each.id);
    // These three plots are cleared first, with no time to wait; the one at index 1 is built on as
    // it stands.
    for (int cleared : {plots[2], plots[3], plots[4]}) build(cleared, "landEmpt", 0);
    build(plots[1], "BD02", 10);
    build(plots[2], "BD08", 600);
    build(plots[3], "BD03", 300);
    build(plots[4], "BD10", 1200);

    // Lambs drawn until there is a ram and a ewe; each grown up and shorn.
    std::map<int, int> parents;
    std::string wool;
    // The gender is left to the draw. The map is keyed by it and `emplace` keeps the first lamb of
    // each, so genders 1, 1, 0 end the loop after three draws with the first and third lambs as
    // parents. After twelve draws the loop gives up and the assertion below reports it.
    for (int draw = 0; draw < 12 && parents.size() < 2; ++draw) {
        ok([](auto cb) { GameServer::drawPet(1, "coin", 400, 1, cb); });
        const Pet lamb = GameServer::LastPet();
        parents.emplace(lamb.gender, lamb.id);
        grow(lamb.id);
        const Answer shorn = ok([&](auto cb) {
            GameServer::petQuery({PetAction::harvest, lamb.id, kHarvestWool}, cb);
        });
        // Overwritten at each harvest, so the recipe below is looked up for the last lamb's wool,
        // of which there is at least this harvest in stock.
        wool = Json::parse(shorn.message.value_or("{}"))["item"].asString();
    }
    ASSERT_EQ(parents.size(), 2u) << "no lamb of each gender";

    // The workshop spins the wool of the last harvest into yarn.
    int recipe = 0;
    const Json recipes = GameServer::AlchemyRecipes();
    // Recipe 0 stands for none found; if several take this wool, the last one is used.
    for (std::size_t each = 0; each < recipes.size(); ++each) {
        if (recipes[each]["item1"].asString() == wool) recipe = recipes[each]["rID"].asInt();
    }
    ASSERT_NE(recipe, 0) << "no recipe takes " << wool;
    // The stock before the task. One piece is used up when the task starts and not when it ends,
    // and the plot's task is not 0 while the work goes on.
    const int spun = item(wool);
    ok([&](auto cb) { GameServer::buildQuery({BuildAction::task, plots[2], std::to_string(recipe), 1}, cb); });
    EXPECT_EQ(item(wool), spun - 1);
    EXPECT_NE(GameServer::BuildList()[GameServer::instance().GetBuildPos(plots[2])].task, 0);
    // Waits just the time the recipe itself names, so the test does not depend on a fixed figure.
    clock.pass(GameServer::instance().GetTask(recipe)["sec"].asInt());
    const std::string yarn = GameServer::instance().GetTask(recipe)["product"].asString();
    ok([&](auto cb) { GameServer::buildQuery({BuildAction::comtask, plots[2], 0}, cb); });
    EXPECT_EQ(item(yarn), 1);

    // The breeding room pairs the two and gives a lamb once its time has passed.
    const int ram = parents.at(1);
    const int ewe = parents.at(0);
    ok([&](auto cb) { GameServer::breedQuery({BuildAction::task, plots[4], std::to_string(ram), ewe}, cb); });
    // In the room the status tells the plot instead of the growth: on plot 5 it would be 105. Both
    // parents are adults again once the task is completed.
    EXPECT_EQ(pet(ram)->status, 100 + plots[4]);
    clock.pass(300);
    // Counted just before the completion, so that only a lamb born by it can make a difference.
    const std::size_t pets = GameServer::PetList().size();
    const Answer bred = ok([&](auto cb) { GameServer::breedQuery({BuildAction::comtask, plots[4], 0}, cb); });
    const int lamb = Json::parse(bred.message.value_or("{}"))["petID"].asInt();
    relogin();
    EXPECT_EQ(item(yarn), 1);
    // The answer need not name a lamb. With a `petID` above 0 the server's list must be one
    // longer, otherwise it must be unchanged.
    EXPECT_EQ(GameServer::PetList().size(), pets + (lamb > 0 ? 1 : 0));
    EXPECT_EQ(pet(ram)->status, kAdult) << "the parents leave the room";
    EXPECT_EQ(pet(ewe)->status, kAdult);
}

}  // namespace
}  // namespace ovandrel

/*
 * Runs a table of GameServer requests, each against its own scripted reply, and checks both
 * directions: the members that go out and the caches and message that result. Every case starts
 * with the same login, so the expected numbers are the login's values plus or minus one change.
 * The test body at the end logs in, lets the case adjust the caches, queues the reply, makes the
 * call and compares the envelope as text before it hands the answer to the case's own check.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/BuildSettings.h"
#include "server/GameServer.h"
#include "server/ServerFixture.h"

namespace ovandrel {
namespace {

using namespace MorVaneLogin;
using Server = GameServer;

/// One request: how it is called, the members it must send, what the server answers, and what the player then sees.
struct RequestCase {
    // Also becomes part of the test's name, with characters other than letters and digits
    // replaced, so two cases must not end up with the same name.
    const char* name;
    std::function<void(MorVaneProfileCallback)> call;
    const char* url;
    /// The members after "game" and "accessToken".
    const char* members;
    const char* reply;
    // Runs after the envelope has been compared and the answer found free of errors.
    std::function<void(const Answer&)> check;
    // Changes the caches between the login and the call, for a case that needs a state the login
    // does not give.
    std::function<void()> prepare = {};
};

// Finds a pet by its id, because its place in the list shifts when pets are added or sold. The
// result is null for an unknown id, and it points into the list, so it must not be kept across a
// request.
const Pet* petWithId(int id) {
    for (const Pet& pet : Server::PetList()) {
        if (pet.id == id) return &pet;
    }
    return nullptr;
}

// Positive for a time still to come. The checks allow two seconds either way, since the clock goes
// on between the reply and the check.
double secondsFromNow(const DateTime& when) {
    return when.secondsSince(Server::ServerTime());
}

// The login gives 100 coins, 5 gems, 10 xp, two W001A and one M001A, with the pets 7 and 8 and the
// plots 20 and 21.
const RequestCase kCases[] = {
    {"harvest of wool",
     [](auto cb) {
         Server::petQuery({PetAction::harvest, 7, kHarvestWool}, cb);
     },
     "pet", R"("action":"harvest","petID":7,"newValue":1)", R"({"cooldown":60,"item":"W001A","count":2,"xp":5})",
     [](const Answer& answer) {
         // The cooldown in the reply is a number of seconds, which is stored as a point in time.
         EXPECT_NEAR(secondsFromNow(petWithId(7)->cooldown1), 60, 2);
         // Two in stock and two harvested make 4, while the achievement counter goes from 1 to 3
         // and the xp from 10 to 15.
         EXPECT_EQ(Server::ItemList()["W001A"].asInt(), 4);
         EXPECT_EQ(Server::Achieve()["W001A"].asInt(), 3);
         EXPECT_EQ(Server::playerStats()["xp"].asInt(), 15);
         EXPECT_EQ(Json::parse(*answer.message)["item"].asString(), "W001A");
     }},
    {"harvest of nothing for an unknown pet",
     [](auto cb) {
         Server::petQuery({PetAction::harvest, 99, kHarvestMilk}, cb);
     },
     "pet", R"("action":"harvest","petID":99,"newValue":2)", R"({"cooldown":60,"item":"M001A","count":0})",
     [](const Answer&) {
         // A count of 0 still creates the entry, in the items as well as in the achievements. Pet
         // 99 is not in the list, and the request goes through all the same.
         EXPECT_TRUE(Server::ItemList().contains("M001A"));
         EXPECT_EQ(Server::Achieve()["M001A"].asInt(), 0);
         EXPECT_TRUE(Server::Achieve().contains("M001A"));
     }},
    {"sale",
     [](auto cb) {
         // The new status 99 stands for a sale: pet 7 leaves the list and pet 8 moves to its
         // place.
         Server::petQuery({PetAction::updateStatus, 7, 99}, cb);
     },
     "pet", R"("action":"updateStatus","petID":7,"newValue":99)", "{}",
     [](const Answer&) {
         ASSERT_EQ(Server::PetList().size(), 1u);
         EXPECT_EQ(Server::PetList()[0].id, 8);
     }},
    {"new breed",
     [](auto cb) {
         Server::petQuery({PetAction::updateType, 8, "S005"}, cb);
     },
     "pet", R"("action":"updateType","petID":8,"newValue":"S005")", "{}",
     [](const Answer&) { EXPECT_EQ(petWithId(8)->type, "S002") << "the caller writes the cached pet itself"; }},
    {"pet list", [](auto cb) { Server::petQuery(PetQuery(PetAction::list), cb); }, "pet", "", "{}",
     [](const Answer& answer) { EXPECT_EQ(*answer.message, "{}"); }},
    {"lamb draw",
     [](auto cb) {
         // The extra ids travel as one text joined by commas; the next case shows that the member
         // is left out when there are none.
         Server::drawPet(2, "coin", 500, 1, std::vector<int>{6, 7}, cb);
     },
     "drawPet", R"("version":2,"currency":"coin","amount":500,"pool":1,"extra":"6,7")",
     R"({"petID":12,"type":"S009","rank":8,"gender":0,"status":0,"name":"Lamb","level":1,"xp":0})",
     [](const Answer& answer) {
         // A draw gives the caller neither an error nor a message. The new pet is read from
         // LastPet or from the front of the list.
         EXPECT_FALSE(answer.message);
         EXPECT_EQ(Server::LastPet().id, 12);
         EXPECT_EQ(Server::LastPet().cooldown1, DateTime());
         ASSERT_EQ(Server::PetList().size(), 3u);
         EXPECT_EQ(Server::PetList()[0].id, 12);
         // The counter is chosen by rank: rank 8 is counted under pet4 here, and rank 0 under pet1
         // in the next case.
         EXPECT_EQ(Server::Achieve()["pet4"].asInt(), 1);
     }},
    {"lamb draw without extras", [](auto cb) { Server::drawPet(2, "gem", 5, 0, cb); }, "drawPet",
     R"("version":2,"currency":"gem","amount":5,"pool":0)", R"({"petID":13,"rank":0})",
     [](const Answer&) { EXPECT_EQ(Server::Achieve()["pet1"].asInt(), 1); }},
    {"construction",
     [](auto cb) {
         // The last value is 0 and is therefore not sent. The workshop task below has a 2 there,
         // which goes out as newValue2.
         Server::buildQuery({BuildAction::upgrade, 21, "BD03", 0}, cb);
     },
     "build", R"("action":"upgrade","bID":21,"newValue":"BD03")", R"({"buID":31,"brID":9})",
     [](const Answer&) {
         const Build& plot = Server::BuildList()[1];
         EXPECT_EQ(plot.upgrade, 31);
         EXPECT_EQ(plot.status, 2);
         // The reply names no duration, so the 120 seconds come from building data that the client
         // holds.
         EXPECT_NEAR(secondsFromNow(plot.upgradeFinish), 120, 2);
     }},
    {"finished demolition",
     [](auto cb) {
         // The preparation gives the plot status 3, which makes the same action finish a
         // demolition: the plot falls back to empty land of rank 1, and its 7 xp are booked on top
         // of 10.
         Server::buildQuery({BuildAction::complete, 20, 0}, cb);
     },
     "build", R"("action":"complete","bID":20,"newValue":0)", R"({"brID":8,"xp":7})",
     [](const Answer&) {
         const Build& plot = Server::BuildList()[0];
         EXPECT_EQ(plot.type, "landEmpt");
         EXPECT_EQ(plot.rank, 1);
         EXPECT_EQ(plot.status, 1);
         EXPECT_EQ(Server::playerStats()["xp"].asInt(), 17);
     },
     [] { Server::BuildList()[0].status = 3; }},
    {"finished construction",
     [](auto cb) {
         Server::buildQuery({BuildAction::complete, 21, 12}, cb);
     },
     "build", R"("action":"complete","bID":21,"newValue":12)", R"({"brID":9})",
     [](const Answer&) {
         // The reply holds nothing but brID 9, so type and rank are looked up by that id in the
         // client's own data.
         EXPECT_EQ(Server::BuildList()[1].type, "BD03");
         EXPECT_EQ(Server::BuildList()[1].rank, 2);
     }},
    {"cancelled construction",
     [](auto cb) {
         // The 0 is not sent for a cancel, whereas the completions above do send their 0 as
         // newValue.
         Server::buildQuery({BuildAction::cancel, 21, 0}, cb);
     },
     "build", R"("action":"cancel","bID":21)", R"({"brID":9,"refund":"0,0,40"})",
     [](const Answer& answer) {
         // The caller gets the refund as the server wrote it, and the plot returns to status 1.
         EXPECT_EQ(*answer.message, "0,0,40");
         EXPECT_EQ(Server::BuildList()[1].status, 1);
     }},
    {"workshop task",
     [](auto cb) {
         Server::buildQuery({BuildAction::task, 21, "4", 2}, cb);
     },
     "build", R"("action":"task","bID":21,"newValue":"4","newValue2":2)", R"({"btID":41,"rID":4})",
     [](const Answer&) {
         // An item that is used up loses its entry. This differs from the harvest of nothing
         // above, which leaves an entry of 0.
         EXPECT_FALSE(Server::ItemList().contains("W001A")) << "2 of 2 used";
         EXPECT_EQ(Server::ItemList()["M001A"].asInt(), 1) << "a material of count 0 is not used";
         // As with the construction, the duration is not in the reply and is taken from data on
         // the client.
         EXPECT_NEAR(secondsFromNow(Server::BuildList()[1].taskFinish), 60, 2);
         EXPECT_EQ(Server::BuildList()[1].task, 41);
     }},
    {"workshop collection",
     [](auto cb) {
         Server::buildQuery({BuildAction::comtask, 20, 0}, cb);
     },
     "build", R"("action":"comtask","bID":20,"newValue":0)", R"({"item":"P001B","count":3})",
     [](const Answer&) {
         // Task 0 means that the plot is free again. The product goes into the items and is
         // counted among the achievements under the same name.
         EXPECT_EQ(Server::BuildList()[0].task, 0);
         EXPECT_EQ(Server::ItemList()["P001B"].asInt(), 3);
         EXPECT_EQ(Server::Achieve()["P001B"].asInt(), 3);
     }},
    {"collection of a plot's product",
     [](auto cb) {
         // The reply names the currency to book, so 30 coins on top of 100 make 130.
         Server::buildQuery({BuildAction::collect, 20, 0}, cb);
     },
     "build", R"("action":"collect","bID":20)", R"({"currency":"coin","reward":30})",
     [](const Answer&) { EXPECT_EQ(Server::playerStats()["coin"].asInt(), 130); }},
    {"reply for a plot that no plot has",
     [](auto cb) {
         Server::buildQuery({BuildAction::upgrade, 77, "BD05", 0}, cb);
     },
     "build", R"("action":"upgrade","bID":77,"newValue":"BD05")", R"({"buID":31,"brID":9})",
     [](const Answer&) {
         // The first plot is checked because a failed search that fell back to position 0 would
         // write the upgrade there.
         EXPECT_EQ(Server::BuildList()[0].status, 1);
         EXPECT_EQ(Server::BuildList()[0].upgrade, 0);
         EXPECT_EQ(Server::BuildList()[0].type, "BD01");
     }},
    {"pairing",
     [](auto cb) {
         // The two values are the ids of the parents, the first as text and the second as a
         // number.
         Server::breedQuery({BuildAction::task, 21, "7", 8}, cb);
     },
     "breed", R"("action":"task","bID":21,"newValue":"7","newValue2":8)", R"({"btID":5})",
     [](const Answer&) {
         // Both parents take the same status, so that the pairing marks the one as well as the
         // other.
         EXPECT_EQ(petWithId(7)->status, 121);
         EXPECT_EQ(petWithId(8)->status, 121);
         EXPECT_NEAR(secondsFromNow(Server::BuildList()[1].taskFinish), 300, 2);
     }},
    {"bred lamb",
     [](auto cb) {
         Server::breedQuery({BuildAction::comtask, 21, 0}, cb);
     },
     "breed", R"("action":"comtask","bID":21,"newValue":0)", R"({"petID":14,"type":"S003","rank":4})",
     [](const Answer&) {
         EXPECT_EQ(Server::LastPet().id, 14);
         ASSERT_EQ(Server::PetList().size(), 3u) << "a bred lamb joins the list, as a drawn one does";
         EXPECT_EQ(Server::PetList().front().id, 14);
         // A birth is counted twice: once by rank, where rank 4 falls under breed2, and once in
         // the total.
         EXPECT_EQ(Server::Achieve()["breed2"].asInt(), 1);
         EXPECT_EQ(Server::Achieve()["breed"].asInt(), 1);
     }},
    {"no lamb born",
     [](auto cb) {
         Server::breedQuery({BuildAction::comtask, 21, 0}, cb);
     },
     "breed", R"("action":"comtask","bID":21,"newValue":0)", R"({"petID":-1})",
     [](const Answer&) {
         // A petID of -1 means that there was no birth. It must not be stored as a pet or raise a
         // counter.
         EXPECT_EQ(Server::LastPet().id, 0);
         EXPECT_FALSE(Server::Achieve().contains("breed"));
     }},
    {"sacrifice",
     [](auto cb) {
         Server::breedQuery({BuildAction::destroy, 20, "8", 0}, cb);
     },
     "breed", R"("action":"destroy","bID":20,"newValue":"8")", R"({"item":"DOLL","count":1})",
     [](const Answer&) {
         // The sacrificed pet stays in the list with a new status, unlike a sold one. Pet 7 is
         // checked to show that the others are left alone.
         EXPECT_EQ(petWithId(8)->status, 4);
         EXPECT_EQ(petWithId(7)->status, 1);
         EXPECT_EQ(Server::ItemList()["DOLL"].asInt(), 1);
     }},
    {"earned gems",
     [](auto cb) {
         Server::statsQuery({StatsAction::earn, "gem", 10}, cb);
     },
     "statsUpdate", R"("action":"earn","field":"gem","value":10)", "{}",
     [](const Answer& answer) {
         EXPECT_EQ(Server::playerStats()["gem"].asInt(), 15);
         EXPECT_FALSE(answer.message);
     }},
    {"spent gems",
     [](auto cb) {
         // Spending 10 of 5 gems leaves -5: once the server has agreed, the cached value is not
         // held at zero.
         Server::statsQuery({StatsAction::spend, "gem", 10}, cb);
     },
     "statsUpdate", R"("action":"spend","field":"gem","value":10)", "{}",
     [](const Answer&) { EXPECT_EQ(Server::playerStats()["gem"].asInt(), -5); }},
    {"tutorial stage",
     [](auto cb) {
         Server::statsQuery({StatsAction::set, "tutorialStage", 5}, cb);
     },
     "statsUpdate", R"("action":"set","field":"tutorialStage","value":5)", "{}",
     [](const Answer&) { EXPECT_EQ(Server::playerStats()["tutorialStage"].asInt(), 5); }},
    {"unknown stats action",
     [](auto cb) {
         // The cast makes an action outside the known ones. The request then goes out without an
         // action member, and the coins stay at 100.
         Server::statsQuery({static_cast<StatsAction>(7), "coin", 5}, cb);
     },
     "statsUpdate", R"("field":"coin","value":5)", "{}",
     [](const Answer&) { EXPECT_EQ(Server::playerStats()["coin"].asInt(), 100); }},
    {"sale of goods",
     [](auto cb) {
         Server::itemQuery({ItemAction::sell, "W001A", 2}, cb);
     },
     "item", R"("action":"sell","item":"W001A","qty":2)", R"({"coin":30})",
     [](const Answer& answer) {
         // The message is the number of coins earned, as text. Both W001A are sold, so their entry
         // goes, and the coins rise to 130.
         EXPECT_EQ(*answer.message, "30");
         EXPECT_FALSE(Server::ItemList().contains("W001A"));
         EXPECT_EQ(Server::playerStats()["coin"].asInt(), 130);
     }},
    {"purchase",
     [](auto cb) {
         Server::itemQuery({ItemAction::buy, "VACC", 3}, cb);
     },
     "item", R"("action":"buy","item":"VACC","qty":3)", R"({"receive":"3"})",
     [](const Answer& answer) {
         // The amount comes from the reply, where it is text; it is passed on unchanged and added
         // to the items as a number.
         EXPECT_EQ(*answer.message, "3");
         EXPECT_EQ(Server::ItemList()["VACC"].asInt(), 3);
     }},
    {"use",
     [](auto cb) {
         Server::itemQuery({ItemAction::use, "W001A", 1}, cb);
     },
     "item", R"("action":"use","item":"W001A","qty":1)", "{}",
     [](const Answer&) { EXPECT_EQ(Server::ItemList()["W001A"].asInt(), 1); }},
    {"exchange", [](auto cb) { Server::currencyExchange("gem", "coin", 2, cb); }, "exchange",
     R"("from":"gem","to":"coin","pay":2)", R"({"receive":"200"})",
     [](const Answer& answer) { EXPECT_EQ(*answer.message, "200"); }},
    {"experience", [](auto cb) { Server::addXP(25, cb); }, "sheepXp", R"("xp":25)", R"({"level":3,"xplow":30,"xp":90})",
     [](const Answer&) {
         // The members of the reply change their names here: level becomes playerLvl, and xp
         // becomes xphi, the 90. The player's own xp grows by the 25 that were sent, from 10 to
         // 35.
         const Json stats = Server::playerStats();
         EXPECT_EQ(stats["playerLvl"].asInt(), 3);
         EXPECT_EQ(stats["xp"].asInt(), 35);
         EXPECT_EQ(stats["xplow"].asInt(), 30);
         EXPECT_EQ(stats["xphi"].asInt(), 90);
     }},
    {"gallery", [](auto cb) { Server::galleryQuery("S001", cb); }, "gallery", R"("action":"S001")", "{}",
     [](const Answer& answer) { EXPECT_EQ(*answer.message, "2"); }},
    {"trophy collection", [](auto cb) { Server::trophyQuery("Rich", cb); }, "trophy", R"("action":"Rich")", "{}",
     [](const Answer& answer) {
         // The reply is empty, so the name comes from the request and the reward from the cached
         // trophy: 5 gems on top of 5 make 10.
         EXPECT_EQ(*answer.message, "Rich");
         EXPECT_TRUE(Server::Trophy()[0].collected);
         EXPECT_EQ(Server::playerStats()["gem"].asInt(), 10);
     }},
    {"current mission", [](auto cb) { Server::missionQuery(0, cb); }, "mission", "",
     R"({"missionID":3,"mName":"Shear","objective":"wool","count":2,"complete":1,"xp":4,"coin":9})",
     [](const Answer&) {
         // The id 0 adds no member to the request, and neither does -1 in the next case. There the
         // missionXP of 6 is what raises the xp from 10 to 16, not the reply's xp of 2.
         EXPECT_EQ(Server::LastMission().missionID, 3);
         EXPECT_EQ(Server::LastMission().mName, "Shear");
         EXPECT_EQ(Server::LastMission().coin, 9);
     }},
    {"mission completion without an id", [](auto cb) { Server::missionQuery(-1, cb); }, "mission", "",
     R"({"level":4,"missionXP":6,"xplow":1,"xp":2})",
     [](const Answer&) { EXPECT_EQ(Server::playerStats()["xp"].asInt(), 16); }},
    {"achievements", [](auto cb) { Server::achieveQuery(cb); }, "achieve", "", R"({"achieve":{}})",
     [](const Answer&) {
         // The achievements are replaced, not merged: the login had left some, and an empty object
         // in the reply clears them.
         EXPECT_TRUE(Server::Achieve().isObject());
         EXPECT_TRUE(Server::Achieve().empty());
     }},
    {"hero draw", [](auto cb) { Server::drawHero(1, "gem", 10, 2, cb); }, "drawHero",
     R"("version":1,"currency":"gem","amount":10,"pool":2)", R"({"hid":4,"type":"H02","sta2":7,"sk1":1})",
     [](const Answer&) {
         // A drawn hero goes to the end of the list, while a drawn pet goes to the front.
         ASSERT_EQ(Server::HeroList().size(), 2u);
         EXPECT_EQ(Server::HeroList()[1].id, 4);
         // The server counts stats from 1 and the array from 0, so sta2 lands at index 1.
         EXPECT_EQ(Server::LastHero().stats[1], 7);
     }},
    {"deck",
     [](auto cb) {
         // The value puts the deck's second field, 3, before its six pets. The reply is empty, so
         // the cache is filled from the deck that was sent.
         Server::editDeck(1, Deck{1, 3, {7, 8, 0, 0, 0, 9}}, cb);
     },
     "deck", R"("deck":1,"value":"3,7,8,0,0,0,9")", "{}",
     [](const Answer&) { EXPECT_EQ(Server::DeckList()[0].pets[5], 9); }},
    {"battle alone", [](auto cb) { Server::startBattle(2, std::nullopt, 0, cb); }, "battle",
     R"("action":"create","friend":0,"map":2)", R"({"battleID":6,"mapID":2})",
     [](const Answer&) {
         EXPECT_EQ(Server::LastBattle().id, 6);
         // Credit is booked for battles with a friend, so here the stat is not even created.
         EXPECT_FALSE(Server::playerStats().contains("credit"));
     }},
    {"battle with a friend",
     [](auto cb) {
         Server::startBattle(2, std::vector<std::string>{"a", "b"}, 50, cb);
     },
     "battle", R"("action":"create","friend":50,"map":2,"item":"a,b")", R"({"battleID":6,"friend":50})",
     [](const Answer&) {
         // Credit and cooldown are not in the reply; the client sets them itself, with three hours
         // of rest for the friend.
         EXPECT_EQ(Server::playerStats()["credit"].asInt(), 10);
         EXPECT_NEAR(secondsFromNow(Server::FriendList()[0].cooldown), 3 * 3600, 2);
     }},
    {"hero skill", [](auto cb) { Server::buyHeroStats(3, 6, 40, cb); }, "hero",
     R"("hid":3,"coin":40,"action":"buySkill","stats":"sk1")", "{}",
     [](const Answer&) {
         // One index covers stats and skills: 5 is sent as sta6 and 6 as sk1, the first skill. The
         // price is taken from the coins, 100 less 40.
         EXPECT_EQ(Server::HeroList()[0].skill[0], 1);
         EXPECT_EQ(Server::playerStats()["coin"].asInt(), 60);
     }},
    {"hero stat", [](auto cb) { Server::buyHeroStats(3, 5, 0, cb); }, "hero",
     R"("hid":3,"coin":0,"action":"buyStats","stats":"sta6")", "{}", [](const Answer&) {}},
    {"check-in", [](auto cb) { Server::checkInObsolete(cb); }, "checkInObsolete", "",
     R"({"checkinRow":7,"checkinTotal":10,"checkinReward":50})",
     [](const Answer&) {
         const PlayerInfo player = Server::playerInfo();
         // The row runs from 1 to 7 and starts again: after 7 comes 1, and in the next case 6 is
         // followed by 7.
         EXPECT_EQ(player.nextCheckin, 1);
         EXPECT_FALSE(player.canCheckin);
         EXPECT_EQ(player.checkinRewardO, 50);
     }},
    {"check-in with a multiplier", [](auto cb) { Server::checkInMJ(2, cb); }, "checkinMJ", R"("multiplier":2)",
     R"({"checkinRow":6})", [](const Answer&) { EXPECT_EQ(Server::playerInfo().nextCheckin, 7); }},
    {"check-in that books its reward", [](auto cb) { Server::checkIn(cb); }, "checkin", "",
     R"({"checkinRow":3,"checkinReward":"0,2,5","canCollect":0})",
     [](const Answer&) {
         // The reward 0,2,5 is booked at once, which takes the gems from 5 to 10, and is also kept
         // as text for the player.
         EXPECT_EQ(Server::playerStats()["gem"].asInt(), 10);
         EXPECT_FALSE(Server::playerInfo().canCheckin);
         EXPECT_EQ(Server::playerInfo().checkinReward, "0,2,5");
     }},
    {"mailbox", [](auto cb) { Server::getMail(cb); }, "getMail", "",
     R"({"array":[{"mid":3,"sender":"Farm","subject":"Hi","reward":"1,W001A,3","isRead":1,"createTime":"t"},
                  {"mid":4,"reward":"1,W001A"}]})",
     [](const Answer&) {
         ASSERT_EQ(Server::Mail().size(), 2u);
         EXPECT_EQ(Server::Mail()[0].reward.item, "W001A");
         EXPECT_TRUE(Server::Mail()[0].isRead);
         // A reward needs three parts. One with two is marked by the type -1 in a mail, whereas
         // the check-in list of the login leaves it all zero.
         EXPECT_EQ(Server::Mail()[1].reward.rewardType, -1);
     }},
    {"customer service", [](auto cb) { Server::getQnA(cb); }, "QnAquery", "",
     R"({"array":[{"message":"help"},{"message":"sure","QnA":1}]})",
     [](const Answer&) {
         ASSERT_EQ(Server::QnA().size(), 2u);
         // Without a QnA member the message is a question; a 1 marks an answer.
         EXPECT_TRUE(Server::QnA()[0].isQuery);
         EXPECT_FALSE(Server::QnA()[1].isQuery);
     }},
    {"leaderboard", [](auto cb) { Server::retreiveLeaderboard("playerLvl", cb); }, "retreiveLeaderboard",
     R"("scoreKey":"playerLvl")",
     R"({"me":[{"rank":4,"nick":"Me","playerLvl":9,"isMe":1},{"rank":5,"isMe":2}],"top":[{"rank":1}]})",
     [](const Answer&) {
         // The own entry is the one whose isMe is 1. The second entry has a 2 there and must not
         // be taken for it.
         EXPECT_EQ(Server::readMyRank("playerLvl"), 4);
         // The score is read from the member named like the score key, here playerLvl. Where that
         // is missing, as in the top list below, it is 0.
         EXPECT_EQ(Server::readMyScore("playerLvl"), 9);
         EXPECT_EQ(Server::readLeaderboard("playerLvl")->size(), 2u);
         EXPECT_EQ(Server::readLeaderboardTop("playerLvl")->at(0).score, 0);
         // A friends list missing from the reply is stored as an empty one. That differs from the
         // last line of this case, where a key that was not asked for has no list at all.
         ASSERT_TRUE(Server::readLeaderboardFriends("playerLvl"));
         EXPECT_TRUE(Server::readLeaderboardFriends("playerLvl")->empty());
         EXPECT_FALSE(Server::readLeaderboard("dailyRevenue"));
     }},
    {"friend search", [](auto cb) { Server::friendQuery(FriendAction::search, "Ann", cb); }, "friend",
     R"("action":"search","param":"Ann")", R"({"array":[{"pid":70,"nick":"Ann","p5":"S002","p5l":2}]})",
     [](const Answer&) {
         ASSERT_EQ(Server::FriendSearched().size(), 1u);
         // The pets of a friend are numbered from 1 on the wire, so p5 and its level p5l fill
         // index 4. In the next case a suggestion sends 0 as its param, although the call passes
         // x.
         EXPECT_EQ(Server::FriendSearched()[0].pets[4].type, "S002");
         EXPECT_EQ(Server::FriendSearched()[0].pets[4].level, 2);
         EXPECT_EQ(Server::FriendSearched()[0].lastSeen, Server::ServerTime()) << "no login time: now";
     }},
    {"friend suggestions", [](auto cb) { Server::friendQuery(FriendAction::suggest, "x", cb); }, "friend",
     R"("action":"suggest","param":"0")", R"({"array":[{"pid":71}]})",
     [](const Answer&) { EXPECT_EQ(Server::SuggestedFriend().size(), 1u); }},
    {"friend confirmation", [](auto cb) { Server::friendQuery(FriendAction::confirm, "51", cb); }, "friend",
     R"("action":"confirm","param":"51")", "{}",
     [](const Answer&) { EXPECT_EQ(Server::FriendList()[1].friendship, 2); }},
    {"friend request withdrawn", [](auto cb) { Server::friendQuery(FriendAction::cxlAdd, "60", cb); }, "friend",
     R"("action":"cxlAdd","param":"60")", "{}", [](const Answer&) { EXPECT_TRUE(Server::InviteList().empty()); }},
    {"friend deleted", [](auto cb) { Server::friendQuery(FriendAction::delete_, "50", cb); }, "friend",
     R"("action":"delete","param":"50")", "{}", [](const Answer&) { EXPECT_EQ(Server::FriendList().size(), 1u); }},
};

class RequestTableTest : public ServerFixture, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(RequestTableTest, SendsItsMembersAndAppliesTheReply) {
    const RequestCase& request = GetParam();
    login(loginReply());
    // This has to follow the login, which would otherwise overwrite the prepared caches.
    if (request.prepare) request.prepare();
    peer->answer(Json::parse(request.reply));
    Answer answer;
    request.call(answer.callback());
    runUntilAnswered(answer);

    // The comma after the token is added when the case has members of its own; a leading one would
    // break the JSON. Doubled braces are how fmt writes a single brace.
    const std::string expected =
        fmt::format(R"({{"game":"{}","accessToken":"token-1"{}{},"url":"{}"}})", BuildSettings::current().gameID,
                    *request.members ? "," : "", request.members, request.url);
    // The copy is needed because the idx is removed from it. Its value depends on the tries made
    // before, so the test asks that it exists and leaves it out of the comparison.
    Json sent = peer->requests().back().envelope.clone();
    EXPECT_TRUE(sent.contains("idx"));
    sent.remove("idx");
    // Comparing the text pins the order of the members too, not just their values.
    EXPECT_EQ(sent.dump(), expected);
    EXPECT_EQ(answer.calls, 1);
    // Stops here on an error, since the check would then read messages and entries that do not
    // exist.
    ASSERT_FALSE(answer.error) << *answer.error;
    request.check(answer);
}

// Test names may hold letters, digits and underscores, so harvest of wool becomes harvest_of_wool.
INSTANTIATE_TEST_SUITE_P(Requests, RequestTableTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& each : name) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // may have.
        if (!std::isalnum(static_cast<unsigned char>(each))) each = '_';
    }
    return name;
});

}  // namespace
}  // namespace ovandrel

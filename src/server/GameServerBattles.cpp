/*
 * Sends the hero, deck and battle requests and patches the caches from their replies. A call first
 * lets refused turn it away, then checks its arguments where it has rules for them, builds a form
 * and hands it to send, mostly with an effect that updates the caches and returns the message for
 * the caller. A battle takes two steps: startBattle stores the reply as lastBattle, and
 * reportBattle sends the id from there. Local refusals reach the caller through the callback
 * before anything is sent.
 */
#include <fmt/format.h>

#include "server/GameServer.h"
#include "server/GameServerState.h"
#include "server/ReplyFields.h"
#include "server/TcpForm.h"

namespace ovandrel::MorVaneLogin {
namespace {

// Hours a friend rests after helping in a battle; the next two values are the credit gained when
// the helper is a friend or a stranger.
constexpr double kFriendRestHours = 3;
constexpr int kHelpOfAFriend = 10;
constexpr int kHelpOfAStranger = 5;
// Size of each of a hero's two sets of counters; a stats argument from this value up means a
// skill.
constexpr int kStatSlots = 6;

}  // namespace

void GameServer::startChoice(std::string choice, MorVaneProfileCallback callback) {
    if (refused("GameServer.startChoice", true, callback)) return;
    // Filled by hand with just these three fields instead of through sessionForm. Both optionals
    // are dereferenced unchecked, so refused has to come first. The empty effect leaves the caches
    // alone.
    MorvaneConnection::TcpForm form;
    form.AddField("game", *session().gameID);
    form.AddField("choice", choice);
    form.AddField("accessToken", *session().accessToken);
    instance().send("startChoice", std::move(form), std::move(callback), {});
}

void GameServer::drawHero(int version, std::string currency, int amount, int pool, MorVaneProfileCallback callback) {
    if (refused("GameServer.drawHero", true, callback)) return;
    MorvaneConnection::TcpForm form = sessionForm();
    form.AddField("version", version);
    form.AddField("currency", currency);
    form.AddField("amount", amount);
    form.AddField("pool", pool);
    instance().send("drawHero", std::move(form), std::move(callback), [](GameServer& server, const Json& reply) {
        const Hero hero = ReplyFields::hero(reply);
        server.caches_->lastHero = hero;
        server.caches_->heroList.push_back(hero);
        return OptionalText();
    });
}

void GameServer::editDeck(int deckID, Deck deck, MorVaneProfileCallback callback) {
    if (refused("GameServer.editDeck", true, callback)) return;
    // The hero goes first and the pets follow in their order: hero 7 with pets 3 and 9 gives 7, 3,
    // 9.
    std::vector<std::string> numbers{std::to_string(deck.hero)};
    for (int pet : deck.pets) numbers.push_back(std::to_string(pet));
    MorvaneConnection::TcpForm form = sessionForm();
    form.AddField("deck", deckID);
    form.AddField("value", ReplyFields::joined(numbers));
    // The deck is captured by copy, so the effect does not depend on this call's arguments. Only
    // hero and pets are taken over; decks are matched by deckID, and deck.id is not used.
    instance().send("deck", std::move(form), std::move(callback), [deckID, deck](GameServer& server, const Json&) {
        for (Deck& each : server.caches_->deckList) {
            if (each.id != deckID) continue;
            each.hero = deck.hero;
            each.pets = deck.pets;
        }
        return OptionalText();
    });
}

void GameServer::startBattle(int map, std::optional<std::vector<std::string>> item, int friendID,
                             MorVaneProfileCallback callback) {
    if (refused("GameServer.startBattle", true, callback)) return;
    if (map <= 0) return callback("GameServer.startBattle : invalid map ID", std::nullopt);
    // Zero or less skips the cooldown test. So does an id missing from the friend list, which
    // counts as a stranger.
    if (friendID > 0) {
        for (const Friend& helper : caches().friendList) {
            if (helper.id != friendID) continue;
            if (helper.cooldown > ServerTime())
                return callback("GameServer.startBattle : friend still in cooldown", std::nullopt);
            break;
        }
    }
    MorvaneConnection::TcpForm form = sessionForm();
    form.AddField("action", "create");
    form.AddField("friend", friendID);
    form.AddField("map", map);
    if (item) form.AddField("item", ReplyFields::joined(*item));
    instance().send("battle", std::move(form), std::move(callback), [](GameServer& server, const Json& reply) {
        Caches& caches = *server.caches_;
        Battle battle;
        battle.id = ReplyFields::number(reply, "battleID");
        battle.friendID = ReplyFields::number(reply, "friend");
        battle.map = ReplyFields::number(reply, "mapID");
        battle.config = ReplyFields::text(reply, "config");
        battle.reward = ReplyFields::text(reply, "reward");
        battle.xp = ReplyFields::number(reply, "xp");
        caches.lastBattle = battle;
        // The friend named in the reply decides, not the id asked for. A listed friend who helps
        // at 12:00 rests until 15:00 and brings 10 credit; a helper outside the list brings 5 and
        // has no cooldown to set.
        if (battle.friendID > 0) {
            const auto helper = std::find_if(caches.friendList.begin(), caches.friendList.end(),
                                             [&](const Friend& each) { return each.id == battle.friendID; });
            if (helper != caches.friendList.end()) {
                helper->cooldown = ServerTime().addHours(kFriendRestHours);
                ReplyFields::add(caches.pStats, "credit", kHelpOfAFriend);
            } else {
                ReplyFields::add(caches.pStats, "credit", kHelpOfAStranger);
            }
        }
        return OptionalText();
    });
}

void GameServer::reportBattle(std::string result, MorVaneProfileCallback callback) {
    if (refused("GameServer.reportBattle", true, callback)) return;
    if (caches().lastBattle.id <= 0) return callback("GameServer.reportBattle : invalid battle ID", std::nullopt);
    MorvaneConnection::TcpForm form = sessionForm();
    form.AddField("action", "report");
    form.AddField("battleID", caches().lastBattle.id);
    form.AddField("result", result);
    instance().send("battle", std::move(form), std::move(callback), [](GameServer& server, const Json& reply) {
        server.applyLevel(reply, ReplyFields::number(reply, "battleXP"));
        return OptionalText(reply.dump());
    });
}

void GameServer::reportBattle(const Json& result, MorVaneProfileCallback callback) {
    if (refused("GameServer.reportBattle", true, callback)) return;
    MorvaneConnection::TcpForm form = sessionForm();
    form.AddField("action", "report");
    form.AddField("battleID", caches().lastBattle.id);
    // Each member travels as a form field under its own key, where the text overload packs
    // everything into "result".
    for (const auto& [key, value] : result.members()) form.AddField(key, value.asString());
    instance().send("battle", std::move(form), std::move(callback), [](GameServer& server, const Json& reply) {
        server.applyLevel(reply, ReplyFields::number(reply, "battleXP"));
        return OptionalText(reply.dump());
    });
}

void GameServer::buyHeroStats(int heroID, int stats, int price, MorVaneProfileCallback callback) {
    if (refused("GameServer.buyHeroStats", true, callback)) return;
    if (heroID <= 0) return callback("GameServer.buyHeroStats : invalid Hero ID", std::nullopt);
    const bool skill = stats >= kStatSlots;
    MorvaneConnection::TcpForm form = sessionForm();
    form.AddField("hid", heroID);
    form.AddField("coin", price);
    form.AddField("action", skill ? "buySkill" : "buyStats");
    // Stats 0 to 5 become sta1 to sta6 and 6 to 11 become sk1 to sk6, so 7 is sent as sk2.
    form.AddField("stats", skill ? fmt::format("sk{}", stats - 5) : fmt::format("sta{}", stats + 1));
    auto effect = [heroID, stats, skill, price](GameServer& server, const Json&) {
        Caches& caches = *server.caches_;
        for (Hero& hero : caches.heroList) {
            if (hero.id != heroID) continue;
            // The cached sets count from 0, so stats 7 is skill slot 1. The range test keeps a
            // number outside both sets, such as -1 or 12, from indexing past the counters.
            const int slot = skill ? stats - kStatSlots : stats;
            if (slot >= 0 && slot < kStatSlots) ++(skill ? hero.skill : hero.stats)[slot];
            break;
        }
        // The reply is not read here, so the balance drops by the price that was passed in.
        ReplyFields::add(caches.pStats, "coin", -price);
        return OptionalText();
    };
    instance().send("hero", std::move(form), std::move(callback), std::move(effect));
}

}  // namespace ovandrel::MorVaneLogin

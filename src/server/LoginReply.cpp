#include <fmt/format.h>

#include "base/Log.h"
#include "base/Random.h"
#include "security/EncryptionHash.h"
#include "security/postData.h"
#include "server/GameServer.h"
#include "server/GameServerState.h"
#include "server/ReplyFields.h"
#include "server/ServerPlatform.h"

namespace ovandrel::MorVaneLogin {
namespace {

using ReplyFields::number;
using ReplyFields::text;
using ReplyFields::withoutQuotes;

constexpr const char* kUnreadableReply = "Invalid login reply";
constexpr int kHeroStats = 6;
constexpr int kLargestSalt = 999999999;

template <class Record, class Read>
std::vector<Record> each(const Json& list, Read read) {
    std::vector<Record> records;
    for (const Json& entry : list.elements()) records.push_back(read(entry));
    return records;
}

std::string withDots(std::string pid) {
    if (pid.size() != kAccountIdLength) return pid;
    return pid.substr(0, 3) + "." + pid.substr(3, 3) + "." + pid.substr(6);
}

std::string withoutDots(std::string pid) {
    std::erase(pid, '.');
    return pid;
}

Reward checkinReward(const Json& entry) {
    return Reward::parse(text(entry, "reward")).value_or(Reward{});
}

MorVaneLogin::Trophy trophyOf(const Json& entry) {
    MorVaneLogin::Trophy trophy;
    trophy.TrophyName = text(entry, "name");
    trophy.category = number(entry, "category");
    trophy.field = text(entry, "field");
    trophy.count = number(entry, "count");
    trophy.collected = number(entry, "collected") > 0;
    trophy.reward = Reward::parse(text(entry, "reward")).value_or(Reward(-1));
    return trophy;
}

Deck deckOf(const Json& entry) {
    Deck deck;
    deck.id = number(entry, "deckID");
    deck.hero = number(entry, "hid");
    for (int n = 0; n < kHeroStats; ++n) deck.pets[n] = number(entry, fmt::format("pet{}", n + 1));
    return deck;
}

Pet petOf(const Json& entry) {
    Pet pet = ReplyFields::lamb(entry);
    pet.cooldown1 = ReplyFields::date(entry, "cooldown1");
    pet.cooldown2 = ReplyFields::date(entry, "cooldown2");
    return pet;
}

MorVaneLogin::ExchangeRate rateOf(const Json& entry) {
    return {text(entry, "fromCur"), text(entry, "toCur"), number(entry, "pay"), number(entry, "receive"),
            text(entry, "remarks")};
}

std::optional<DateTime> exactDate(const Json& entry, std::string_view key) {
    return DateTime::parse(text(entry, key), DateTime::kRecordFormat);
}

// The plots by position; nothing when a position or a finish time does not read.
std::optional<std::vector<Build>> plotsOf(const Json& list) {
    std::vector<Build> plots(list.size());
    for (const Json& entry : list.elements()) {
        const int pos = number(entry, "pos");
        if (pos < 0 || pos >= static_cast<int>(plots.size())) return std::nullopt;
        Build& plot = plots[pos];
        plot.id = number(entry, "bID");
        plot.type = text(entry, "type");
        plot.rank = number(entry, "rank");
        plot.status = number(entry, "status");
        plot.task = number(entry, "task");
        plot.upgrade = number(entry, "upgrade");
        if (plot.task >= 1) {
            const auto finish = exactDate(entry, "taskFinish");
            if (!finish) return std::nullopt;
            plot.rID = number(entry, "rID");
            plot.multiple = number(entry, "multiple");
            plot.taskFinish = *finish;
        }
        if (plot.upgrade >= 1) {
            const auto finish = exactDate(entry, "upgradeFinish");
            if (!finish) return std::nullopt;
            plot.brID = number(entry, "brID");
            plot.upgradeFinish = *finish;
        }
        plot.cooldown = ReplyFields::date(entry, "cooldown");
    }
    return plots;
}

bool wellFormed(const Json& reply) {
    for (const char* key : {"gallery", "item", "itemprice", "stats"}) {
        if (!reply[key].isObject()) return false;
    }
    for (const char* key : {"accessToken", "pid", "nick"}) {
        if (!reply[key].isString()) return false;
    }
    return true;
}

PlayerInfo playerOf(const Json& reply) {
    PlayerInfo player;
    player.pid = withDots(withoutQuotes(reply, "pid"));
    player.nick = withoutQuotes(reply, "nick");
    player.googleID = withoutQuotes(reply, "googleID");
    player.fbID = withoutQuotes(reply, "fbID");
    player.checkinRow = number(reply, "checkinRow");
    player.checkinTotal = number(reply, "checkinTotal");
    player.canCheckin = ReplyFields::checkinOpen(player.checkinRow, reply);
    player.friendCount = number(reply, "frdCount");
    player.pass = text(reply, "pass");
    player.nextCheckin = ReplyFields::nextCheckinDay(player.checkinRow);
    return player;
}

std::string supplementOf(const Json& reply) {
    std::string lang = text(reply, "lang");
    for (std::size_t at = lang.find("\\\""); at != std::string::npos; at = lang.find("\\\"", at + 1)) {
        lang.erase(at, 1);
    }
    return lang;
}

}  // namespace

void GameServer::applyLogin(const Json& reply, MorVaneProfileCallback callback) {
    if (reply.contains("error")) return callback(reply["error"].asString(), std::nullopt);
    // Everything is read before anything is kept, so that a reply that does not read changes nothing.
    std::optional<std::vector<Build>> plots = plotsOf(reply["build"]);
    if (!wellFormed(reply) || !plots) {
        logs::warning("a login reply could not be read");
        return callback(kUnreadableReply, std::nullopt);
    }
    session().accessToken = withoutQuotes(reply, "accessToken");
    const std::string time = text(reply, "time");
    resetServerClock(time);
    if (!DateTime::parse(time, DateTime::kSaveFormat)) return callback(kUnreadableServerTime, time);

    Caches& held = *caches_;
    held.pinfo = playerOf(reply);
    held.petList = each<Pet>(reply["pet"], petOf);
    held.galleryList = reply["gallery"];
    held.itemList = reply["item"];
    held.priceList = reply["itemprice"];
    held.exchangeRate = each<MorVaneLogin::ExchangeRate>(reply["exchange"], rateOf);
    held.checkin = each<Reward>(reply["checkin"], checkinReward);
    held.trophy = each<MorVaneLogin::Trophy>(reply["trophy"], trophyOf);
    held.achieve = reply["achieve"].isObject() && !reply["achieve"].empty() ? reply["achieve"] : Json::object();
    if (!reply["recipes"].empty()) {
        held.alchemyRecipes = Json::object();
        held.alchemyRecipes.set("array", reply["recipes"]);
    }
    held.heroList = each<Hero>(reply["hero"], ReplyFields::hero);
    held.deckList = each<Deck>(reply["deck"], deckOf);
    held.friendList = each<Friend>(reply["friend"], [](const Json& entry) { return ReplyFields::player(entry, true); });
    held.inviteList =
        each<Friend>(reply["invite"], [](const Json& entry) { return ReplyFields::player(entry, false); });
    held.buildList = std::move(*plots);
    if (!reply["buildReq"].empty()) {
        held.bReq = Json::object();
        held.bReq.set("array", reply["buildReq"]);
    }
    held.pStats = reply["stats"];

    callback(std::nullopt, supplementOf(reply));
    if (!held.pinfo.fbID.empty()) startRoutine(profilePicLoader(held.pinfo.fbID));
    writeAccountRecord(held.pinfo.pid);
}

void GameServer::writeAccountRecord(const std::string& pid) {
    Random dice(Random::freshSeed());
    const int salt = dice.range(1, kLargestSalt);
    const std::string plain = withoutDots(pid) + GameSecurity::EncryptionHash::Md5Sum(std::to_string(salt));
    MorvaneConnection::platform().preferences.set(kAccountRecord, GameSecurity::postData::Encrypt(plain));
}

}  // namespace ovandrel::MorVaneLogin

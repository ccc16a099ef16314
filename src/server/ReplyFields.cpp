#include "server/ReplyFields.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "server/GameServer.h"

namespace ovandrel::MorVaneLogin::ReplyFields {
namespace {

constexpr std::array<const char*, 6> kCurrencyKeys{"coin", "credit", "gem", "tickC", "tickR", "tickG"};
constexpr int kPetSlots = 6;

}  // namespace

std::string text(const Json& reply, std::string_view key) {
    return reply[key].optString().value_or("");
}

std::string withoutQuotes(const Json& reply, std::string_view key) {
    std::string value = text(reply, key);
    value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
    return value;
}

int number(const Json& reply, std::string_view key) {
    return reply[key].asInt();
}

std::optional<long long> wholeNumber(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    std::size_t at = text[0] == '+' || text[0] == '-' ? 1 : 0;
    if (at == text.size()) return std::nullopt;
    for (std::size_t each = at; each < text.size(); ++each) {
        if (text[each] < '0' || text[each] > '9') return std::nullopt;
    }
    const Json value{std::string(text[0] == '+' ? text.substr(1) : text)};
    return value.asInt64();
}

DateTime date(const Json& reply, std::string_view key) {
    if (auto parsed = DateTime::parse(text(reply, key), DateTime::kRecordFormat)) return *parsed;
    return GameServer::ServerTime();
}

void put(Json& cache, const std::string& key, int value) {
    if (!cache.isObject()) cache = Json::object();
    cache.set(key, value);
}

void add(Json& cache, const std::string& key, int amount) {
    put(cache, key, cache[key].asInt() + amount);
}

void take(Json& cache, const std::string& key, int amount, int keepAbove) {
    const int left = cache[key].asInt() - amount;
    if (left <= keepAbove)
        cache.remove(key);
    else
        put(cache, key, left);
}

Pet lamb(const Json& reply) {
    Pet pet;
    pet.id = number(reply, "petID");
    pet.type = text(reply, "type");
    pet.rank = number(reply, "rank");
    pet.gender = number(reply, "gender");
    pet.status = number(reply, "status");
    pet.name = text(reply, "name");
    pet.level = number(reply, "level");
    pet.xp = number(reply, "xp");
    return pet;
}

Hero hero(const Json& reply) {
    Hero hero;
    hero.id = number(reply, "hid");
    hero.type = text(reply, "type");
    hero.rank = number(reply, "rank");
    hero.status = number(reply, "status");
    hero.level = number(reply, "level");
    hero.xp = number(reply, "xp");
    for (std::size_t n = 0; n < hero.stats.size(); ++n) {
        hero.stats[n] = number(reply, fmt::format("sta{}", n + 1));
        hero.skill[n] = number(reply, fmt::format("sk{}", n + 1));
    }
    return hero;
}

std::string rankCounter(std::string_view prefix, int rank) {
    int digit = 1;
    if (rank >= 9)
        digit = 5;
    else if (rank >= 7)
        digit = 4;
    else if (rank >= 5)
        digit = 3;
    else if (rank >= 3)
        digit = 2;
    return std::string(prefix) + std::to_string(digit);
}

Friend player(const Json& entry, bool listEntry) {
    Friend other;
    other.id = number(entry, "pid");
    other.fbid = text(entry, "fbid");
    other.nick = text(entry, "nick");
    other.level = number(entry, "playerLvl");
    if (listEntry) {
        other.friendship = number(entry, "friendship");
        other.cooldown = date(entry, "cooldown");
    }
    other.lastSeen = date(entry, "loginTime");
    if (entry.contains("type")) {
        other.hero.type = text(entry, "type");
        other.hero.level = number(entry, "level");
    }
    for (int n = 1; n <= kPetSlots; ++n) {
        const std::string key = "p" + std::to_string(n);
        if (!entry.contains(key)) continue;
        other.pets[n - 1].type = text(entry, key);
        other.pets[n - 1].level = number(entry, key + "l");
    }
    return other;
}

std::string currencyKey(int rewardEnum) {
    if (rewardEnum < 0 || rewardEnum >= static_cast<int>(kCurrencyKeys.size())) return "xp";
    return kCurrencyKeys[rewardEnum];
}

std::string currencyKey(std::string_view rewardEnum) {
    for (std::size_t each = 0; each < kCurrencyKeys.size(); ++each) {
        if (rewardEnum == std::to_string(each)) return kCurrencyKeys[each];
    }
    return "xp";
}

int nextCheckinDay(int checkinRow) {
    constexpr int kDays = 7;
    return checkinRow + 1 > kDays ? 1 : checkinRow + 1;
}

bool checkinOpen(int checkinRow, const Json& reply) {
    return checkinRow == 0 || reply["canCollect"].asDouble() > 0;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t each = 0; each < parts.size(); ++each) {
        if (each > 0) text += ',';
        text += parts[each];
    }
    return text;
}

std::vector<std::string> splitAtCommas(const std::string& text) {
    std::vector<std::string> parts(1);
    for (char each : text) {
        if (each == ',')
            parts.emplace_back();
        else
            parts.back() += each;
    }
    return parts;
}

}  // namespace ovandrel::MorVaneLogin::ReplyFields

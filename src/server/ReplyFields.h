#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"
#include "server/Records.h"

/// Lenient reads of reply members, the counter arithmetic on the JSON caches, and the comma-separated lists.
namespace ovandrel::MorVaneLogin::ReplyFields {

/// The member's text; "" when it is missing.
std::string text(const Json& reply, std::string_view key);
/// The text with every double quote removed.
std::string withoutQuotes(const Json& reply, std::string_view key);
/// The member as a whole number; 0 when it is missing or not a number.
int number(const Json& reply, std::string_view key);
/// A decimal whole number, blanks around it and a sign allowed; nothing for any other text.
std::optional<long long> wholeNumber(std::string_view text);
/// A server record time "yyyy-MM-dd HH:mm:ss"; the server's clock now when it does not parse.
DateTime date(const Json& reply, std::string_view key);

/// Adds `amount` to the counter, creating the key, and the cache when there is none.
void add(Json& cache, const std::string& key, int amount);
/// Takes `amount` from the counter and removes the key when no more than `keepAbove` is left.
void take(Json& cache, const std::string& key, int amount, int keepAbove = 0);
void put(Json& cache, const std::string& key, int value);

/// A new pet from the fields of a drawn, bred or mailed lamb; its cooldowns stay at the zero time.
Pet lamb(const Json& reply);
/// A hero from the fields of a drawn hero or of a row of the hero list.
Hero hero(const Json& reply);
/// "pet1" to "pet5" (or another prefix) by the rank class of a new lamb.
std::string rankCounter(std::string_view prefix, int rank);
/// Another player as a reply describes him; the friend-list fields only when `listEntry`.
Friend player(const Json& entry, bool listEntry);
/// The player-stats key of a currency number; "xp" for any other.
std::string currencyKey(int rewardEnum);
std::string currencyKey(std::string_view rewardEnum);

/// The day of the seven-day row that the next check-in will be.
int nextCheckinDay(int checkinRow);
/// A check-in is open on the first day, or when the reply's "canCollect" says so.
bool checkinOpen(int checkinRow, const Json& reply);

/// The parts joined by "," without spaces.
std::string joined(const std::vector<std::string>& parts);
/// The text cut at every ","; one empty part for an empty text.
std::vector<std::string> splitAtCommas(const std::string& text);

}  // namespace ovandrel::MorVaneLogin::ReplyFields

/*
 * Reads a reward from its text and books it for the account of a request, in a ledger, as
 * experience or as a new pet. Text that does not parse becomes type -1, which reaches the default
 * case of grant and ends in a Refusal.
 */
#include "localserver/Reward.h"

#include "localserver/FarmRecords.h"
#include "localserver/Refusal.h"

namespace ovandrel {
namespace {

constexpr int kCurrency = 0;
constexpr int kItem = 1;
constexpr int kSheep = 2;

std::optional<std::int64_t> wholeNumber(std::string_view text) {
    // Ten digits give at most 9999999999, so the sum below cannot overflow 64 bits. Signs and
    // spaces fail the digit test.
    if (text.empty() || text.size() > 10) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

Reward Reward::parse(std::string_view text) {
    const auto first = text.find(',');
    // For "0,2,50" the commas are at 1 and 3, giving type 0, value "2" and amount 50, which grant
    // books as 50 "gem". A third comma would land in the amount and fail wholeNumber.
    const auto second = first == std::string_view::npos ? first : text.find(',', first + 1);
    if (second == std::string_view::npos) return {};
    const auto type = wholeNumber(text.substr(0, first));
    const auto amount = wholeNumber(text.substr(second + 1));
    if (!type || !amount) return {};
    return {int(*type), std::string{text.substr(first + 1, second - first - 1)}, *amount};
}

std::string Reward::currencyKey(int currency) {
    static constexpr const char* kKeys[] = {"coin", "credit", "gem", "tickC", "tickR", "tickG"};
    // Numbers outside 0 to 5 mean "xp", including the -1 that grant passes when the value is not a
    // number.
    return currency >= 0 && currency <= 5 ? kKeys[currency] : "xp";
}

Json Reward::grant(ServerRequest& request) const {
    switch (type) {
        case kCurrency: {
            const auto currency = wholeNumber(value);
            const std::string key = currencyKey(currency ? int(*currency) : -1);
            if (key == "xp") {
                farm::grantXp(request, amount);
            } else {
                request.stats().add(key, amount);
            }
            return Json::object();
        }
        case kItem: request.items().add(value, amount); return Json::object();
        case kSheep: return farm::newPet(request, value, farm::kLamb);
        default: throw Refusal("Nothing to collect");
    }
}

}  // namespace ovandrel

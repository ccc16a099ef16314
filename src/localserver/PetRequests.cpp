/*
 * Answers the requests about sheep: listing, harvesting, changing status, evolving and drawing a
 * new lamb. `petRequest` loads the sheep once and hands it to the function for the action, which
 * checks its rules before it writes. Random results come from the request's own source and the
 * catalogue's odds, and goods, payments and achievements go through the ledgers. A broken rule
 * throws a Refusal.
 */
#include "localserver/PetRequests.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>

#include "localserver/FarmRecords.h"
#include "localserver/Odds.h"
#include "localserver/Refusal.h"

namespace ovandrel {
namespace {

constexpr int kWool = 1;
constexpr int kMilk = 2;
constexpr int kEwe = 0;
constexpr int kTutorialOver = 12;
constexpr std::size_t kLongestExtra = 64;

bool inTutorial(const ServerRequest& request) {
    return request.stats().get("tutorialStage") < kTutorialOver;
}

// The range 1 to 5 lets callers use `star - 1` as an index from 0 to 4 into the harvest tables.
int starOf(const ServerRequest& request, const std::string& breed) {
    return std::clamp(request.catalogue.breed(breed)["star"].asInt(), 1, 5);
}

// Wool and milk share these steps but have separate cooldowns, so taking one does not delay the
// other.
Json harvest(ServerRequest& request, const farm::Pet& pet) {
    const int kind = int(request.number("newValue"));
    if (kind != kWool && kind != kMilk) throw Refusal("No such harvest");
    if (pet.status != farm::kAdult) throw Refusal("Not an adult");
    if (kind == kMilk && pet.gender != kEwe) throw Refusal("Rams give no milk");
    if (!farm::timePassed(request, kind == kWool ? pet.woolReady : pet.milkReady)) throw Refusal("Not ready yet");

    const Json rules = request.catalogue.odds()["harvest"];
    const int star = starOf(request, pet.type);
    const std::string item = std::string{kind == kWool ? "W001" : "P101"} + farm::grade(star);
    // The index drawn is itself the number of goods, so the first weight is the chance of getting
    // nothing.
    int count = odds::pick(request.random, rules["count"][star - 1]);
    if (inTutorial(request)) count = std::max(count, 1);  // The tutorial's first shearing must bring something.
    const std::int64_t cooldown = rules[kind == kWool ? "woolCooldown" : "milkCooldown"].asInt64();
    const std::int64_t xp = rules["xp"][star - 1].asInt64();

    // The cooldown starts even when the harvest brought nothing, and the experience is granted as
    // well.
    SQLite::Statement update{request.db, kind == kWool ? "UPDATE pet SET wool_ready = ? WHERE pet_id = ?"
                                                       : "UPDATE pet SET milk_ready = ? WHERE pet_id = ?"};
    update.bind(1, request.now + cooldown);
    update.bind(2, pet.id);
    update.exec();
    // The ledger refuses an amount of 0, so an empty harvest must skip both books.
    if (count > 0) {
        request.items().add(item, count);
        request.achieve().add(item, count);
    }
    farm::grantXp(request, xp);

    Json reply = Json::object();
    reply.set("cooldown", cooldown);
    reply.set("item", item);
    reply.set("count", count);
    reply.set("xp", xp);
    return reply;
}

/// The life stages move one way: a lamb grows up (or falls sick as it does), an adult falls sick or grows old, a
/// sick sheep is cured, grows old or dies, an old one dies. A lamb left alone long enough is found old or dead. A
/// sheep that is away in a building stays as it is.
bool allowedStep(int from, int to) {
    // Decided before the switch, which has no way to a sale. It relies on the numeric order of the
    // statuses: those below `kParked` can be sold.
    if (to == farm::kSold) return from < farm::kParked;
    switch (from) {
        case farm::kLamb: return to == farm::kAdult || to == farm::kSick || to == farm::kOld || to == farm::kGhost;
        case farm::kAdult: return to == farm::kSick || to == farm::kOld || to == farm::kGhost;
        case farm::kSick: return to == farm::kAdult || to == farm::kOld || to == farm::kGhost;
        case farm::kOld: return to == farm::kGhost;
        default: return false;
    }
}

Json updateStatus(ServerRequest& request, const farm::Pet& pet) {
    const int status = int(request.number("newValue"));
    // Sending the status the sheep already has is accepted, so a repeated request does not fail.
    if (status != pet.status && !allowedStep(pet.status, status)) throw Refusal("Not allowed for this sheep");
    farm::setPetStatus(request, pet.id, status);
    return Json::object();
}

Json evolve(ServerRequest& request, const farm::Pet& pet) {
    const std::string next = request.text("newValue");
    // An empty name is refused on its own, or it would match a breed whose "evolve" is empty.
    if (pet.status >= farm::kGhost || next.empty() || request.catalogue.breed(pet.type)["evolve"].asString() != next)
        throw Refusal("This sheep cannot become that breed");
    SQLite::Statement update{request.db, "UPDATE pet SET type = ?, rank = ? WHERE pet_id = ?"};
    update.bind(1, next);
    // The sheep's row stores its rank beside the breed, so both must change together.
    update.bind(2, request.catalogue.breed(next)["rank"].asInt());
    update.bind(3, pet.id);
    update.exec();
    return Json::object();
}

Json petRequest(ServerRequest& request) {
    const std::string action = request.text("action");
    if (action.empty() || action == "list") {
        Json reply = Json::object();
        reply.set("pet", farm::petList(request));
        return reply;
    }
    // The list needs no sheep and is answered above; every action from here on needs a "petID".
    const farm::Pet pet = farm::pet(request, request.number("petID"));
    if (action == "harvest") return harvest(request, pet);
    if (action == "updateStatus") return updateStatus(request, pet);
    if (action == "updateType") return evolve(request, pet);
    throw Refusal("Unknown action");
}

// Currency and amount must both match an offer exactly, so the price comes from the catalogue and
// not from the client.
Json findOffer(const ServerRequest& request, const std::string& currency, std::int64_t amount) {
    for (const Json& offer : request.catalogue.draws()["offers"].elements())
        if (offer["currency"].asString() == currency && offer["amount"].asInt64() == amount) return offer;
    throw Refusal("No such offer");
}

// Accepts an empty text or numbers parted by single commas: "3,15" passes, while ",3", "3,,15" and
// "3," are refused. `digitSeen` tells whether the current number has a digit yet, so the check
// after the loop catches a comma at the end.
void checkExtra(const std::string& extra) {
    if (extra.size() > kLongestExtra) throw Refusal("Bad extra");
    bool digitSeen = false;
    for (const char c : extra) {
        if (c == ',') {
            if (!digitSeen) throw Refusal("Bad extra");
            digitSeen = false;
        } else if (c >= '0' && c <= '9') {
            digitSeen = true;
        } else {
            throw Refusal("Bad extra");
        }
    }
    if (!extra.empty() && !digitSeen) throw Refusal("Bad extra");
}

Json drawPet(ServerRequest& request) {
    const std::string currency = request.text("currency");
    const std::int64_t amount = request.number("amount");
    const std::string pool = std::to_string(request.number("pool"));
    const Json offer = findOffer(request, currency, amount);
    const Json weights = offer["odds"][pool];
    // A pool the offer does not list has no array of weights and is refused here, before anything
    // is paid.
    if (!weights.isArray()) throw Refusal("No such pool");
    for (const Json& needed : request.catalogue.draws()["poolNeeds"][pool].elements())
        if (!request.items().has(needed.asString())) throw Refusal("That pool is not open");
    checkExtra(request.text("extra"));

    // Throws when the balance is too small, so no lamb is made without payment.
    request.stats().spend(currency, amount);
    // Index 0 stands for one star, hence the 1 added: a draw of index 2 gives a three-star breed.
    // During the tutorial the weights are not used and the lamb has one star.
    const int star = inTutorial(request) ? 1 : odds::pick(request.random, weights) + 1;
    const auto breeds = request.catalogue.breedsWithStar(star);
    if (breeds.empty()) throw Refusal("No breed to draw");
    const std::string& breed = breeds[std::size_t(request.random.range(0, int(breeds.size())))];
    Json lamb = farm::newPet(request, breed, farm::kLamb);
    // Counts the draw under the new lamb's rank, which is not the star drawn above.
    request.achieve().add(farm::rankCounter("pet", lamb["rank"].asInt()), 1);
    return lamb;
}

}  // namespace

void PetRequests::addTo(RequestTable& table) {
    table.add("pet", RequestTable::Access::account, petRequest);
    table.add("drawPet", RequestTable::Access::account, drawPet);
}

}  // namespace ovandrel

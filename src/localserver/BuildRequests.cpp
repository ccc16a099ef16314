/*
 * Serves two requests: build for plots and breed for sheep. Work on a plot goes through a copy of
 * its record, which is checked, changed and stored with farm::save. A plot has two slots: upgrade,
 * for building and demolition, and task, for crafting and breeding; a nonzero id means the slot is
 * taken, and neither starts while the other is taken. Starting only books a finish time, and a
 * later request must complete or collect the work to apply its result.
 */
#include "localserver/BuildRequests.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "localserver/FarmRecords.h"
#include "localserver/Odds.h"
#include "localserver/Refusal.h"

namespace ovandrel {
namespace {

constexpr int kIdle = 1;
constexpr int kBuilding = 2;
constexpr int kDemolishing = 3;
constexpr int kBreedSeconds = 300;
constexpr int kBreedPricePerRank = 100;
constexpr int kLargestOrder = 9999;
constexpr int kRam = 1;
constexpr int kEwe = 0;
constexpr std::int64_t kSlowClock = 60;  // How far behind the client's clock may be when it prices a speed-up.
constexpr const char* kEmptyLand = "landEmpt";
constexpr int kBuildingLesson = 2;

// Building codes such as "BD04" have four characters, while the land type kEmptyLand has eight;
// new type codes must keep to this.
bool isBuilding(const std::string& type) {
    return type.size() == 4;
}

bool isOneOnly(const std::string& type) {
    return type == "BD04" || type == "BD05" || type == "BD06" || type == "BD07";
}

std::string currencyOf(const Json& step) {
    return step["currency"].asString() == "gem" ? "gem" : "coin";
}

bool anyPlot(const std::vector<farm::Plot>& plots, const std::string& type, int rank) {
    return std::any_of(plots.begin(), plots.end(),
                       [&](const farm::Plot& p) { return p.type == type && p.rank >= rank; });
}

std::vector<farm::Plot> allPlots(const ServerRequest& request) {
    std::vector<farm::Plot> plots;
    plots.reserve(farm::kPlots);
    for (int pos = 0; pos < farm::kPlots; ++pos) plots.push_back(farm::plotAt(request, pos));
    return plots;
}

/// The same rules the game applies before it asks, checked again here.
void checkRequirements(const ServerRequest& request, const farm::Plot& plot, const Json& step) {
    const std::vector<farm::Plot> plots = allPlots(request);
    // allPlots lists positions in order, so front() is position 0, whose rank sets how many plots
    // are open. Plots at or beyond that number are locked.
    if (plot.pos >= farm::unlockedPlots(plots.front().rank)) throw Refusal("This plot is locked");
    if (request.stats().get("playerLvl") < step["lvReq"].asInt()) throw Refusal("Level too low");
    for (const auto& [typeKey, rankKey] : {std::pair{"bTypeReqA", "bRankReqA"}, std::pair{"bTypeReqB", "bRankReqB"}}) {
        const int rank = step[rankKey].asInt();
        // A step may demand up to two buildings; a rank below 1 means no demand. A higher rank
        // satisfies a lower one: a demand for rank 2 is met by a plot of rank 3.
        if (rank >= 1 && !anyPlot(plots, step[typeKey].asString(), rank)) throw Refusal("Requirements not met");
    }
    const std::string type = step["type"].asString();
    if (step["rank"].asInt() == 1 && isOneOnly(type) && anyPlot(plots, type, 1)) throw Refusal("Only one allowed");
    // Before the tutorial's building lesson only the warehouse may go up; buying land is no building and is open.
    const bool openEarly = type == "BD02" || type == kEmptyLand;
    if (request.stats().get("tutorialStage") < kBuildingLesson && !openEarly) throw Refusal("Requirements not met");
}

void checkIdle(const farm::Plot& plot) {
    if (plot.status != kIdle || plot.upgrade != 0) throw Refusal("A construction is under way");
}

/// A building or demolition step as it is booked on its plot.
struct Step {
    int brID;
    int status;
    std::int64_t finish;
    std::int64_t paid;
};

/// Books `step` on the plot under a new task id and answers with both ids.
Json beginStep(ServerRequest& request, farm::Plot& plot, const Step& step) {
    plot.upgrade = farm::nextTask(request);
    plot.brID = step.brID;
    plot.status = step.status;
    plot.upgradeFinish = step.finish;
    plot.paid = step.paid;
    farm::save(request, plot);
    Json reply = Json::object();
    reply.set("buID", plot.upgrade);
    reply.set("brID", plot.brID);
    return reply;
}

/// Clears the plot's step, whether it was cancelled or completed.
void endStep(ServerRequest& request, farm::Plot& plot) {
    // brID is left as it is, so cancel and complete can still put it in their replies.
    plot.upgrade = 0;
    plot.status = kIdle;
    plot.paid = 0;
    farm::save(request, plot);
}

Json upgrade(ServerRequest& request, farm::Plot plot) {
    checkIdle(plot);
    if (plot.task != 0) throw Refusal("A task is under way");
    const std::string target = request.text("newValue");
    const Json step = request.catalogue.buildStepFrom(plot.type, plot.rank, target);
    // A building can only move along its own type, while land may turn into whatever the catalogue
    // offers from it.
    if (!step.isObject() || (isBuilding(plot.type) && target != plot.type)) throw Refusal("No such step");
    checkRequirements(request, plot, step);
    const std::string currency = currencyOf(step);
    const std::int64_t price = step["price"].asInt64();
    if (price > 0) request.stats().spend(currency, price);

    // Step carries no currency, so it must be set before beginStep saves the plot; refundOf reads
    // it on a cancel.
    plot.paidCurrency = currency;
    return beginStep(request, plot, {step["brID"].asInt(), kBuilding, request.now + step["buildSec"].asInt64(), price});
}

Json destroy(ServerRequest& request, farm::Plot plot) {
    checkIdle(plot);
    // Position 0 must keep its building, as its rank decides which plots are open.
    if (plot.pos == 0 || !isBuilding(plot.type)) throw Refusal("This cannot be demolished");
    if (plot.task != 0) throw Refusal("A task is under way");
    // A demolition has no step of its own: it is done as soon as it is completed.
    return beginStep(request, plot, {0, kDemolishing, request.now, 0});
}

/// What a cancelled step gives back, in coins as the game books it: the coins paid, or the gems at the shop's rate.
std::int64_t refundOf(const ServerRequest& request, const farm::Plot& plot) {
    if (plot.paidCurrency != "gem") return plot.paid;
    const Json rate = request.catalogue.exchangeTo("coin");
    // The lower bound of 1 rules out a division by zero. Multiplying first loses less to rounding:
    // at 100 coins for 3 gems, 5 gems give back 500 / 3 = 166 coins, whereas dividing first would
    // give 165.
    const std::int64_t pay = std::max<std::int64_t>(1, rate["pay"].asInt64());
    return plot.paid * rate["receive"].asInt64() / pay;
}

Json cancel(ServerRequest& request, farm::Plot plot) {
    if (plot.upgrade == 0) throw Refusal("Nothing to cancel");
    const std::int64_t refund = refundOf(request, plot);
    if (refund > 0) request.stats().add("coin", refund);
    endStep(request, plot);
    Json reply = Json::object();
    reply.set("brID", plot.brID);
    reply.set("refund", std::to_string(refund));
    return reply;
}

/// One gem for every ten minutes begun, as the game prices it.
std::int64_t speedUpPrice(std::int64_t secondsLeft) {
    if (secondsLeft <= 0) return 0;
    // Rounding up charges a begun block in full: 1 second costs 1 gem, 600 seconds 1 and 601
    // seconds 2.
    return std::int64_t(std::ceil(float(secondsLeft) / 60.0f * 0.1f));
}

Json complete(ServerRequest& request, farm::Plot plot) {
    if (plot.upgrade == 0) throw Refusal("Nothing to complete");
    std::int64_t gems = request.number("newValue");
    // The client names the price from its own clock, so a range is accepted. lowest allows for the
    // grace period, highest for a clock up to 60 seconds behind: with 590 seconds left, highest is
    // the price of 650 seconds, 2 gems.
    const std::int64_t lowest = speedUpPrice(plot.upgradeFinish - request.now - farm::kGraceSeconds);
    const std::int64_t highest = speedUpPrice(plot.upgradeFinish - request.now + kSlowClock);
    // A panel left open past the end prices the finished step at 0 or less; it costs nothing then.
    if (lowest == 0 && gems < 0) gems = 0;
    // While time is left beyond the grace period, lowest is at least 1, so an offer of 0 is
    // refused as too early. An offer above highest is refused rather than charged.
    if (gems < lowest) throw Refusal("Not finished yet");
    if (gems > 0 && gems > highest) throw Refusal("Wrong price");
    if (gems > 0) request.stats().spend("gem", gems);

    std::int64_t xp = 0;
    if (plot.status == kDemolishing) {
        plot.type = kEmptyLand;
        plot.rank = 1;
    } else {
        const Json step = request.catalogue.buildStep(plot.brID);
        // The plot keeps its old type and rank during construction and takes the new ones only
        // here, from the step booked as brID.
        plot.type = step["type"].asString();
        plot.rank = step["rank"].asInt();
        xp = step["xp"].asInt64();
    }
    farm::grantXp(request, xp);
    endStep(request, plot);
    Json reply = Json::object();
    reply.set("brID", plot.brID);
    reply.set("xp", xp);
    return reply;
}

// The first four characters of the first ingredient's code decide the building: BD08 works W001
// and W002, BD09 works P101. Other types craft nothing, so task refuses them.
bool recipeFits(const std::string& buildingType, const Json& recipe) {
    const std::string kind = recipe["item1"].asString().substr(0, 4);
    if (buildingType == "BD08") return kind == "W001" || kind == "W002";
    if (buildingType == "BD09") return kind == "P101";
    return false;
}

Json task(ServerRequest& request, farm::Plot plot) {
    checkIdle(plot);
    if (plot.task != 0) throw Refusal("A task is under way");
    const Json recipe = request.catalogue.recipe(int(request.number("newValue")));
    if (!recipe.isObject() || !recipeFits(plot.type, recipe)) throw Refusal("No such recipe");
    const std::int64_t quantity = request.number("newValue2");
    // The bounds keep the multiplied costs and time from turning negative and let the quantity fit
    // the int in multiple.
    if (quantity <= 0 || quantity > kLargestOrder) throw Refusal("Bad quantity");
    for (int k = 1; k <= 4; ++k) {
        const std::int64_t each = recipe["itmC" + std::to_string(k)].asInt64();
        // A recipe has up to four ingredients; a count of 0 marks an unused place. With itmC1 at 3
        // and a quantity of 5, 15 of item1 are spent.
        if (each > 0) request.items().spend(recipe["item" + std::to_string(k)].asString(), each * quantity);
    }
    const std::int64_t price = recipe["price"].asInt64() * quantity;
    if (price > 0) request.stats().spend("coin", price);

    plot.task = farm::nextTask(request);
    plot.rID = recipe["rID"].asInt();
    plot.multiple = int(quantity);
    plot.taskFinish = request.now + recipe["sec"].asInt64() * quantity;
    farm::save(request, plot);
    Json reply = Json::object();
    reply.set("btID", plot.task);
    reply.set("rID", plot.rID);
    return reply;
}

Json collectTask(ServerRequest& request, farm::Plot plot) {
    // In BD10 the task is a breeding without a recipe, and collectLamb ends it instead.
    if (plot.task == 0 || plot.type == "BD10") throw Refusal("Nothing to collect");
    if (!farm::timePassed(request, plot.taskFinish)) throw Refusal("Not finished yet");
    const Json recipe = request.catalogue.recipe(plot.rID);
    const std::string product = recipe["product"].asString();
    // Refused before anything is added or cleared, so the order stays on the plot.
    if (product.empty()) throw Refusal("No such recipe");
    const int count = plot.multiple;
    request.items().add(product, count);
    request.achieve().add(product, count);
    plot.task = 0;
    plot.multiple = 0;
    farm::save(request, plot);
    Json reply = Json::object();
    reply.set("item", product);
    reply.set("count", count);
    return reply;
}

Json buildRequest(ServerRequest& request) {
    const std::string action = request.text("action");
    const farm::Plot plot = farm::plot(request, request.number("bID"));
    if (action == "upgrade") return upgrade(request, plot);
    if (action == "destroy") return destroy(request, plot);
    if (action == "cancel") return cancel(request, plot);
    if (action == "complete") return complete(request, plot);
    if (action == "task") return task(request, plot);
    if (action == "comtask") return collectTask(request, plot);
    throw Refusal("Unknown action");
}

farm::Plot breedingRoom(const ServerRequest& request, const char* type) {
    farm::Plot plot = farm::plot(request, request.number("bID"));
    if (plot.type != type) throw Refusal("No such building");
    return plot;
}

Json pair(ServerRequest& request) {
    farm::Plot room = breedingRoom(request, "BD10");
    checkIdle(room);
    if (room.task != 0) throw Refusal("A breeding is under way");
    const farm::Pet ram = farm::pet(request, request.body["newValue"].asInt64());
    const farm::Pet ewe = farm::pet(request, request.number("newValue2"));
    // The gender test also keeps one sheep from being named as both parents. Requiring kAdult
    // leaves out sheep already parked in a room, whose status differs.
    if (ram.gender != kRam || ewe.gender != kEwe || ram.status != farm::kAdult || ewe.status != farm::kAdult)
        throw Refusal("These sheep cannot breed");
    const std::int64_t price = std::int64_t{request.catalogue.breed(ram.type)["rank"].asInt() +
                                            request.catalogue.breed(ewe.type)["rank"].asInt()} *
                               kBreedPricePerRank;
    if (price > 0) request.stats().spend("coin", price);
    // The status names the room that holds the sheep, which lets collectLamb release just its own
    // two.
    farm::setPetStatus(request, ram.id, farm::kParked + int(room.id));
    farm::setPetStatus(request, ewe.id, farm::kParked + int(room.id));
    room.task = farm::nextTask(request);
    room.ram = ram.id;
    room.ewe = ewe.id;
    room.taskFinish = request.now + kBreedSeconds;
    farm::save(request, room);
    Json reply = Json::object();
    reply.set("btID", room.task);
    return reply;
}

/// The lamb's breed: often one parent's, sometimes a breed one star better than the better parent.
std::string lambBreed(ServerRequest& request, const farm::Pet& ram, const farm::Pet& ewe) {
    const Json rules = request.catalogue.odds()["breeding"];
    // The outcome is the index of the chosen weight, so the order ram, ewe, better must match the
    // tests below.
    const int outcome = odds::pick(request.random, Json::array({rules["ram"], rules["ewe"], rules["better"]}));
    if (outcome == 0) return ram.type;
    if (outcome == 1) return ewe.type;
    // One star above the better parent, at most 5: stars 2 and 3 give 4, stars 5 and 1 give 5.
    const int star = std::min(5, std::max(request.catalogue.breed(ram.type)["star"].asInt(),
                                          request.catalogue.breed(ewe.type)["star"].asInt()) +
                                     1);
    const auto breeds = request.catalogue.breedsWithStar(star);
    return breeds.empty() ? ram.type : breeds[std::size_t(request.random.range(0, int(breeds.size())))];
}

Json collectLamb(ServerRequest& request) {
    farm::Plot room = breedingRoom(request, "BD10");
    if (room.task == 0) throw Refusal("Nothing to collect");
    if (!farm::timePassed(request, room.taskFinish)) throw Refusal("Not finished yet");
    const int parked = farm::kParked + int(room.id);
    Json reply = Json::object();
    // Stays -1, the answer for no lamb, unless the record from newPet replaces the whole reply.
    reply.set("petID", -1);
    std::optional<farm::Pet> ram, ewe;
    for (const std::int64_t id : {room.ram, room.ewe}) {
        // Runs before the parents are read and whatever the outcome. The test on status changes
        // only sheep still parked in this room; a sheep in another state keeps it.
        SQLite::Statement back{request.db, "UPDATE pet SET status = ? WHERE pet_id = ? AND pid = ? AND status = ?"};
        back.bind(1, farm::kAdult);
        back.bind(2, id);
        back.bind(3, request.pid);
        back.bind(4, parked);
        back.exec();
    }
    try {
        ram = farm::pet(request, room.ram);
        ewe = farm::pet(request, room.ewe);
    } catch (const Refusal&) {
        // A parent that is gone brings no lamb, but the room is emptied all the same rather than kept busy.
    }
    if (ram && ewe && !odds::chance(request.random, request.catalogue.odds()["breeding"]["fail"].asDouble())) {
        reply = farm::newPet(request, lambBreed(request, *ram, *ewe), farm::kLamb);
        request.achieve().add(farm::rankCounter("breed", reply["rank"].asInt()), 1);
        request.achieve().add("breed", 1);
    }
    // Reached after a failed breeding too; otherwise pair would go on refusing the room.
    room.task = 0;
    room.ram = 0;
    room.ewe = 0;
    farm::save(request, room);
    return reply;
}

Json sacrifice(ServerRequest& request) {
    breedingRoom(request, "BD11");
    const farm::Pet pet = farm::pet(request, request.body["newValue"].asInt64());
    // Lambs, parked parents and ghosts fall outside these three, so a sheep cannot be offered
    // twice or taken from a running breeding.
    if (pet.status != farm::kAdult && pet.status != farm::kOld && pet.status != farm::kSick)
        throw Refusal("This sheep cannot be offered");
    farm::setPetStatus(request, pet.id, farm::kGhost);
    // Clamping keeps star - 1 within places 0 to 4 of the altar list: 3 stars read place 2.
    const int star = std::clamp(request.catalogue.breed(pet.type)["star"].asInt(), 1, 5);
    const std::string item = std::string{"M201"} + farm::grade(star);
    const std::int64_t count = request.catalogue.odds()["altar"][star - 1].asInt64();
    if (count > 0) request.items().add(item, count);
    Json reply = Json::object();
    reply.set("item", item);
    reply.set("count", count);
    return reply;
}

Json breedRequest(ServerRequest& request) {
    const std::string action = request.text("action");
    if (action == "task") return pair(request);
    if (action == "comtask") return collectLamb(request);
    // In this request destroy offers a sheep at BD11; demolishing a plot is the build request's
    // action of the same name.
    if (action == "destroy") return sacrifice(request);
    throw Refusal("Unknown action");
}

}  // namespace

void BuildRequests::addTo(RequestTable& table) {
    table.add("build", RequestTable::Access::account, buildRequest);
    table.add("breed", RequestTable::Access::account, breedRequest);
}

}  // namespace ovandrel

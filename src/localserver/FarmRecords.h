#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Json.h"
#include "localserver/ServerRequest.h"

/// The account's sheep and plots as rows, and the few rules every request about them shares.
namespace ovandrel::farm {

struct Pet {
    std::int64_t id = 0;
    std::string type;
    int rank = 0;
    int gender = 0;
    int status = 0;
    std::int64_t woolReady = 0;
    std::int64_t milkReady = 0;
};

struct Plot {
    std::int64_t id = 0;
    int pos = 0;
    std::string type;
    int rank = 0;
    int status = 1;
    std::int64_t task = 0;
    std::int64_t upgrade = 0;
    int brID = 0;
    std::int64_t upgradeFinish = 0;
    std::int64_t paid = 0;
    std::string paidCurrency;
    int rID = 0;
    int multiple = 0;
    std::int64_t taskFinish = 0;
    std::int64_t ram = 0;
    std::int64_t ewe = 0;
};

constexpr int kLamb = 0;
constexpr int kAdult = 1;
constexpr int kOld = 2;
constexpr int kSick = 3;
constexpr int kGhost = 4;
constexpr int kSold = 99;
constexpr int kParked = 100;
constexpr int kPlots = 15;
/// The client's clock ticks in whole seconds and runs a little slow, so a time counts as passed this much early.
constexpr std::int64_t kGraceSeconds = 2;

/// The account's pet, or a refusal when it has none of that id.
Pet pet(const ServerRequest& request, std::int64_t petID);
void setPetStatus(const ServerRequest& request, std::int64_t petID, int status);
/// Makes a new sheep of `breed` for the account and returns it as the reply members of a new pet.
Json newPet(ServerRequest& request, const std::string& breed, int status);
Json petList(const ServerRequest& request);

/// The account's plot, or a refusal when it has none of that building id.
Plot plot(const ServerRequest& request, std::int64_t bID);
Plot plotAt(const ServerRequest& request, int pos);
void save(const ServerRequest& request, const Plot& plot);
Json plotList(const ServerRequest& request);
/// Plots 0 to this count minus 1 are unlocked, by the home's rank.
int unlockedPlots(int homeRank);

/// A new id for a construction or task of the account.
std::int64_t nextTask(const ServerRequest& request);

/// Adds experience and keeps the level, and its bounds, in step with the level curve.
void grantXp(ServerRequest& request, std::int64_t xp);

/// "pet1" to "pet5" (or "breed1"...) by a lamb's rank.
std::string rankCounter(std::string_view prefix, int rank);
/// The grade letter of goods from a sheep of this many stars: A for five, E for one.
char grade(int star);

bool timePassed(const ServerRequest& request, std::int64_t moment);

}  // namespace ovandrel::farm

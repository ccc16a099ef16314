#pragma once

#include <string>
#include <string_view>

namespace ovandrel::MorVaneLogin {

// The numbers are what callers store and compare; the words are what a request writes as its "action".

enum class PetAction { list = 0, updateType = 1, updateStatus = 2, harvest = 3 };
enum class BuildAction {
    list = 0,
    listReq = 1,
    upgrade = 2,
    destroy = 3,
    cancel = 4,
    complete = 5,
    task = 6,
    cxltask = 7,
    comtask = 8,
    collect = 9
};
enum class StatsAction { spend = 0, set = 1, earn = 2 };
enum class ItemAction { list = 0, listPrice = 1, sell = 2, buy = 3, use = 4 };
enum class TrophyAction { listDef = 0, listAchieve = 1, collect = 2 };
enum class AlchemyAction { list = 0 };
enum class MailAction { SetRead = 0, Delete = 1, CollectAttachment = 2 };
enum class FriendAction { suggest = 0, search = 1, add = 2, cxlAdd = 3, confirm = 4, delete_ = 5 };

/// The word sent for an action; empty for one that sends no "action".
std::string_view actionWord(PetAction action);
std::string_view actionWord(BuildAction action);
std::string_view actionWord(StatsAction action);
std::string_view actionWord(ItemAction action);
std::string_view actionWord(MailAction action);
std::string_view actionWord(FriendAction action);

/// Harvest kinds, the `status` of a harvest `PetQuery`.
inline constexpr int kHarvestWool = 1;
inline constexpr int kHarvestMilk = 2;

/// A pet request: a new status, a new breed, or a harvest.
struct PetQuery {
    PetAction action = PetAction::list;
    int petID = 0;
    /// The new breed for updateType.
    std::string type;
    /// The new status for updateStatus; the harvest kind for harvest.
    int status = 0;

    explicit PetQuery(PetAction a) : action(a) {}
    PetQuery(PetAction a, int pet, std::string newType) : action(a), petID(pet), type(std::move(newType)) {}
    PetQuery(PetAction a, int pet, int newStatus) : action(a), petID(pet), status(newStatus) {}
};

/// A building or breeding request.
struct BuildQuery {
    BuildAction action = BuildAction::list;
    int bID = 0;
    /// The building type, the recipe id, the ram's pet id or the sacrificed pet's id, by action.
    std::string type;
    /// The gems paid, the quantity multiplier or the ewe's pet id, by action.
    int status = 0;

    explicit BuildQuery(BuildAction a) : action(a) {}
    BuildQuery(BuildAction a, int building, std::string text, int number)
        : action(a), bID(building), type(std::move(text)), status(number) {}
    BuildQuery(BuildAction a, int building, int number) : action(a), bID(building), status(number) {}
};

/// A change of one of the player's stats.
struct StatsQuery {
    StatsAction action = StatsAction::spend;
    std::string field;
    int value = 0;

    StatsQuery(StatsAction a, std::string key, int amount) : action(a), field(std::move(key)), value(amount) {}
};

/// A sale, purchase or use of an item.
struct ItemQuery {
    ItemAction action = ItemAction::list;
    std::string field;
    int value = 0;

    ItemQuery(ItemAction a, std::string item, int qty) : action(a), field(std::move(item)), value(qty) {}
};

/// A workshop query that no request takes.
struct AlchemyQuery {
    AlchemyAction action = AlchemyAction::list;
    std::string field;
    int value = 0;

    AlchemyQuery(AlchemyAction a, std::string item, int qty) : action(a), field(std::move(item)), value(qty) {}
};

}  // namespace ovandrel::MorVaneLogin

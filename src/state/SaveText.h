#pragma once

#include <string>

#include "base/DateTime.h"
#include "base/Json.h"

namespace ovandrel {

class LiveSheep;
class SaveData;
namespace SystemSettings {
class SettingData;
}

/// The save text: the game state, the live sheep and the settings as one JSON object whose scalars are all
/// strings, written in a fixed member order, and read back from the local save or from a cloud copy.
class SaveText {
public:
    /// Saves of this version and later keep the account outside the save.
    static constexpr int kVersion = 2;

    /// The whole tree, with `stamp` as its "timeStamp".
    static Json write(const SaveData& record, const SystemSettings::SettingData& settings, DateTime stamp);
    /// A tree with no "lang" gives only the identity and the best day's revenue, which are read apart.
    static bool complete(const Json& tree) { return tree.contains("lang"); }

    /// Everything of a local save but the identity's first three members; `now` stands for a missing time stamp.
    static void readLocal(const Json& tree, SaveData& record, SystemSettings::SettingData& settings, DateTime now);
    /// Everything of a cloud copy, taken over the local state: the farm character only when `itemList` holds it.
    static void readCloud(const Json& tree, SaveData& record, SystemSettings::SettingData& settings,
                          const Json& itemList, DateTime now);
    /// "playerID", "playerName" and "dailyRevenueHi", read first from every tree.
    static void readIdentity(const Json& tree, SaveData& record);
    /// The time stamp of a tree; the earliest date when it is missing or unreadable.
    static DateTime stampOf(const Json& tree);

private:
    static Json sheepRecord(const LiveSheep& sheep);
    static void readFarm(const Json& tree, SaveData& record);
    static void readSettings(const Json& tree, SystemSettings::SettingData& settings);
    static void keepSheepRecords(const Json& tree, SaveData& record);
};

}  // namespace ovandrel

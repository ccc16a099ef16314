#pragma once

#include <string>

#include "StateFixture.h"
#include "engine/GameObject.h"
#include "state/LiveSheep.h"
#include "state/SaveData.h"

namespace ovandrel {

/// The game state on scripted services, with the server's clock (the device's before any login) at the time
/// stamp of `kHandWritten`, where sheep can be put on the farm.
class SaveFixture : public StateFixture {
protected:
    /// A save text as the format describes it, member by member; "HASH" stands for its digest.
    static constexpr const char* kHandWritten =
        R"({"saveVersion":"2","playerID":"123.456.789","playerName":"Bo","fbID":"","googleID":"1087",)"
        R"("level":"7","xp":"340","coin":"5210","gem":"42","ticketC":"1","ticketG":"0","sheepSoldTotal":"12",)"
        R"("dailyRevenue":"900","dailyRevenueHi":"2400","salesDate":"03-14-2026","revenueTotal":"15800",)"
        R"("items":"65","foodExpire":"03-15-2026 08:00:00","eventOccurred":["0","2","0","1","0","0","0","0","0","0"],)"
        R"("currentEvent":"1","eventArg":"4","eventTime":"03-14-2026 06:30:00","curse":"0",)"
        R"("curseTime":"01-01-0001 00:00:00","tutorialStage":"12","totalPlayingTime":"3.25","currentMission":"6",)"
        R"("missionProgress":"3","activePot":"POT02","activeTree":"TREE03","activeFence":"","activeGround":"",)"
        R"("activeStatue":"","activeCharacter":"CHAR_ED","timeStamp":"03-14-2026 09:15:00",)"
        R"("sheepData":{"7":{"sheepName":"[1030FF]Bo[-]","breedName":"AA01001","gender":"1","status":"1",)"
        R"("hunger":"0.75","happiness":"0.5","health":"0.625","age":"0","eaten":"3","petted":"1","zone":"1",)"
        R"("favefood":["2","7"],"knownfood":["0","7"],"feedtime":"03-14-2026 08:45:00",)"
        R"("birthtime":"03-10-2026 12:00:00"}},)"
        R"("sound":"0.8","music":"0.5","lang":"jp","cloudSave":"1","nametag":"0","hash":"HASH"})";

    static DateTime at(const char* text) { return *DateTime::parse(text, DateTime::kSaveFormat); }

    SaveFixture() { clock.set(at("03-14-2026 09:15:00")); }

    /// A sheep spawned on the farm and listed under `id`.
    LiveSheep& spawnSheep(int id, const std::string& name) {
        LiveSheep& sheep = GameObject::create("sheep" + std::to_string(id)).addComponent<LiveSheep>();
        sheep.sheepName = name;
        SaveData::enlistSheep(sheep, id);
        return sheep;
    }

    /// The save text stored under "data" and read back as it was when the game starts.
    static void storeAndLoad(ScriptedPreferences& preferences, const std::string& text) {
        preferences.set("data", text);
        SaveData::load();
    }

    SaveData& record() { return SaveData::instance(); }
    Json stored(const char* key = "data") { return Json::parse(*preferences.get(key)); }
};

}  // namespace ovandrel

/*
 * Pins down the text of a save by loading known texts, writing them back and comparing members,
 * order and values. A load reads "data", turns to "backup" when that text is unusable, and also
 * accepts enciphered text; a save writes "data" from the record, the settings and the listed
 * sheep. Balances and the tutorial stage take a separate path through UpdateStats, so a full round
 * trip needs load, statistics and spawned sheep, in that order, before the save. Older saves
 * additionally leave an account record under "log".
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SaveFixture.h"
#include "base/Base64.h"
#include "base/BuildSettings.h"
#include "security/AesCbc.h"
#include "security/EncryptionHash.h"
#include "security/StringCipher.h"
#include "security/postData.h"
#include "state/SaveData.h"
#include "state/SettingData.h"

namespace ovandrel {
namespace {

using SystemSettings::SettingData;

// Keeps the order in which the object lists its members, so comparing two results checks order as
// well as presence.
std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.members()) keys.push_back(key);
    return keys;
}

class SaveFormatTest : public SaveFixture {
protected:
    static std::string handWritten() {
        std::string text = kHandWritten;
        // The digest covers the player's identifier, name and best daily revenue joined without
        // separators: "123.456.789", "Bo" and "2400". A change to one of these in the text has to
        // be made here too.
        text.replace(text.find("HASH"), 4, GameSecurity::EncryptionHash::Md5Sum("123.456.789Bo2400"));
        return text;
    }

    // What the farm's spawning restores of the hand-written sheep.
    void spawnHandWrittenSheep() {
        // These values must match the sheep in kHandWritten, because the round trip compares the
        // whole text. Age is left at its initial value, which the text gives as 0.
        LiveSheep& bo = spawnSheep(7, "[1030FF]Bo[-]");
        bo.breedName = "AA01001";
        bo.gender = 1;
        bo.status = 1;
        bo.hunger = 0.75f;
        bo.happiness = 0.5f;
        bo.health = 0.625f;
        bo.eaten = 3;
        bo.petted = 1;
        bo.zone = 1;
        bo.favefood = {2, 7};
        bo.knownfood = {0, 7};
        bo.feedtime = at("03-14-2026 08:45:00");
        bo.birthtime = at("03-10-2026 12:00:00");
    }
};

TEST_F(SaveFormatTest, AHandWrittenSaveLoadsAndIsWrittenBackMemberForMember) {
    storeAndLoad(preferences, handWritten());
    const SaveData& loaded = record();
    EXPECT_EQ(loaded.playerID, "123.456.789");
    EXPECT_EQ(loaded.googleID, "1087");
    EXPECT_EQ(loaded.coin, 1000) << "balances come from the server";
    EXPECT_EQ(loaded.tutorialStage, 0);
    // 65 is 64 + 1, the shared food bit and the lowest bit.
    EXPECT_EQ(loaded.items, 65);
    EXPECT_EQ(loaded.eventOccurred[1], 2);
    EXPECT_EQ(loaded.currentEvent, FarmEventEnum::famine);
    EXPECT_EQ(loaded.currentMission, OvanderMissionEnum::grow5);
    EXPECT_EQ(loaded.foodExpire, at("03-15-2026 08:00:00"));
    EXPECT_FLOAT_EQ(loaded.totalPlayingTime.time, 3.25f);
    EXPECT_EQ(loaded.activeCharacter, "CHAR_ED");
    EXPECT_EQ(loaded.timeStamp, at("03-14-2026 09:15:00"));
    EXPECT_EQ(SaveData::sheepJSON()["7"]["favefood"][1].asInt(), 7);
    EXPECT_EQ(SettingData::instance().language, "jp");
    EXPECT_EQ(SettingData::instance().nametag, 0);
    EXPECT_FLOAT_EQ(SettingData::instance().sfxVolume, 0.8f);
    // A successful load copies the text to the backup exactly as it was stored.
    EXPECT_EQ(*preferences.get("backup"), handWritten());

    // The load left the balances at their defaults, so without this the save would write 1000
    // coins instead of 5210. The absent tickG gives the 0 that the text has for ticketG.
    SaveData::UpdateStats(Json::parse(R"({"playerLvl":7,"xp":340,"coin":5210,"gem":42,"tickC":1,"tutorialStage":12})"));
    spawnHandWrittenSheep();
    SaveData::save();
    // The clock has not passed the loaded stamp: the save is stamped a second later, so that it stays the newer.
    std::string written = handWritten();
    // Searching with the member's name makes sure that the stamp is replaced and no other date.
    const std::string loadedStamp = R"("timeStamp":"03-14-2026 09:15:00")";
    written.replace(written.find(loadedStamp), loadedStamp.size(), R"("timeStamp":"03-14-2026 09:15:01")");
    EXPECT_EQ(*preferences.get("data"), written);
    EXPECT_EQ(services.http.requests().size(), 0u) << "no upload before a login";
}

TEST_F(SaveFormatTest, SheepWithoutFavouritesOrRecordsLeaveTheirMembersOut) {
    SaveData::save();
    EXPECT_FALSE(stored().contains("sheepData"));
    // The hand-written save has 42 members at its top level; without sheepData 41 remain.
    EXPECT_EQ(keysOf(stored()).size(), 41u);

    LiveSheep& lamb = spawnSheep(3, "Ann");
    // A new sheep has no favourites but does have known foods, so just this list needs emptying
    // for both members to be left out.
    lamb.knownfood.clear();
    SaveData::save();
    EXPECT_EQ(keysOf(stored()["sheepData"]["3"]),
              (std::vector<std::string>{"sheepName", "breedName", "gender", "status", "hunger", "happiness", "health",
                                        "age", "eaten", "petted", "zone", "feedtime", "birthtime"}));
}

TEST_F(SaveFormatTest, TwoSavesDifferOnlyInTheirTimesAndNeverWriteTheBackup) {
    spawnSheep(3, "Ann");
    SaveData::save();
    const Json first = stored();
    clock.advance(40);
    // Forty seconds exceed the 36 that one step of playing time takes, so the second save must
    // show a higher total.
    play(40);
    SaveData::save();
    const Json second = stored();
    for (const auto& [key, value] : first.members()) {
        if (key == "timeStamp" || key == "totalPlayingTime") {
            EXPECT_NE(second[key], value) << key;
        } else {
            EXPECT_EQ(second[key], value) << key;
        }
    }
    // The loop visits the members of the first save alone; this also catches one that appears just
    // in the second.
    EXPECT_EQ(keysOf(first), keysOf(second));
    EXPECT_FALSE(preferences.has("backup"));
    EXPECT_EQ(record().saveTime, clock.localNow());
    EXPECT_EQ(record().timeStamp, DateTime::min()) << "the loaded stamp stays";
}

TEST_F(SaveFormatTest, ASaveWithoutALanguageGivesOnlyTheIdentityAndTheBestDay) {
    // Zero differs from the initial 1, so a load that reset the setting would be noticed.
    SettingData::instance().nametag = 0;
    storeAndLoad(preferences,
                 R"({"playerID":"1.2.3","playerName":"Old","dailyRevenueHi":"70","items":"3","coin":"5","sound":"0"})");
    EXPECT_EQ(record().playerID, "1.2.3");
    EXPECT_EQ(record().playerName, "Old");
    EXPECT_EQ(record().dailyRevenueHi, 70);
    EXPECT_EQ(record().items, 0);
    EXPECT_EQ(SettingData::instance().sfxVolume, 1);
    EXPECT_EQ(SettingData::instance().nametag, 0);
}

TEST_F(SaveFormatTest, MissingMembersReadAsNothingAndKeepWhatTheyMust) {
    clock.set(at("05-01-2026 10:00:00"));
    // Values set before the load show which members keep their old content when the text lacks
    // them.
    record().foodExpire = at("04-01-2026 00:00:00");
    record().activePot = "POT01";
    SettingData::instance().nametag = 0;
    storeAndLoad(preferences,
                 R"({"saveVersion":"2","lang":"en","eventOccurred":["4"],"eventTime":"2026-04-01 10:00:00",)"
                 R"("activeCharacter":"CHAR_CH"})");
    EXPECT_EQ(record().timeStamp, at("05-01-2026 10:00:00")) << "the server's time at the load";
    EXPECT_EQ(record().foodExpire, at("04-01-2026 00:00:00"));
    EXPECT_EQ(record().eventTime, DateTime::min()) << "a date in another format is passed over";
    // One stored entry fills the first slot and the other nine read 0.
    EXPECT_EQ(record().eventOccurred, (std::array<int, 10>{4}));
    EXPECT_EQ(record().activePot, "POT01");
    EXPECT_EQ(record().activeCharacter, "CHAR_CH") << "owned or not";
    EXPECT_EQ(SettingData::instance().nametag, 0);
    // A missing cloudSave reads as 0, although the setting starts at 1.
    EXPECT_EQ(SettingData::instance().cloudSave, 0);
    EXPECT_TRUE(record().saveJSON.empty()) << "a tree without sheep does not replace it";
}

TEST_F(SaveFormatTest, ADamagedSaveFallsBackToItsBackupAndRestoresIt) {
    const std::string backup = handWritten();
    preferences.set("backup", backup);
    // The text breaks off after a member name, so it cannot be parsed, and nothing before the
    // break is used.
    storeAndLoad(preferences, R"({"saveVersion":"2","lang":"en","playerID":)");
    EXPECT_EQ(record().playerID, "123.456.789");
    EXPECT_EQ(record().items, 65);
    EXPECT_EQ(*preferences.get("data"), backup);
    EXPECT_EQ(*preferences.get("backup"), backup);
}

TEST_F(SaveFormatTest, AnUnusableSaveAndBackupLeaveTheDefaults) {
    // Two of these are valid JSON, an array and a string: a save must be an object, not merely
    // parse.
    const char* damaged[] = {"not a save", "[1,2]", "\"text\"", "{\"lang\":"};
    for (const char* text : damaged) {
        preferences.set("backup", "%%%");
        storeAndLoad(preferences, text);
        EXPECT_EQ(record().playerID, "") << text;
        EXPECT_EQ(*preferences.get("data"), text) << "nothing better to put there";
    }
    // With no backup at all, the failed load must not create one either.
    preferences.remove("backup");
    storeAndLoad(preferences, "{broken");
    EXPECT_EQ(record().coin, 1000);
    EXPECT_FALSE(preferences.has("backup"));
}

TEST_F(SaveFormatTest, AnEncipheredOlderSaveLoads) {
    storeAndLoad(preferences, GameSecurity::StringCipher::Encrypt(handWritten()));
    EXPECT_EQ(record().playerName, "Bo");
    EXPECT_EQ(record().items, 65);
}

// A save as an older version enciphered it on `device`, made step by step: AES-256-CBC under the key of the pass
// phrase (the pass number times its scale in hexadecimal, then the device's identifier) and the IV it always used.
std::string encipheredTheOldWay(const std::string& plain, const std::string& device) {
    // Built from the single steps instead of StringCipher::Encrypt, so that the load is held to a
    // fixed format and not just to its own counterpart.
    const BuildSettings::LegacySave& legacy = BuildSettings::current().legacySave;
    // The cast drops the fraction before the hexadecimal is made: a product of 255.9 would become
    // 255 and then "ff".
    const auto scaled = static_cast<std::int32_t>(legacy.passNumber * legacy.passScale);
    const std::string key = GameSecurity::StringCipher::deriveKey(fmt::format("{:x}", scaled) + device);
    return Base64::encode(GameSecurity::AesCbc::encrypt(key, "ku48zrwm317q52x6", plain));
}

TEST_F(SaveFormatTest, ASaveThatAnOlderVersionEncipheredOnThisDeviceOpensWithItsContents) {
    services.device.deviceId = "install-of-2019";
    // Whatever the cipher served before, the load asks the device who it is.
    GameSecurity::StringCipher::useDevice("another-device", false);
    storeAndLoad(preferences, encipheredTheOldWay(handWritten(), "install-of-2019"));
    EXPECT_EQ(record().playerName, "Bo");
    EXPECT_EQ(record().items, 65);
    EXPECT_EQ(record().activeCharacter, "CHAR_ED");
    EXPECT_TRUE(record().sheepJSON()["7"].isObject());
}

TEST_F(SaveFormatTest, AnOlderSaveLeavesTheAccountRecordForQuickLoginOnce) {
    // Without a saveVersion the save counts as older. The record is the identifier without its
    // dots, 9 digits, followed by 32 lowercase hexadecimal digits, 41 characters in all.
    storeAndLoad(preferences, R"({"playerID":"123.456.789","lang":"en"})");
    const std::string account = GameSecurity::postData::Decrypt(*preferences.get("log"));
    EXPECT_EQ(account.substr(0, 9), "123456789");
    EXPECT_EQ(account.size(), 9u + 32u);
    EXPECT_EQ(account.find_first_not_of("0123456789abcdef", 9), std::string::npos);

    storeAndLoad(preferences, R"({"playerID":"999.999.999","saveVersion":"1"})");
    EXPECT_EQ(GameSecurity::postData::Decrypt(*preferences.get("log")), account) << "an existing record stays";

    // The record has to go first, or one written by the next load could not be told from the old
    // one.
    preferences.remove("log");
    storeAndLoad(preferences, handWritten());
    EXPECT_FALSE(preferences.has("log")) << "version 2 keeps its account apart";
    storeAndLoad(preferences, R"({"saveVersion":"0","lang":"en"})");
    EXPECT_FALSE(preferences.has("log")) << "no account to record";
}

TEST_F(SaveFormatTest, ASaveWhileTheSheepAreStillSpawningKeepsTheRecordsOfThoseNotYetSpawned) {
    storeAndLoad(preferences, R"({"lang":"en","sheepData":{"7":{"sheepName":"Bo"},)"
                              R"("9":{"sheepName":"Ann","hunger":"0.5"},)"
                              R"("4":{"sheepName":"Cy","birthtime":"03-01-2026 00:00:00"}}})");
    SaveData::spawningStarted();
    SaveData::sheepJSON()["4"].set("birthtime", "03-02-2026 00:00:00");
    // Only sheep 9 is live now, so its record comes from the component, with hunger 1 instead of
    // the stored 0.5.
    spawnSheep(9, "Ann").hunger = 1;
    SaveData::save();
    // Live sheep come first, then the waiting ones in their stored order: 7, 9, 4 becomes 9, 7, 4.
    EXPECT_EQ(keysOf(stored()["sheepData"]), (std::vector<std::string>{"9", "7", "4"}));
    EXPECT_EQ(stored()["sheepData"]["9"]["hunger"].asString(), "1");
    EXPECT_EQ(stored()["sheepData"]["4"]["birthtime"].asString(), "03-02-2026 00:00:00") << "as the pass left it";

    spawnSheep(7, "Bo");
    spawnSheep(4, "Cy");
    SaveData::spawningEnded();
    // The front is sheep 9, the first enlisted. Once spawning has ended its stored record no
    // longer fills in, so 7 and 4 remain.
    SaveData::delistSheep(*record().Sheeps.front());
    SaveData::save();
    EXPECT_EQ(keysOf(stored()["sheepData"]), (std::vector<std::string>{"7", "4"})) << "a sheep that left is not kept";
}

}  // namespace
}  // namespace ovandrel

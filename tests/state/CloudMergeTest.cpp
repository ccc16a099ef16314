/*
 * Checks which parts of a cloud copy replace the local save and when the copy is refused. The
 * fixture loads a local save stamped 09:00:00, and arrive() then hands an answer straight to
 * OnCloudLoadComplete, so no request is needed. The stamps decide between two saves of one
 * account, a tie going to the cloud, while a local save of another account always gives way. Coins
 * and other values owned by the server are not taken from a copy.
 */
#include <gtest/gtest.h>

#include <string>

#include "SaveFixture.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "state/SaveData.h"
#include "state/SettingData.h"
#include "state/SoundSettings.h"

namespace ovandrel {
namespace {

using MorVaneLogin::OptionalText;
using SystemSettings::SettingData;

class CloudMergeTest : public SaveFixture {
protected:
    CloudMergeTest() {
        storeAndLoad(preferences,
                     R"({"playerID":"111.111.111","playerName":"Bo","dailyRevenueHi":"50","items":"1",)"
                     R"("activePot":"POT01","activeCharacter":"CHAR_ED","timeStamp":"03-14-2026 09:00:00",)"
                     R"("sheepData":{"7":{"sheepName":"Bo"}},"sound":"0.5","music":"0.5","lang":"jp",)"
                     R"("cloudSave":"1","nametag":"1"})");
    }

    void arrive(OptionalText error, OptionalText message) { record().OnCloudLoadComplete(error, message); }
    void arrive(const std::string& message) { arrive(std::nullopt, message); }

    // Nearly each value differs from the local save, so a test can see where it came from.
    // activePot and nametag are left out to show that absent members keep their local value, and
    // "coin" is there to be ignored.
    static std::string cloudCopy(const char* stamp) {
        return std::string(R"({"playerID":"111.111.111","playerName":"Cloud","dailyRevenueHi":"80","items":"16",)"
                           R"("eventOccurred":["0","5"],"totalPlayingTime":"9.5","activeFence":"FENCE02",)"
                           R"("activeCharacter":"CHAR_ALEX","coin":"1","timeStamp":")") +
               stamp +
               R"(","sheepData":{"9":{"sheepName":"Ann"}},"sound":"0.25","music":"0","lang":"zh-tw","cloudSave":"1"})";
    }
};

TEST_F(CloudMergeTest, NothingIsFetchedWithCloudSavingOffOrBeforeALogin) {
    SettingData::instance().cloudSave = 0;
    SaveData::CloudLoad();
    EXPECT_FALSE(SaveData::cloudLoading);
    // With saving on again, the missing login is the one thing left that can stop the fetch.
    SettingData::instance().cloudSave = 1;
    SaveData::CloudLoad();
    EXPECT_FALSE(SaveData::cloudLoading) << "no access token";
    EXPECT_EQ(services.http.requests().size(), 0u);
}

TEST_F(CloudMergeTest, ACopyAsNewAsTheLocalSaveTakesOverAllButTheServersOwnValues) {
    GameObject& audio = GameObject::create("audio");
    audio.addComponent<SystemSettings::SoundSettings>().mAudio = audio.addComponent<AudioManager>();
    // The frame lets the new audio components start before the copy's volume is applied to them.
    frame();
    // Set by hand because no load was started; the completion must clear it whatever the answer
    // is.
    SaveData::cloudLoading = true;
    // The stamp equals the local one, and the copy still wins.
    arrive(cloudCopy("03-14-2026 09:00:00"));
    EXPECT_FALSE(SaveData::cloudLoading);
    EXPECT_EQ(record().playerName, "Cloud");
    EXPECT_EQ(record().dailyRevenueHi, 80);
    EXPECT_EQ(record().items, 16);
    EXPECT_EQ(record().eventOccurred[1], 5);
    EXPECT_FLOAT_EQ(record().totalPlayingTime.time, 9.5f);
    EXPECT_EQ(record().activeFence, "FENCE02");
    EXPECT_EQ(record().activePot, "POT01") << "absent in the copy";
    EXPECT_EQ(record().activeCharacter, "") << "a character the player does not own";
    EXPECT_EQ(record().coin, 1000);
    EXPECT_EQ(SettingData::instance().language, "zh-tw");
    EXPECT_EQ(SettingData::instance().nametag, 1);
    EXPECT_FLOAT_EQ(Audio::instance().masterVolume(), 0.25f) << "applied at once";
    // The sheep records are replaced as a whole and not merged: 9 comes in and 7 goes.
    EXPECT_TRUE(SaveData::sheepJSON().contains("9"));
    EXPECT_FALSE(SaveData::sheepJSON().contains("7"));
    EXPECT_EQ(record().timeStamp, at("03-14-2026 09:00:00"));
}

TEST_F(CloudMergeTest, AnOlderCopyIsLoggedAndLeftAlone) {
    std::vector<std::string> lines;
    logs::setObserver([&](logs::Level, std::string_view line) { lines.emplace_back(line); });
    // One second older than the local save is enough to be refused.
    arrive(cloudCopy("03-14-2026 08:59:59"));
    EXPECT_EQ(record().playerName, "Bo");
    EXPECT_EQ(record().items, 1);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "old save"), lines.end());
}

TEST_F(CloudMergeTest, ASaveMadeAfterTheClockWentBackStillOutranksTheCopyThatTheCloudKept) {
    // The cloud holds the copy of 09:00. The player renames the farm on a clock an hour behind, and the game ends
    // before that save's upload leaves.
    clock.set(at("03-14-2026 08:00:00"));
    record().playerName = "Clover";
    // The clock says 08:00, but since a tie goes to the cloud, this save must be stamped later
    // than the 09:00:00 it replaces.
    SaveData::save();
    // Dropping the state and loading it again shows that the stamp survives in the stored save and
    // not just in memory.
    SaveData::Release();
    SaveData::load();
    arrive(cloudCopy("03-14-2026 09:00:00"));
    EXPECT_EQ(record().playerName, "Clover");
    EXPECT_EQ(record().items, 1) << "and the farm is the local one";
}

TEST_F(CloudMergeTest, FailuresAndShortOrForeignTextsChangeNothing) {
    record().timeStamp = DateTime::min();  // as without a local save, so that only the text can keep a copy out
    // In turn: an error beside a good copy, no text, an object of nine characters, an array, and
    // text that is not JSON. The last two are 17 characters long, so it is not their length that
    // keeps them out.
    const OptionalText answers[][2] = {{"Time out", cloudCopy("03-15-2026 00:00:00")},
                                       {std::nullopt, std::nullopt},
                                       {std::nullopt, R"({"x":"1"})"},
                                       {std::nullopt, "[1,2,3,4,5,6,7,8]"},
                                       {std::nullopt, "not a save at all"}};
    for (const auto& answer : answers) {
        SaveData::cloudLoading = true;
        arrive(answer[0], answer[1]);
        EXPECT_FALSE(SaveData::cloudLoading);
        EXPECT_EQ(record().playerID, "111.111.111") << answer[1].value_or("none");
    }
    // Ten characters pass the length check. The object holds no playerID, so the id becomes empty.
    arrive(R"({"x":"10"})");
    EXPECT_EQ(record().playerID, "") << "ten characters are read";
}

TEST_F(CloudMergeTest, ACopyWithoutALanguageOrSheepTakesOnlyWhatItHas) {
    // Without "lang" the id, name and revenue are taken, but items and the stamp stay as they
    // were.
    arrive(
        R"({"playerID":"222","playerName":"Two","dailyRevenueHi":"9","items":"4","timeStamp":"03-15-2026 00:00:00"})");
    EXPECT_EQ(record().playerID, "222");
    EXPECT_EQ(record().playerName, "Two");
    EXPECT_EQ(record().dailyRevenueHi, 9);
    EXPECT_EQ(record().items, 1);
    EXPECT_EQ(record().timeStamp, at("03-14-2026 09:00:00"));

    // The local stamp is still that of 03-14, so this copy counts as newer; with "lang" present
    // its items are read.
    arrive(R"({"lang":"en","items":"4","timeStamp":"03-15-2026 00:00:00"})");
    EXPECT_EQ(record().items, 4);
    EXPECT_TRUE(SaveData::sheepJSON().contains("7")) << "the loaded records stay";
}

TEST_F(CloudMergeTest, ALocalSaveOfAnotherAccountGivesWayToThisAccountsCopy) {
    // Makes the record belong to another account than the save that was loaded.
    record().playerID = "222.222.222";
    record().playerName = "Two";
    SaveData::UpdateStats(Json::parse(R"({"playerLvl":3,"coin":70,"tutorialStage":12})"));
    // The other account's farm is cleared within this call, before any copy arrives, while the
    // stats just received from the server stay.
    SaveData::CloudLoad();
    EXPECT_EQ(record().items, 0);
    EXPECT_EQ(record().activePot, "");
    EXPECT_TRUE(record().saveJSON.empty());
    EXPECT_EQ(record().coin, 70);
    EXPECT_EQ(record().tutorialStage, 12);
    EXPECT_EQ(SettingData::instance().language, "jp") << "the settings are the device's";

    std::string copy = cloudCopy("03-01-2026 00:00:00");
    // Replaces the 11 characters of the id, so that the copy belongs to the account now in the
    // record.
    copy.replace(copy.find("111.111.111"), 11, "222.222.222");
    arrive(copy);
    EXPECT_EQ(record().items, 16) << "older than the other account's save, and still this account's";
    EXPECT_EQ(record().playerID, "222.222.222");
    SaveData::save();
    EXPECT_EQ(stored()["items"].asString(), "16");
    EXPECT_TRUE(stored()["sheepData"].isNull());
}

TEST_F(CloudMergeTest, TheSameAccountKeepsItsLocalSave) {
    SaveData::CloudLoad();
    EXPECT_EQ(record().items, 1);
    EXPECT_EQ(record().activePot, "POT01");
}

}  // namespace
}  // namespace ovandrel

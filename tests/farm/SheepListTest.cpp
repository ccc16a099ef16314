/*
 * Checks how a sheep is restored from its saved record, made without one, grown up, saved, moved
 * between ranch and barn, and removed. The restoring tests build a record with record(), store it
 * with keep() under an id and then list a sheep with that id, so the record has to be in place
 * first. Sheep, SheepList, SaveData and GameServer meet in global state: the saved JSON, the
 * save's time stamp, the list of sheep and the server's pets and buildings. Times are set as
 * offsets from the server's now, so the expected figures follow from the minutes given in a case.
 */
#include <gtest/gtest.h>

#include "SheepFixture.h"
#include "state/OvandarConfig.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;

class SheepListTest : public SheepFixture {
protected:
    // One frame runs before the test body, so what the base fixture has created has been through a
    // frame by then.
    SheepListTest() { frame(); }

    static DateTime now() { return GameServer::ServerTime(); }
    // The minutes in which a full sheep of the fixture's breed becomes empty. It is read from the
    // configuration, so the expectations built on it follow a change of the table.
    static double fullMinutes() { return OvandarConfig::SheepCfg()[std::string(kBreed)]["hunger"].asDouble(); }

    /// A care record saved `minutesAway` ago for a sheep fed `minutesBefore` the save.
    static Json record(double minutesAway, double minutesBefore, float care = 0.5f) {
        // The moment of the save also becomes SaveData's global time stamp. Of two records made in
        // one test, the later call decides the time away for both.
        const DateTime saved = now().addMinutes(-minutesAway);
        SaveData::instance().timeStamp = saved;
        Json fields = Json::object();
        fields.set("sheepName", "Flora");
        // The hunger expected after loading comes from feedtime, not from this stored 1: the
        // starved cases expect 0 although 1 is saved here.
        fields.set("hunger", "1");
        fields.set("happiness", std::to_string(care));
        fields.set("health", std::to_string(care));
        fields.set("zone", "0");
        fields.set("favefood", Json::array({3, 6}));
        // A 0 holds the place of a favourite not yet found out: here 6 is known and 3 is not.
        fields.set("knownfood", Json::array({0, 6}));
        // The meal is counted back from the save, so away and before add up: 60 and 30 mean fed 90
        // minutes ago. A negative minutesBefore puts the meal after the save.
        fields.set("feedtime", saved.addMinutes(-minutesBefore).format(DateTime::kSaveFormat));
        return fields;
    }

    // Stores the fields under the sheep's id in the saved JSON, making the sheepData object when
    // there is none yet.
    static void keep(const std::string& id, Json fields) {
        Json records = SaveData::instance().saveJSON["sheepData"];
        if (!records.isObject()) {
            records = Json::object();
            SaveData::instance().saveJSON.set("sheepData", records);
        }
        // This reaches saveJSON although `records` is a local variable, because copies of a Json
        // object share their content. A test that needs a separate object has to call clone().
        records.set(id, std::move(fields));
    }
};

// A sheep saved `minutesAway` ago with `care`, last fed `minutesBefore` the save, and what the return finds.
struct AbsenceCase {
    const char* name;
    double minutesAway;
    double minutesBefore;
    float care;
    float hunger;
    // Expected of both health and happiness, since record() saves `care` as both.
    float careAfter;
    // Whether the hunger clock runs after the return. In the cases it stands still just where
    // hunger ends at 0.
    bool clock;
};

TEST_F(SheepListTest, TheTimeAwayIsSettledOnTheRestoredRecord) {
    const double full = fullMinutes();
    // The case is fed full / 2 - 60 minutes before the save and away for 60, so full / 2 in all,
    // which leaves 0.5 whatever the breed's time is.
    const float halfEmpty = static_cast<float>(1 - (full / 2) / full);
    // An absence costs 0.015 of care an hour, and another 0.05 an hour when the sheep comes back
    // empty. The time away is `full` minutes here; with 120 it would be 2 hours and a loss of
    // 0.13.
    const float starvedLoss = 0.015f * static_cast<float>(full / 60) + 0.05f * static_cast<float>(full / 60);
    // The starved case begins with a care of 2 so that the whole loss shows, while the next one
    // begins at 0.1 to be held at 0. A meal 30 minutes ahead leaves hunger at 1, not above it, and
    // no time away means no loss.
    const AbsenceCase cases[] = {
        {"half empty after an hour", 60, full / 2 - 60, 0.5f, halfEmpty, 0.5f - 0.015f, true},
        {"starved", full, 30, 2, 0, 2 - starvedLoss, false},
        {"never below nothing", full, 30, 0.1f, 0, 0, false},
        {"fed in the future", 0, -30, 0.5f, 1, 0.5f, true},
    };
    // Every case takes a new id, because the sheep and records of the cases before it stay in the
    // global state.
    int id = 1;
    for (const AbsenceCase& each : cases) {
        SCOPED_TRACE(each.name);
        keep(std::to_string(id), record(each.minutesAway, each.minutesBefore, each.care));
        Sheep& subject = listed(id++);
        EXPECT_EQ(subject.sheepName, "Flora");
        EXPECT_NEAR(subject.hunger, each.hunger, 1e-3f);
        EXPECT_NEAR(subject.health, each.careAfter, 1e-3f);
        EXPECT_NEAR(subject.happiness, each.careAfter, 1e-3f);
        EXPECT_EQ(subject.hasHungerClock(), each.clock);
        EXPECT_EQ(subject.favefood, (std::vector<int>{3, 6}));
        EXPECT_EQ(subject.knownfood, (std::vector<int>{0, 6}));
    }
}

TEST_F(SheepListTest, AnAbsenceSettlesAsInTheWorkedFigures) {
    // A breed that empties in two hours, fed half an hour before the save.
    Json breeds = OvandarConfig::SheepCfg();
    // Without the clone, setting 120 would change the fixture's own breed, since `breeds` and its
    // entries share their content with the configuration.
    Json quick = breeds[std::string(kBreed)].clone();
    quick.set("hunger", 120);
    breeds.set("TT00120", quick);
    // With 120 minutes to empty, a meal 90 minutes ago leaves 1 - 90 / 120 = 0.25. Three hours
    // away ends empty and costs 3 * 0.015 + 3 * 0.05 = 0.195: the starving rate is charged for the
    // whole absence, not just for the time after the sheep ran empty. Ten hours cost 0.65, more
    // than the 0.1 there is. In the last case the meal lies an hour ahead, so hunger stays at 1,
    // but the hour away still costs 0.015.
    const AbsenceCase cases[] = {
        {"an hour away", 60, 30, 0.5f, 0.25f, 0.5f - 0.015f, true},
        {"three hours away", 180, 30, 0.5f, 0, 0.5f - 0.195f, false},
        {"ten hours away from little health", 600, 30, 0.1f, 0, 0, false},
        {"fed after the server's now", 60, -120, 0.5f, 1, 0.5f - 0.015f, true},
    };
    int id = 20;
    for (const AbsenceCase& each : cases) {
        SCOPED_TRACE(each.name);
        keep(std::to_string(id), record(each.minutesAway, each.minutesBefore, each.care));
        MorVaneLogin::Pet pet;
        pet.id = id;
        pet.type = "TT00120";
        pet.status = Sheep::kAdult;
        // The pet is what ties this id to breed TT00120, so it goes into the list before AddSheep
        // is called with the id.
        GameServer::PetList().push_back(pet);
        Sheep& subject = sheep();
        SheepList::AddSheep(subject, id++);
        EXPECT_NEAR(subject.hunger, each.hunger, 1e-4f);
        EXPECT_NEAR(subject.health, each.careAfter, 1e-4f);
        EXPECT_NEAR(subject.happiness, each.careAfter, 1e-4f);
        EXPECT_EQ(subject.hasHungerClock(), each.clock);
    }
}

TEST_F(SheepListTest, ADamagedRecordLoadsWithSoundDefaults) {
    Json fields = record(60, 30);
    // No order of day and month makes this a date, as 45 fits neither and there is no hour 99.
    fields.set("birthtime", "13-45-2026 99:00:00");
    fields.remove("feedtime");
    fields.set("favefood", Json::array({2, 7, 3, 8}));
    // One known food is saved for two favourites; loading fills the missing place with 0.
    fields.set("knownfood", Json::array({2}));
    keep("1", fields);
    Sheep& subject = listed(1);
    EXPECT_EQ(subject.sheepName, "Flora");
    EXPECT_EQ(subject.birthtime, now()) << "an unreadable birth counts from now";
    EXPECT_EQ(subject.favefood, (std::vector<int>{2, 7})) << "two favourites at most";
    EXPECT_EQ(subject.knownfood, (std::vector<int>{2, 0}));
    // The stamp lies 60 minutes back, so the sheep still pays for its time away. Falling back to
    // now would hide that hour.
    EXPECT_EQ(subject.feedtime, SaveData::instance().timeStamp) << "without a meal, fed when saved";
}

TEST_F(SheepListTest, ASheepRestoredInTheBarnLandsOnItsFloorNearItsMiddle) {
    background->MovableArea.push_back(&area({-35.77f, -9.72f, 0}, {12, 10, 10}));
    Json fields = record(10, 10);
    fields.set("zone", "1");
    keep("1", fields);
    const Sheep& subject = listed(1);
    const Vec3 at = subject.transform().position();
    const Vec2 off = Vec2(at) - Vec2(-35.77f, -9.72f);
    // Squares are compared, so 16 means at most 4 units from the middle, which stays inside a
    // floor of 12 by 10.
    EXPECT_LE(off.x * off.x + off.y * off.y, 16.0f);
}

TEST_F(SheepListTest, ANewSheepIsNamedAndStartsHungryEnoughToEat) {
    // No record is kept under this id, so the sheep is set up as a new one.
    Sheep& lamb = listed(1, Sheep::kLamb);
    EXPECT_FALSE(lamb.sheepName.empty());
    EXPECT_NEAR(lamb.health, SheepList::kNewSheepCare, 1e-6f);
    EXPECT_NEAR(lamb.happiness, SheepList::kNewSheepCare, 1e-6f);
    EXPECT_LE(lamb.hunger, Sheep::kEatingHunger);
    EXPECT_TRUE(lamb.favefood.empty()) << "a one-star lamb has no likes outside the feeding lesson";
    EXPECT_FALSE(lamb.hasHungerClock());

    GameServer::BuildList().push_back({.id = 3, .type = "BD05", .rank = 2});
    // Stage 6 is the feeding lesson. Stage and building are set between the two lambs, so the
    // first is made without them and the second, which must get two favourites, with them.
    SaveData::instance().tutorialStage = 6;
    Sheep& choosy = listed(2, Sheep::kLamb);
    EXPECT_NEAR(choosy.health, 0.445f, 1e-6f);
    ASSERT_EQ(choosy.favefood.size(), 2u);
    // Either group may come first. In both pairings one number is even and the other odd, so the
    // second is checked against the parity of the first.
    const bool evenPair = choosy.favefood[0] % 2 == 0;
    EXPECT_EQ(choosy.favefood[1] % 2, evenPair ? 1 : 0) << "2 and 4 go with 7 and 9, 3 and 5 with 6 and 8";
}

TEST_F(SheepListTest, ANewSheepThatHasNotEatenComesBackAsHungryAsItWasLeft) {
    Sheep& lamb = listed(1, Sheep::kLamb);
    SaveData::save();
    // The farm opens again at once on what was saved.
    SaveData::instance().timeStamp = now();
    // The saved record of sheep 1 is put under id 5, so the restored sheep can be compared with
    // the first one, which is still alive.
    keep("5", Json::parse(SaveData::saveText())["sheepData"]["1"]);
    Sheep& back = listed(5, Sheep::kLamb);
    EXPECT_NEAR(back.hunger, lamb.hunger, 0.01f) << "not starved";
    EXPECT_NEAR(back.health, lamb.health, 1e-6f);
}

TEST_F(SheepListTest, GrowingUpKeepsTheLambsCareInAnAdult) {
    Sheep& lamb = listed(4, Sheep::kLamb);
    lamb.favefood = {2, 9};
    lamb.knownfood = {2, 0};
    lamb.eaten = 5;
    lamb.health = 0.7f;
    // Copied now, because `lamb` refers to a destroyed object after the frame below; the handle is
    // what may still be asked about it.
    const std::string name = lamb.sheepName;
    Handle<Sheep> gone = &lamb;
    Sheep* adult = SheepList::SpeedGrow(lamb);
    ASSERT_NE(adult, nullptr);
    frame();
    EXPECT_FALSE(gone);
    EXPECT_EQ(adult->status, Sheep::kAdult);
    EXPECT_EQ(adult->sheepName, name);
    EXPECT_EQ(adult->favefood, (std::vector<int>{2, 9}));
    EXPECT_EQ(adult->knownfood, (std::vector<int>{2, 0}));
    EXPECT_EQ(adult->eaten, 5);
    EXPECT_EQ(adult->health, 0.7f);
    // The adult takes the lamb's place in the list; a count of 2 would mean that the lamb was left
    // in it.
    ASSERT_EQ(SaveData::instance().Sheeps.size(), 1u);
    EXPECT_EQ(SaveData::instance().Sheeps.front().get(), adult);
}

TEST_F(SheepListTest, ASaveWhileTheFarmSpawnsKeepsTheRecordsOfSheepNotYetSpawned) {
    keep("1", record(10, 10));
    keep("2", record(10, 10));
    // Between this call and spawningEnded() a record without a sheep counts as still to come.
    // Sheep 2 is never listed here, so the save must carry its record over.
    SaveData::spawningStarted();
    listed(1);
    SaveData::save();
    EXPECT_TRUE(SaveData::sheepJSON()["2"].isObject());
    const Json saved = Json::parse(SaveData::saveText());
    EXPECT_TRUE(saved["sheepData"]["2"].isObject());
    EXPECT_EQ(saved["sheepData"]["2"]["sheepName"].asString(), "Flora");
    // Pairs with spawningStarted(), so that the spawning state does not last beyond the test.
    SaveData::spawningEnded();
}

TEST_F(SheepListTest, TheRanchHoldsTenAndTheBarnTheSumOfItsRanks) {
    for (int id = 1; id <= 9; ++id) listed(id);
    // Ten sheep are listed, but with this one in the barn the ranch holds nine; number 11 makes it
    // ten.
    Sheep& inBarn = listed(10);
    inBarn.zone = 1;
    EXPECT_FALSE(Sheep::RanchFull()) << "a sheep in the barn leaves room on the ranch";
    listed(11);
    EXPECT_TRUE(Sheep::RanchFull());

    EXPECT_EQ(Sheep::BarnLimit(), 0);
    EXPECT_TRUE(Sheep::BarnFull()) << "no barn is always full";
    GameServer::BuildList().push_back({.id = 1, .type = "BD03", .rank = 2});
    GameServer::BuildList().push_back({.id = 2, .type = "BD03", .rank = 3});
    EXPECT_EQ(Sheep::BarnLimit(), 0) << "until the barn is counted again";
    // The limit is a stored figure that changes when UpdateBarn() adds up the ranks, here 2 + 3.
    // Code that changes the buildings has to call it.
    Sheep::UpdateBarn();
    EXPECT_EQ(Sheep::BarnLimit(), 5);
    EXPECT_FALSE(Sheep::BarnFull());
}

TEST_F(SheepListTest, AConfirmedThrowMovesTheSheepToTheOtherZoneAndSaves) {
    Sheep& subject = listed(1);
    play(0.1);
    subject.ConfirmThrow(false);
    EXPECT_EQ(subject.zone, 0);
    subject.ConfirmThrow(true);
    EXPECT_EQ(subject.zone, 1);
    // The test does not save by itself, so a zone of 1 in the text shows that ConfirmThrow(true)
    // did. The next check shows that the save reached the preferences too.
    EXPECT_EQ(Json::parse(SaveData::saveText())["sheepData"]["1"]["zone"].asInt(), 1);
    EXPECT_TRUE(services.preferences.get("data").has_value());
}

TEST_F(SheepListTest, AParkedSheepGoesBelowTheFarmAndASoldOneLeavesIt) {
    Sheep& subject = listed(1, Sheep::kAdult, {4, 2, 0});
    // Starts the hunger clock, so the sheep is parked and later removed with a clock running.
    subject.hungerUpdate();
    play(0.1);
    subject.GoToHell();
    EXPECT_EQ(subject.transform().position(), Vec3(0, -100, 0));
    play(20);
    EXPECT_EQ(subject.transform().position(), Vec3(0, -100, 0)) << "a parked sheep does not wander back into view";
    subject.BackFromGrave();
    // The exact place of the return is left open; it just has to be above the parking depth.
    EXPECT_GT(subject.transform().position().y, -100);
    Handle<Sheep> gone = &subject;
    SheepList::RemoveSheep(subject);
    frame();
    EXPECT_FALSE(gone);
    EXPECT_TRUE(SaveData::instance().Sheeps.empty());
}

}  // namespace
}  // namespace ovandrel

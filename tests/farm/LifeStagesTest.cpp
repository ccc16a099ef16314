/*
 * Checks how one pass of LifeStages ages a pet from its care record: growing up, falling sick,
 * evolving, growing old and turning into a ghost. A test builds a Pet and a Json record, queues
 * the dice values the pass will draw and calls age(), which wires a LifeStages to the fixture's
 * lists. Results are read from the pet, the log lines, the requests and the two event counters.
 * Weather, ward items, fed minutes and the saved time stamp come from the shared SaveData, so a
 * test sets them there before it ages the pet.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SheepFixture.h"
#include "base/Random.h"
#include "farm/spawner/LifeStages.h"
#include "state/SaveData.h"

namespace ovandrel {
namespace {

using MorVaneLogin::Pet;
using MorVaneLogin::PetAction;
using MorVaneLogin::PetQuery;

/// One pet of the one-star breed (grown in 360 minutes, rank 1, evolving into "AA02001" at 0.05) and its care
/// record, aged by the pass with loaded dice; the farm log is kept as the sheep's name and the line's key, and the
/// requests as they would be sent.
class LifeStagesTest : public SheepFixture {
protected:
    // Ages are given as multiples of this: a lamb is due to grow up at 1 (6 hours), a sheep is old
    // at 8 (48 hours) and a ghost at 16 (96 hours).
    static constexpr double kGrowth = 360;

    LifeStagesTest() {
        // SaveData outlives a single test, so it is dropped and made anew. With its time stamp at
        // now, no time away wears down a lamb's health unless a test moves the stamp back.
        SaveData::Release();
        SaveData::instance().timeStamp = now;
        SheepEvents::lambGrown.connect([this] { ++grown; });
        SheepEvents::sheepEvolved.connect([this] { ++evolved; });
    }
    ~LifeStagesTest() override {
        // The handlers capture this fixture and the events outlive it, so a handler left connected
        // would count into a destroyed object when a later test fires the event.
        SheepEvents::lambGrown.clear();
        SheepEvents::sheepEvolved.clear();
    }

    static Pet pet(int status) {
        Pet made;
        made.id = 7;
        made.type = "AA01001";
        made.status = status;
        return made;
    }

    /// A record of a sheep born `growths` growing times ago.
    Json record(double growths, float health = 1, float happiness = 0.4f) const {
        Json fields = Json::object();
        fields.set("sheepName", "Mia");
        // The birth is stored as text in the save format: 1.1 growing times become a moment 396
        // minutes before now.
        fields.set("birthtime", now.addMinutes(-growths * kGrowth).format(DateTime::kSaveFormat));
        fields.set("health", health);
        fields.set("happiness", happiness);
        return fields;
    }

    // Each call makes a new LifeStages, so what carries over from one pet to the next is the dice,
    // SaveData and the collected lists. A test that ages several pets and wants exact lists has to
    // clear them in between.
    void age(Pet& subject, const Json& fields) {
        LifeStages stages(
            dice, now, [this](const std::string& text) { lines.push_back(text); },
            [this](PetQuery query) { sent.push_back(query); });
        stages.age(subject, fields);
    }

    // The pass draws in a fixed order: one value for each ward held, then sickness, then
    // evolution. A value under the chance makes the thing happen, so 0 is the likeliest hit and 1
    // a sure miss.
    void load(std::initializer_list<float> values) { dice.script(values); }

    const DateTime now = *DateTime::from(2026, 3, 1, 12, 0, 0);
    Random dice{5};
    std::vector<std::string> lines;
    std::vector<PetQuery> sent;
    int grown = 0;
    int evolved = 0;
};

TEST_F(LifeStagesTest, ALambsChanceOfSicknessFollowsItsHealthAndRank) {
    // Full health at rank 2 gives 0.015 x 2 x (1 - 0.6 / 6) = 0.027, twice the 0.0135 of a rank 1
    // lamb.
    EXPECT_NEAR(LifeStages::sicknessChance(1, 2), 0.027f, 1e-6f);
    EXPECT_NEAR(LifeStages::sicknessChance(0.4f, 3), 0.19f, 1e-6f);
    EXPECT_NEAR(LifeStages::sicknessChance(0, 20), 0.4f, 1e-6f) << "no weaker than the weakest";
}

// The limits are inclusive: exactly 8 growing times is already old and exactly 16 already a ghost,
// while 7.9 changes nothing. Sickness holds back old age but not the ghost.
TEST_F(LifeStagesTest, EachSheepMovesOnByItsAgeAndSomeNeverDo) {
    struct Case {
        const char* name;
        int status;
        double growths;
        int after;
        const char* line;
    };
    const Case cases[] = {
        {"a lamb away eight growing times is old at once", Sheep::kLamb, 8, Sheep::kOld, "MiagrowOld"},
        {"a lamb away sixteen is a ghost at once", Sheep::kLamb, 16, Sheep::kGhost, "MiaturnGhost"},
        {"an adult grows old", Sheep::kAdult, 9, Sheep::kOld, "MiagrowOld"},
        {"an old sheep becomes a ghost", Sheep::kOld, 16, Sheep::kGhost, "MiaturnGhost"},
        {"a sick sheep never grows old", Sheep::kSick, 15, Sheep::kSick, nullptr},
        {"but becomes a ghost", Sheep::kSick, 16, Sheep::kGhost, "MiaturnGhost"},
        {"a ghost stays", Sheep::kGhost, 40, Sheep::kGhost, nullptr},
        {"a parked sheep never ages", 105, 40, 105, nullptr},
        {"a young adult stays", Sheep::kAdult, 7.9, Sheep::kAdult, nullptr},
        {"a young lamb stays", Sheep::kLamb, 0.9, Sheep::kLamb, nullptr},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        lines.clear();
        sent.clear();
        Pet subject = pet(each.status);
        age(subject, record(each.growths));
        EXPECT_EQ(subject.status, each.after);
        EXPECT_EQ(lines, each.line ? std::vector<std::string>{each.line} : std::vector<std::string>{});
        // A lamb that jumps straight to ghost still sends one request, with the final status, and
        // none for the stages it skipped.
        ASSERT_EQ(sent.size(), each.line ? 1u : 0u);
        if (each.line) {
            EXPECT_EQ(sent[0].action, PetAction::updateStatus);
            EXPECT_EQ(sent[0].petID, 7);
            EXPECT_EQ(sent[0].status, each.after);
        }
    }
    // The lambs aged 8 and 16 skipped growing up, so they do not count as grown.
    EXPECT_EQ(grown, 0);
}

TEST_F(LifeStagesTest, ALambCanFallSickAndEvolveInOnePass) {
    Pet lamb = pet(Sheep::kLamb);
    // Both zeros hit, as the chances are 0.0135 for sickness and 0.05 for evolving at happiness
    // 0.4. Sickness takes the place of growing up but does not stop the evolution.
    load({0, 0});  // sick, evolved
    age(lamb, record(1.1));
    EXPECT_EQ(lamb.status, Sheep::kSick);
    EXPECT_EQ(lamb.type, "AA02001");
    EXPECT_EQ(lines, (std::vector<std::string>{"MiagetSick", "MiaevoleTo"}));
    // The status goes out before the type, so the evolution is the second request.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].action, PetAction::updateType);
    EXPECT_EQ(sent[1].type, "AA02001");
    EXPECT_EQ(grown, 0) << "only a lamb that grows up healthy counts";
    EXPECT_EQ(evolved, 1);
}

TEST_F(LifeStagesTest, AHealthyLambGrowsUpAndAnUnhappyOneDoesNotEvolve) {
    Pet lamb = pet(Sheep::kLamb);
    load({0.5f, 0.01f});  // not sick; under 0.05 but over 0.05 + (0.3 - 0.4) x 0.66667
    // At happiness 0.3 the evolution chance is 0.05 - 0.0667, about -0.017, so no roll can reach
    // it.
    age(lamb, record(1.1, 1, 0.3f));
    EXPECT_EQ(lamb.status, Sheep::kAdult);
    EXPECT_EQ(lamb.type, "AA01001");
    EXPECT_EQ(lines, (std::vector<std::string>{"MiagrowUp"}));
    EXPECT_EQ(grown, 1);
    EXPECT_EQ(evolved, 0);
}

TEST_F(LifeStagesTest, WeatherTheTimeAwayAndTheWardsMoveTheChanceOfSickness) {
    // A healthy lamb of rank 1 has 0.0135; each case rolls just under what it should have now.
    struct Case {
        const char* name;
        FarmEventEnum event;
        double hoursAway;
        int items;
        float roll;
        bool sick;
    };
    // SaveData keeps the wards as a bit mask, one bit per FarmItem at the position of its enum
    // value.
    const int doll = 1 << static_cast<int>(FarmItem::doll);
    const int both = doll | 1 << static_cast<int>(FarmItem::vaccine);
    const Case cases[] = {
        {"healthy", FarmEventEnum::none, 0, 0, 0.013f, true},
        {"healthy, rolled over", FarmEventEnum::none, 0, 0, 0.014f, false},
        {"dirt adds a tenth", FarmEventEnum::hygene, 0, 0, 0.113f, true},
        {"a famine adds nothing", FarmEventEnum::famine, 0, 0, 0.02f, false},
        {"rain adds a tenth", FarmEventEnum::rain, 0, 0, 0.113f, true},
        // Ten hours away leave health 1 - 0.15 = 0.85 for the roll: 0.015 x (1 - 0.45 / 6).
        {"the time away wears it down", FarmEventEnum::none, 10, 0, 0.0138f, true},
        {"the doll takes a tenth", FarmEventEnum::wolf, 0, doll, 0.013f, true},
        {"doll and vaccine take it below nothing", FarmEventEnum::snow, 0, both, 0, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        SaveData& state = SaveData::instance();
        state.currentEvent = each.event;
        // The time away is the gap between this stamp and now.
        state.timeStamp = now.addHours(-each.hoursAway);
        state.items = each.items;
        // Fresh dice keep a value that one case left undrawn from shifting the rolls of the next.
        dice = Random(5);
        // Each ward held draws its own value for breaking before the sickness roll; 0.9 leaves it
        // whole. Without these values the ward would take the roll meant for sickness.
        if (each.items & doll) load({0.9f});
        if (each.items & (1 << static_cast<int>(FarmItem::vaccine))) load({0.9f});
        // The closing 1 is the evolution roll, which has to miss.
        load({each.roll, 1});
        Pet lamb = pet(Sheep::kLamb);
        // The time away is added in growing times of six hours, so the lamb was already 1.1
        // growing times old at the time stamp.
        age(lamb, record(1.1 + each.hoursAway / 6));
        EXPECT_EQ(lamb.status, each.sick ? Sheep::kSick : Sheep::kAdult);
        // A ward that broke would lose its bit here.
        EXPECT_EQ(state.items, each.items) << "nothing broke";
    }
}

TEST_F(LifeStagesTest, ADollBrokenByOneLambNoLongerGuardsTheNext) {
    SaveData::AddItem(FarmItem::doll);
    Pet first = pet(Sheep::kLamb);
    load({0.02f, 0.013f, 1});  // the doll breaks; guarded, the roll misses
    age(first, record(1.1));
    EXPECT_EQ(first.status, Sheep::kAdult);
    EXPECT_FALSE(SaveData::HasItem(FarmItem::doll));
    EXPECT_EQ(lines.front(), "dollBroken");

    // With the doll gone no value is drawn for it, so 0.013 is now the sickness roll itself. It
    // lies under the bare 0.0135, though the same value missed for the first lamb, whom the doll
    // still guarded in the pass that broke it.
    Pet second = pet(Sheep::kLamb);
    load({0.013f, 1});
    age(second, record(1.1));
    EXPECT_EQ(second.status, Sheep::kSick);
}

TEST_F(LifeStagesTest, TimeUnderTheFoodPlanDoesNotAgeTheSheep) {
    SaveData::instance().minutesFed = 120;
    Pet lamb = pet(Sheep::kLamb);
    const Json fields = record(400.0 / kGrowth);
    age(lamb, fields);
    EXPECT_EQ(lamb.status, Sheep::kLamb) << "280 minutes old once the fed time is taken off";
    // The pass writes the later birth back into the caller's record, even though age() takes it by
    // const reference.
    EXPECT_EQ(fields["birthtime"].asString(), now.addMinutes(-280).format(DateTime::kSaveFormat));

    // A birth moved on by the plan never lies past now.
    const Json newborn = record(0.1);
    // The fed 120 minutes would put this birth, 36 minutes ago, 84 minutes into the future, so it
    // stops at now.
    age(lamb, newborn);
    EXPECT_EQ(newborn["birthtime"].asString(), now.format(DateTime::kSaveFormat));
}

TEST_F(LifeStagesTest, ARecordWithoutAReadableBirthStartsItsClockNow) {
    for (const char* birth : {"", "31-31-2026 25:00:00", "yesterday"}) {
        SCOPED_TRACE(birth);
        // Twenty growing times would make a ghost, so a lamb that stays a lamb shows that the age
        // came from the replaced birth.
        Json fields = record(20);
        fields.set("birthtime", birth);
        // The empty case stands for a record with no birthtime field at all.
        if (std::string(birth).empty()) fields.remove("birthtime");
        Pet lamb = pet(Sheep::kLamb);
        age(lamb, fields);
        EXPECT_EQ(lamb.status, Sheep::kLamb);
        EXPECT_EQ(fields["birthtime"].asString(), now.format(DateTime::kSaveFormat));
    }
    EXPECT_TRUE(sent.empty());
}

TEST_F(LifeStagesTest, APetOfAnUnknownBreedNeitherAgesNorLosesItsLook) {
    Pet stranger = pet(Sheep::kLamb);
    stranger.type = "QQ09009";
    age(stranger, record(40));
    EXPECT_EQ(stranger.status, Sheep::kLamb);
    EXPECT_EQ(stranger.type, "QQ09009");
    // Only the look falls back to a known breed; the pet's own type is left alone. The L ending
    // belongs to the lamb, and ghosts and old sheep have looks of their own.
    EXPECT_EQ(LifeStages::lookOf(stranger), "AA01001L");
    stranger.status = Sheep::kSick;
    EXPECT_EQ(LifeStages::lookOf(stranger), "AA01001");
    stranger.status = Sheep::kGhost;
    EXPECT_EQ(LifeStages::lookOf(stranger), "ZZ00994");
    stranger.status = Sheep::kOld;
    EXPECT_EQ(LifeStages::lookOf(stranger), "ZZ00999");
    EXPECT_EQ(LifeStages::lookOf(pet(Sheep::kLamb)), "AA01001L");
    EXPECT_EQ(LifeStages::lookOf(pet(104)), "AA01001");
}

}  // namespace
}  // namespace ovandrel

/*
 * Checks how a farm's time away is settled on return: whether an event strikes, whether an item or
 * character wards it off, whether ghosts bring a curse, and how far a food plan fed the flock.
 * Each test sets up the shared SaveData, scripts the dice in the order in which settle() will draw
 * them, and then calls settle(). The outcome is read from the saved state, the returned looks and
 * the keys collected in lines. Because state, dice and lines carry over between calls, tests that
 * loop over cases put back what the previous case changed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SheepFixture.h"
#include "base/Random.h"
#include "farm/spawner/AwayEvents.h"
#include "state/SaveData.h"

namespace ovandrel {
namespace {

using MorVaneLogin::Pet;

/// The time away of a farm past its tutorial, at level 5, last saved a day ago; the dice are loaded by each test and
/// the farm log is kept as its keys (no texts are loaded).
class AwayEventsTest : public SheepFixture {
protected:
    AwayEventsTest() {
        // Drops the state left by an earlier test, so that the values below are set on a fresh
        // instance.
        SaveData::Release();
        SaveData& state = SaveData::instance();
        state.level = 5;
        state.tutorialStage = 12;
        state.timeStamp = now.addHours(-24);
    }

    AwayEvents::Looks settle(const std::string& suffix = "", const std::vector<Pet>& pets = {}) {
        // The callback appends to lines without clearing it, so a test that settles more than once
        // has to empty the list itself.
        AwayEvents away(dice, now, suffix, [this](const std::string& text) { lines.push_back(text); });
        return away.settle(pets, false);
    }

    /// Dice that make event `event` strike: under any chance of an event, then the event's slot of five.
    static std::vector<float> striking(FarmEventEnum event) { return {0, (static_cast<float>(event) - 0.5f) / 5}; }

    static std::vector<Pet> ghosts(int count) {
        std::vector<Pet> pets(static_cast<std::size_t>(count));
        for (Pet& each : pets) each.status = Sheep::kGhost;
        return pets;
    }

    void load(std::vector<float> values) {
        // Values are queued one at a time and drawn in the same order, so two calls of load() in a
        // row form one longer script.
        for (float each : values) dice.script({each});
    }

    static SaveData& state() { return SaveData::instance(); }

    const DateTime now = *DateTime::from(2026, 3, 1, 12, 0, 0);
    Random dice{3};
    std::vector<std::string> lines;
};

TEST_F(AwayEventsTest, TheChanceOfAnEventGrowsWithTheTimeAway) {
    EXPECT_EQ(AwayEvents::eventChance(0), 0);
    // The chances compound over time: 0.496 of farms stay spared after 24 hours, and 0.496 cubed
    // is about 0.122 after 72 hours, which leaves 0.878.
    EXPECT_NEAR(AwayEvents::eventChance(24), 0.504f, 0.001f);
    EXPECT_NEAR(AwayEvents::eventChance(72), 0.878f, 0.001f);
    // A roll strikes only when it falls under the chance, and no roll from 0 upwards can fall
    // under a negative one.
    EXPECT_LT(AwayEvents::eventChance(-5), 0) << "a save from the future never brings an event";
}

TEST_F(AwayEventsTest, EachEventStrikesAnUnguardedFarmWithItsLineAndLook) {
    struct Case {
        FarmEventEnum event;
        const char* line;
        bool rain;
        bool snow;
        bool famine;
    };
    const Case cases[] = {
        {FarmEventEnum::famine, "famine-C", false, false, true},  {FarmEventEnum::rain, "rain", true, false, false},
        {FarmEventEnum::hygene, "hygene-C", false, false, false}, {FarmEventEnum::snow, "snow", false, true, false},
        {FarmEventEnum::wolf, "wolf-C", false, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.line);
        // The famine of the first case is still running when the second begins and would block its
        // roll, so the event is cleared by hand.
        state().currentEvent = FarmEventEnum::none;
        lines.clear();
        load(striking(each.event));
        load({0.4f});  // the famine's feed, when there is one
        const AwayEvents::Looks looks = settle("-C");
        EXPECT_EQ(state().currentEvent, each.event);
        // The suffix passed in shows up in the famine, hygene and wolf lines but not in those of
        // rain and snow.
        EXPECT_EQ(lines, (std::vector<std::string>{"welcomeBack-C", each.line}));
        EXPECT_EQ(looks.rain, each.rain);
        EXPECT_EQ(looks.snow, each.snow);
        EXPECT_EQ(looks.famine, each.famine);
    }
    EXPECT_EQ(state().eventArg, 3) << "the fifth of nine feeds, counted from 0";
    EXPECT_EQ(state().eventTime, now.addMinutes(30));
}

TEST_F(AwayEventsTest, ItemsAndTheFarmCharacterWardEventsOffAndItemsMayBreak) {
    struct Case {
        const char* name;
        FarmEventEnum event;
        FarmItem item;
        bool owned;
        std::string character;
        // A high ward draw keeps the event off and a low one lets it through: with the dog alone,
        // 0.6 holds while 0.5 and 0.4 fail. The break draw works the other way round, so 0.1 and
        // 0.12 break the item while 0.5 and above leave it whole. The break is rolled whether or
        // not the ward held.
        std::vector<float> dice;  // the ward, then the break when the item is owned
        std::vector<std::string> lines;
        FarmEventEnum left;
        // Compared only in rows that own the item; in the others the value has no effect.
        bool kept;
    };
    // A character adds to the item's protection, which is why Alex with the dog holds even on a
    // ward draw of 0. With the sunny doll, the snow lines carry the character's suffix while the
    // rain line stays plain.
    const Case cases[] = {
        {"the dog keeps the wolf off and breaks",
         FarmEventEnum::wolf,
         FarmItem::dog,
         true,
         "",
         {0.6f, 0.1f},
         {"wolfPrevented", "dogBroken"},
         FarmEventEnum::none,
         false},
        {"the dog fails and stays whole",
         FarmEventEnum::wolf,
         FarmItem::dog,
         true,
         "",
         {0.4f, 0.5f},
         {"wolf"},
         FarmEventEnum::wolf,
         true},
        {"the dog fails and breaks anyway",
         FarmEventEnum::wolf,
         FarmItem::dog,
         true,
         "",
         {0.5f, 0.12f},
         {"wolf", "dogBroken"},
         FarmEventEnum::wolf,
         false},
        {"Alex counts as a dog",
         FarmEventEnum::wolf,
         FarmItem::dog,
         false,
         "CHAR_ALEX",
         {0.7f},
         {"wolfPrevented-A"},
         FarmEventEnum::none,
         false},
        {"Alex and the dog together never fail",
         FarmEventEnum::wolf,
         FarmItem::dog,
         true,
         "CHAR_ALEX",
         {0, 0.9f},
         {"wolfPrevented-A"},
         FarmEventEnum::none,
         true},
        {"Ed has nothing to break",
         FarmEventEnum::hygene,
         FarmItem::cleaner,
         false,
         "CHAR_ED",
         {0.2f},
         {"hygene-B"},
         FarmEventEnum::hygene,
         false},
        {"the saving plan",
         FarmEventEnum::famine,
         FarmItem::saving,
         true,
         "",
         {0.9f, 0.9f},
         {"faminePrevented"},
         FarmEventEnum::none,
         true},
        {"snow through the sunny doll",
         FarmEventEnum::snow,
         FarmItem::sunny,
         true,
         "CHAR_CH",
         {0.1f, 0.9f},
         {"snow-C"},
         FarmEventEnum::snow,
         true},
        {"rain through the sunny doll",
         FarmEventEnum::rain,
         FarmItem::sunny,
         true,
         "CHAR_CH",
         {0.1f, 0.9f},
         {"rain"},
         FarmEventEnum::rain,
         true},
        {"the sunny doll keeps the snow off",
         FarmEventEnum::snow,
         FarmItem::sunny,
         true,
         "CHAR_CH",
         {0.8f, 0.9f},
         {"snowPrevented-C"},
         FarmEventEnum::none,
         true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        state().currentEvent = FarmEventEnum::none;
        state().items = 0;
        if (each.owned) SaveData::AddItem(each.item);
        state().activeCharacter = each.character;
        const std::string suffix = each.character == "CHAR_ALEX" ? "-A"
                                   : each.character == "CHAR_ED" ? "-B"
                                   : each.character == "CHAR_CH" ? "-C"
                                                                 : "";
        lines.clear();
        // A fresh generator throws away scripted values that the previous case did not draw; left
        // in place, they would shift the meaning of the draws that follow.
        dice = Random(3);
        // In the first row the full script is 0 to make an event strike, the slot that picks the
        // wolf, 0.6 for the ward and 0.1 for the break, which yields wolfPrevented and then
        // dogBroken.
        load(striking(each.event));
        load(each.dice);
        settle(suffix);
        std::vector<std::string> expected{"welcomeBack" + suffix};
        expected.insert(expected.end(), each.lines.begin(), each.lines.end());
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(state().currentEvent, each.left);
        if (each.owned) {
            EXPECT_EQ(SaveData::HasItem(each.item), each.kept);
        }
    }
}

TEST_F(AwayEventsTest, OnlyAFarmPastLevelThreeAndItsTutorialMeetsEventsButGhostsCurseAnyFarm) {
    struct Case {
        int level;
        int stage;
    };
    // The first row falls short by its level alone, the second by its tutorial stage alone, and
    // the third by both.
    for (const Case each : {Case{3, 12}, Case{4, 11}, Case{1, 0}}) {
        // Packs both numbers into one for the failure message: level 3 at stage 12 reads 312.
        SCOPED_TRACE(each.level * 100 + each.stage);
        state().level = each.level;
        state().tutorialStage = each.stage;
        // A curse that is still running is not rolled again, so the one from the previous row has
        // to be removed.
        state().curse = 0;
        lines.clear();
        load({0.05f});  // the first draw is the curse roll
        const AwayEvents::Looks looks = settle("", ghosts(1));
        // There is no noEvent line here, because the event roll is skipped altogether rather than
        // lost.
        EXPECT_EQ(lines, (std::vector<std::string>{"welcomeBack", "curse"}));
        EXPECT_EQ(state().currentEvent, FarmEventEnum::none);
        EXPECT_EQ(state().curse, 1);
        EXPECT_EQ(state().curseTime, now.addHours(23));
        EXPECT_TRUE(looks.devil);
    }
}

TEST_F(AwayEventsTest, TenGhostsMakeTheCurseCertainAndItWearsOffAfterItsDay) {
    EXPECT_GT(AwayEvents::curseChance(ghosts(10)), 1);
    EXPECT_LT(AwayEvents::curseChance(ghosts(9)), 1);
    // Level 1 keeps the farm clear of events, so the single scripted draw goes to the curse.
    state().level = 1;
    // A draw of 1 is the hardest to pass: it falls under the chance of ten ghosts, which is above
    // 1, but not under that of nine.
    load({1});
    settle("", ghosts(10));
    EXPECT_EQ(state().curse, 1);

    // A running curse is not rolled again, and still shows its devil.
    lines.clear();
    EXPECT_TRUE(settle("", ghosts(10)).devil);
    EXPECT_EQ(lines, (std::vector<std::string>{"welcomeBack"}));

    // An end time equal to now already counts as over, so the old curse is lifted and a new roll
    // is made.
    state().curseTime = now;
    load({1});
    EXPECT_FALSE(settle("", ghosts(9)).devil) << "ended at its time, and nine ghosts fell short";
    EXPECT_EQ(state().curse, 0);
}

TEST_F(AwayEventsTest, ARunningFamineBlocksNewEventsUntilItsHalfHourIsOver) {
    state().currentEvent = FarmEventEnum::famine;
    state().eventArg = 7;
    state().eventTime = now.addMinutes(1);
    const AwayEvents::Looks still = settle();
    EXPECT_TRUE(still.famine);
    EXPECT_EQ(lines, (std::vector<std::string>{"welcomeBack"})) << "no roll while it runs";

    // As with the curse, the end itself no longer belongs to the famine; a minute earlier it still
    // blocked the roll.
    state().eventTime = now;
    lines.clear();
    load(striking(FarmEventEnum::rain));
    const AwayEvents::Looks after = settle();
    EXPECT_FALSE(after.famine);
    EXPECT_TRUE(after.rain) << "cleared and rolled again in the same pass";
    EXPECT_EQ(state().currentEvent, FarmEventEnum::rain);
}

TEST_F(AwayEventsTest, AFarmRarelyLeftMeetsNoEvent) {
    state().timeStamp = now;
    // With no time away the chance is 0, and even this tiny draw does not fall under it.
    load({0.001f});
    settle();
    EXPECT_EQ(lines, (std::vector<std::string>{"welcomeBack", "noEvent"}));
    EXPECT_EQ(state().currentEvent, FarmEventEnum::none);
}

TEST_F(AwayEventsTest, TheFoodPlanCoversTheTimeAwayUntilItRunsOut) {
    struct Case {
        const char* name;
        bool owned;
        double expiresInHours;  // from now
        double fedBefore;
        double minutesFed;
        bool feeder;
        bool kept;
    };
    // The farm was left for 24 hours. A plan that ended 4 hours ago covers 24 - 4 = 20 hours, or
    // 1200 minutes. One that ended 30 hours ago was over before the last save, so the old 55
    // stays, whereas a farm without a plan drops to 0.
    const Case cases[] = {
        {"running: the whole absence", true, 2, 0, 24 * 60, true, true},
        {"ran out while away: up to its end", true, -4, 0, 20 * 60, false, false},
        {"ran out before the last save: the last figure stands", true, -30, 55, 55, false, false},
        {"none owned", false, 2, 55, 0, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        state().items = 0;
        state().noHarvest = false;
        if (each.owned) SaveData::AddItem(FarmItem::food2);
        state().foodExpire = now.addHours(each.expiresInHours);
        state().minutesFed = each.fedBefore;
        // The chance after 24 hours is about 0.504, so 0.9 lies above it. The rows do not set
        // timeStamp again and rely on settle() leaving it a day back.
        load({0.9f});  // no event
        const AwayEvents::Looks looks = settle();
        EXPECT_NEAR(state().minutesFed, each.minutesFed, 1e-6);
        EXPECT_EQ(looks.feeder, each.feeder);
        EXPECT_EQ(state().noHarvest, each.feeder);
        // The plan was added as food2 and is looked up as food1; the first row expects to find it
        // that way.
        EXPECT_EQ(SaveData::HasItem(FarmItem::food1), each.kept);
        EXPECT_EQ(lines.back() == "foodBroken", each.owned && !each.kept);
        lines.clear();
    }
}

}  // namespace
}  // namespace ovandrel
